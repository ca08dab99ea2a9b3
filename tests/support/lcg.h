#pragma once

namespace qm::test {

// A small fixed generator, so that every run tries the same positions.
class Lcg {
  public:
    explicit Lcg(unsigned seed) : state_(seed) {}
    int Below(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
    }

  private:
    unsigned state_;
};

}  // namespace qm::test
