#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace qm {

// A path as listed: each step is horizontal or vertical. Which way it goes is
// the caller's business; every step leads towards the destination.
constexpr std::uint8_t kHorizontalStep = 1;
constexpr std::uint8_t kVerticalStep = 2;

using StepKinds = std::vector<std::uint8_t>;  // position k of the path at [k - 1]

enum class PathVisit { Continue, Stop };

// What an entry-cost function gives for a square no path may enter.
constexpr int kCanNotEnter = -1;

namespace detail {

// Depth-first over the grid of (horizontal, vertical) steps taken, the
// horizontal step first: that is exactly the lexicographic order of the list.
// Each cell remembers the lowest cost at which it is known to lead nowhere, so
// a crowded board costs a few visits per cell instead of a walk over every
// path through it.
template <typename EnterCost, typename OnPath>
class ShortestPathWalk {
  public:
    ShortestPathWalk(int x1, int y1, int x2, int y2, int reach, EnterCost& enterCost,
                     OnPath& onPath)
        : x1_(x1),
          y1_(y1),
          dx_(std::abs(x2 - x1)),
          dy_(std::abs(y2 - y1)),
          stepX_(x2 >= x1 ? 1 : -1),
          stepY_(y2 >= y1 ? 1 : -1),
          reach_(reach),
          enterCost_(enterCost),
          onPath_(onPath) {
        for (int i = 0; i <= dx_ && i < kCells; ++i) {
            auto& column = deadFrom_.at(static_cast<std::size_t>(i));
            std::fill_n(column.begin(), std::min(dy_ + 1, kCells), INT_MAX);
        }
        path_.reserve(static_cast<std::size_t>(dx_ + dy_));
    }

    void Run() {
        if (dx_ < kCells && dy_ < kCells) {
            Visit(0, 0, 0);
        }
    }

  private:
    static constexpr int kCells = 32;  // more than any distance on the board

    void Visit(int i, int j, int cost) {
        if (i == dx_ && j == dy_) {
            ++delivered_;
            stopped_ = onPath_(static_cast<const StepKinds&>(path_)) == PathVisit::Stop;
            return;
        }
        int& dead = deadFrom_.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j));
        if (cost >= dead) {
            return;
        }
        const long before = delivered_;
        if (i < dx_) {
            Step(kHorizontalStep, i + 1, j, cost);
        }
        if (!stopped_ && j < dy_) {
            Step(kVerticalStep, i, j + 1, cost);
        }
        if (delivered_ == before && cost < dead) {
            dead = cost;
        }
    }

    void Step(std::uint8_t kind, int i, int j, int cost) {
        const int price = enterCost_(x1_ + stepX_ * i, y1_ + stepY_ * j);
        if (price < 0 || cost + price > reach_) {
            return;
        }
        path_.push_back(kind);
        Visit(i, j, cost + price);
        path_.pop_back();
    }

    const int x1_, y1_, dx_, dy_, stepX_, stepY_, reach_;
    EnterCost& enterCost_;
    OnPath& onPath_;
    std::array<std::array<int, kCells>, kCells> deadFrom_;  // cells 0..dx by 0..dy used
    StepKinds path_;
    long delivered_ = 0;
    bool stopped_ = false;
};

}  // namespace detail

// Every shortest path from (x1, y1) to (x2, y2), in list order: all sequences
// of |x2 - x1| horizontal and |y2 - y1| vertical steps, lexicographic with the
// horizontal step first. enterCost(x, y) prices the step into square (x, y),
// or refuses it with kCanNotEnter. A path that enters a refused square or
// whose cost so far exceeds reach is left out, and so is every other path
// through the same prefix: costs only add up. onPath receives each remaining
// path in order and may stop the walk. Nothing is listed up front, so long
// distances (millions of paths) cost no more than the paths actually looked at.
template <typename EnterCost, typename OnPath>
void EnumerateShortestPaths(int x1, int y1, int x2, int y2, int reach, EnterCost&& enterCost,
                            OnPath&& onPath) {
    detail::ShortestPathWalk<std::remove_reference_t<EnterCost>, std::remove_reference_t<OnPath>>
        walk(x1, y1, x2, y2, reach, enterCost, onPath);
    walk.Run();
}

}  // namespace qm
