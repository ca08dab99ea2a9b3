#pragma once

#include <cstdint>
#include <unordered_map>

#include "ai/strong_evaluation.h"
#include "ai/strong_model.h"
#include "ai/strong_travel.h"

namespace qm::strong {

// Gathering over our own next two moves: a group that cannot join a friend
// with this move may step to where it can with the next, and the stack it
// joins there may be one that the other side's strongest stack cannot beat
// where it stands. Looked at one move deep, such a first step is worth no
// more than any other; what the second step brings is reckoned here.
class Gathering {
  public:
    Gathering(const Model& m, const Travel& travel, const Evaluator& ev, const Position& root);

    // What a move that leaves the position `after`, its movers on `to` and
    // whoever they left on `from`, is worth beyond its own value `now`: the
    // share of what joining a friend with the next move, on a square where
    // the stack holds, would add to it; 0 when no such join is within one
    // move, or when the movers leave a friend behind on `from` where the
    // other side can beat him with its next move: that join is paid for
    // with him.
    double Worth(const Position& after, Sq from, Sq to, double now) const;

  private:
    // Whether a stack of `defense` on `square` of `p` holds against the other
    // side's strongest stack, however it attacks.
    bool Holds(const Position& p, Sq square, int defense) const;
    // Whether a group of the other side, as it stands, can come next to `g`
    // with one move and make an attack on it that can be won.
    bool Exposed(const Position& p, const Groups& gs, const Group& g) const;
    double Joined(const Position& after, const Group& movers, const Group& friends) const;

    const Model& m_;
    const Travel& travel_;
    const Evaluator& ev_;
    int strongest_ = 0;  // the attack of the other side's strongest stack
    // the value once joined, by the movers' entries and the square they join on
    mutable std::unordered_map<std::uint64_t, double> joined_;
};

}  // namespace qm::strong
