/*
 * Times the search for the first shortest path a group can take, once through qm::FirstPassingPath
 * and once through a baseline that lists every path before testing any. Each benchmark turns its
 * three arguments into a Search before its timing loop starts, so building the board is not
 * measured. Both run over the same distances and boards, so their results pair up row by row.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "ai/move_choice.h"
#include "ai/occupancy.h"
#include "ai_positions.h"

namespace {

// The baseline: the whole list of shortest paths built first, in the same
// order, then the path test on each path in turn until one passes.
class FullList {
  public:
    FullList(int dx, int dy) : dx_(dx), dy_(dy), length_(dx + dy) {
        path_.reserve(static_cast<std::size_t>(length_));
        Walk(0, 0);
    }
    std::size_t Count() const { return paths_.size() / static_cast<std::size_t>(length_); }
    const std::uint8_t* Path(std::size_t k) const {
        return paths_.data() + k * static_cast<std::size_t>(length_);
    }
    int Length() const { return length_; }

  private:
    // Goes depth first and tries the step across (1) before the vertical one (2), which fixes the
    // order of the list: for dx 2 and dy 1 it is 1 1 2, 1 2 1, 2 1 1. Each push is undone after
    // its call, so path_ holds just the steps up to (i, j).
    void Walk(int i, int j) {
        if (i == dx_ && j == dy_) {
            paths_.insert(paths_.end(), path_.begin(), path_.end());
            return;
        }
        if (i < dx_) {
            path_.push_back(1);
            Walk(i + 1, j);
            path_.pop_back();
        }
        if (j < dy_) {
            path_.push_back(2);
            Walk(i, j + 1);
            path_.pop_back();
        }
    }
    int dx_, dy_, length_;
    std::vector<std::uint8_t> path_;
    // The paths lie end to end without separators, as each has length_ steps. For 17 by 9 that
    // makes 3124550 * 26, about 81 million bytes.
    std::vector<std::uint8_t> paths_;
};

bool PassesPathTest(const qm::GameState& g, const qm::SquareTally& s, qm::Square d,
                    const std::uint8_t* kinds, int length) {
    const int across = s.X > d.x ? -1 : 1;
    const int down = s.Y < d.y ? 1 : -1;
    int x = s.X, y = s.Y, cost = 0;
    bool fails = false;
    for (int k = 0; k < length; ++k) {
        (kinds[k] == 1 ? x : y) += kinds[k] == 1 ? across : down;
        const qm::TerrainRule& rule = g.TerrainRules.at(g.TerrainAt(x, y));
        cost += rule.MoveCost;
        // The start square is not tested, since the step comes before the look at the square. The
        // destination may be occupied, and a failure does not end the walk: a failing path still
        // costs its full length.
        if (rule.NeedsBoat && s.InanimateCount == 0) {
            fails = true;
        } else if (qm::IsOccupied(g, x, y) && !(x == d.x && y == d.y)) {
            fails = true;
        }
    }
    return !fails && cost <= s.MobilitySum;
}

std::optional<std::size_t> FirstPassingOfFullList(const qm::GameState& g, const qm::SquareTally& s,
                                                  qm::Square d) {
    // Built anew on each call, so the baseline pays for the whole list even where path 0 passes.
    const FullList list(std::abs(d.x - s.X), std::abs(d.y - s.Y));
    for (std::size_t k = 0; k < list.Count(); ++k) {
        if (PassesPathTest(g, s, d, list.Path(k), list.Length())) {
            return k;
        }
    }
    return std::nullopt;
}

struct Search {
    qm::GameState g;
    qm::SquareTally source;
    qm::Square dest;
};

// The boards searched, from (1, 1) to (1 + dx, 1 + dy).
enum Board {
    kFirstPasses = 0,       // plain and empty: the first path passes
    kOnlyLastOpen = 1,      // water but for the last path: most fail at their first step
    kAllFailAtTheLast = 2,  // plain, one unit short: every path fails at its last step
};

Search MakeSearch(int dx, int dy, Board board) {
    Search s;
    s.g = board == kOnlyLastOpen ? qm::bench::OnlyTheLastPathOpen(dx, dy) : qm::bench::Crafted(1).g;
    s.source.X = 1;
    s.source.Y = 1;
    // A cost equal to the budget still passes, so 7 by 7 gets 14 units on the boards with a way
    // through and 13 on the one without.
    const int budget = board == kAllFailAtTheLast ? dx + dy - 1 : dx + dy;
    s.source.MobilitySum = static_cast<std::uint8_t>(budget);
    s.dest = qm::Square{static_cast<std::uint8_t>(1 + dx), static_cast<std::uint8_t>(1 + dy)};
    return s;
}

// Distances 14, 19, 22 and 26: C(L, dx) = 3432, 92378, 497420, 3124550 paths.
void Distances(benchmark::internal::Benchmark* b) {
    for (const auto& [dx, dy] : {std::pair{7, 7}, {10, 9}, {13, 9}, {17, 9}}) {
        for (const Board board : {kOnlyLastOpen, kFirstPasses, kAllFailAtTheLast}) {
            b->Args({dx, dy, board});
        }
    }
    b->ArgNames({"dx", "dy", "board"});
}

Search SearchOf(const benchmark::State& state) {
    return MakeSearch(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                      static_cast<Board>(state.range(2)));
}

void BM_PathSearch_Lazy(benchmark::State& state) {
    const Search s = SearchOf(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::FirstPassingPath(s.g, s.source, s.dest));
    }
}
BENCHMARK(BM_PathSearch_Lazy)->Apply(Distances);

void BM_PathSearch_FullListBaseline(benchmark::State& state) {
    const Search s = SearchOf(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FirstPassingOfFullList(s.g, s.source, s.dest));
    }
}
BENCHMARK(BM_PathSearch_FullListBaseline)->Apply(Distances)->Unit(benchmark::kMillisecond);

}  // namespace
