/*
 * Checks the walk over all shortest paths between two squares: its order, the squares it prices
 * and the paths it lets through for a given reach. The walk takes an entry cost for a square and
 * hands passing paths to a visitor, which tells it to go on or stop. Small cases are compared with
 * written lists, larger ones with slower reference searches that share the same random cost field.
 * For distances too long to list, the reference works out the cheapest way onward from each cell.
 */
#include "ai/path_enumeration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace qm {
namespace {

using Paths = std::vector<StepKinds>;

// Free entry with a reach of 0 lets every path through, since a cost equal to the reach still
// passes. The result is the bare order of the list.
Paths ListAll(int x1, int y1, int x2, int y2) {
    Paths all;
    EnumerateShortestPaths(
        x1, y1, x2, y2, 0, [](int, int) { return 0; },
        [&](const StepKinds& p) {
            all.push_back(p);
            return PathVisit::Continue;
        });
    return all;
}

// The list as a plain enumeration: every arrangement of the step kinds in
// lexicographic order.
Paths ArrangementsInOrder(int dx, int dy) {
    // The horizontal kind is 1 and the vertical 2, so this start is the smallest arrangement and
    // next_permutation misses none. With no steps at all the loop still runs once and gives one
    // empty path.
    StepKinds p(static_cast<std::size_t>(dx), kHorizontalStep);
    p.insert(p.end(), static_cast<std::size_t>(dy), kVerticalStep);
    Paths all;
    do {
        all.push_back(p);
    } while (std::next_permutation(p.begin(), p.end()));
    return all;
}

struct ListCase {
    int x1, y1, x2, y2;
    Paths expected;
};

// The lists hold kinds of step, not directions, so going west or north gives the same list as
// going east or south. From a square to itself there is one path, the empty one, not none.
TEST(EnumerateShortestPaths, ListsThePathsInTheirFixedOrder) {
    const ListCase cases[] = {
        {3, 4, 3, 8, {{2, 2, 2, 2}}},
        {2, 2, 4, 3, {{1, 1, 2}, {1, 2, 1}, {2, 1, 1}}},
        {1, 1, 2, 2, {{1, 2}, {2, 1}}},
        {7, 3, 2, 3, {{1, 1, 1, 1, 1}}},
        {6, 6, 6, 6, {{}}},
        {4, 9, 3, 8, {{1, 2}, {2, 1}}},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(ListAll(c.x1, c.y1, c.x2, c.y2), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
    }
}

// Three steps across and two down can be arranged in C(5, 2) = 10 ways.
TEST(EnumerateShortestPaths, TenPathsFromFiveFiveToTwoSeven) {
    const Paths all = ListAll(5, 5, 2, 7);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all.front(), (StepKinds{1, 1, 1, 2, 2}));
    EXPECT_EQ(all.back(), (StepKinds{2, 2, 1, 1, 1}));
    EXPECT_EQ(all, ArrangementsInOrder(3, 2));
}

TEST(EnumerateShortestPaths, EveryDirectionGivesTheLexicographicList) {
    for (int dx = 0; dx <= 6; ++dx) {
        for (int dy = 0; dy <= 6; ++dy) {
            const Paths expected = ArrangementsInOrder(dx, dy);
            // The rows run from -1 to 11 here, beyond the board. That does no harm, because
            // ListAll's cost function looks nothing up.
            EXPECT_EQ(ListAll(9, 5, 9 + dx, 5 + dy), expected) << dx << " by " << dy;
            EXPECT_EQ(ListAll(9, 5, 9 - dx, 5 - dy), expected) << -dx << " by " << -dy;
        }
    }
}

// The visitor stops at the first path, so the squares recorded are those of that path alone. The
// start is not priced, the destination is, and the order is that of the steps.
TEST(EnumerateShortestPaths, StepsLeadTowardsTheDestination) {
    std::vector<std::pair<int, int>> entered;
    EnumerateShortestPaths(
        5, 5, 2, 7, 99,
        [&](int x, int y) {
            entered.emplace_back(x, y);
            return 0;
        },
        [](const StepKinds&) { return PathVisit::Stop; });
    const std::vector<std::pair<int, int>> firstPath = {{4, 5}, {3, 5}, {2, 5}, {2, 6}, {2, 7}};
    EXPECT_EQ(entered, firstPath);
}

// Random prices and refusals on a whole board, as an entry-cost function.
struct CostField {
    // Columns 1 to 18 and rows 1 to 10 index the table directly; row and column 0 are spare. at()
    // throws if a walk asks for a square past the far edges or below zero.
    std::array<std::array<int, 11>, 19> price{};
    int operator()(int x, int y) const {
        return price.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
    }
};

CostField RandomField(std::mt19937& rng, int refusePercent) {
    CostField f;
    std::uniform_int_distribution<int> percent(0, 99), cost(0, 5);
    for (auto& column : f.price) {
        for (int& p : column) {
            p = percent(rng) < refusePercent ? kCanNotEnter : cost(rng);
        }
    }
    return f;
}

// The path test taken literally on one listed path: every step looked at,
// the cost compared at the end.
bool PassesWhole(const StepKinds& p, int x1, int y1, int x2, int y2, int reach,
                 const CostField& f) {
    // A difference of zero gives a sign of 1, which is never used, as the path then has no step of
    // that kind.
    const int sx = x2 >= x1 ? 1 : -1;
    const int sy = y2 >= y1 ? 1 : -1;
    int x = x1, y = y1, cost = 0;
    bool refused = false;
    for (std::uint8_t kind : p) {
        (kind == kHorizontalStep ? x : y) += kind == kHorizontalStep ? sx : sy;
        const int price = f(x, y);
        refused = refused || price == kCanNotEnter;
        // A refusal is a negative price. It is kept out of the sum, which could otherwise make the
        // path look cheaper.
        cost += std::max(price, 0);
    }
    return !refused && cost <= reach;
}

// The slow reference: it lists all arrangements and filters them afterwards, so its order is that
// of the full list.
Paths PassingFromFullList(int x1, int y1, int x2, int y2, int reach, const CostField& f,
                          bool firstOnly) {
    Paths passing;
    for (const StepKinds& p : ArrangementsInOrder(std::abs(x2 - x1), std::abs(y2 - y1))) {
        if (PassesWhole(p, x1, y1, x2, y2, reach, f)) {
            passing.push_back(p);
            if (firstOnly) {
                break;
            }
        }
    }
    return passing;
}

// Has the same shape as PassingFromFullList, so that the two results can be compared directly, in
// order and in number.
Paths PassingFromWalk(int x1, int y1, int x2, int y2, int reach, const CostField& f,
                      bool firstOnly) {
    Paths passing;
    EnumerateShortestPaths(x1, y1, x2, y2, reach, f, [&](const StepKinds& p) {
        passing.push_back(p);
        return firstOnly ? PathVisit::Stop : PathVisit::Continue;
    });
    return passing;
}

struct RandomPair {
    int x1, y1, x2, y2;
};

// Draws pairs until one is near enough, which keeps the full lists short. The braces fix the order
// of the four draws, so a seed gives them in the same order with any compiler. A limit of 26
// accepts any pair: 17 columns and 9 rows at most.
RandomPair PairWithin(std::mt19937& rng, int maxDistance) {
    std::uniform_int_distribution<int> col(1, 18), row(1, 10);
    for (;;) {
        const RandomPair p{col(rng), row(rng), col(rng), row(rng)};
        if (std::abs(p.x2 - p.x1) + std::abs(p.y2 - p.y1) <= maxDistance) {
            return p;
        }
    }
}

// Twelve steps make at most C(12, 6) = 924 arrangements for a trial. Reach and refusals vary, so
// some trials have no passing path and both sides must then be empty.
TEST(EnumerateShortestPaths, FirstPassingPathIsTheFullListsFirst) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> refuse(0, 40), reach(0, 40);
    for (int trial = 0; trial < 1500; ++trial) {
        const RandomPair p = PairWithin(rng, 12);
        const CostField f = RandomField(rng, refuse(rng));
        const int r = reach(rng);
        ASSERT_EQ(PassingFromWalk(p.x1, p.y1, p.x2, p.y2, r, f, true),
                  PassingFromFullList(p.x1, p.y1, p.x2, p.y2, r, f, true))
            << "trial " << trial;
    }
}

// After a path has been reported the walk must go on from the right place, with nothing of that
// path's cost left over; a search that stops at the first would not show this.
TEST(EnumerateShortestPaths, ListsEveryPassingPathWhenAskedToGoOn) {
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> refuse(0, 30), reach(0, 30);
    for (int trial = 0; trial < 400; ++trial) {
        const RandomPair p = PairWithin(rng, 10);
        const CostField f = RandomField(rng, refuse(rng));
        const int r = reach(rng);
        ASSERT_EQ(PassingFromWalk(p.x1, p.y1, p.x2, p.y2, r, f, false),
                  PassingFromFullList(p.x1, p.y1, p.x2, p.y2, r, f, false))
            << "trial " << trial;
    }
}

// For long distances the full list is too long to walk in a test; the first
// passing path follows from the cheapest completion of every cell instead:
// take the horizontal step whenever some path can still pass after it.
std::optional<StepKinds> FirstPassingByCheapestCompletion(int x1, int y1, int x2, int y2, int reach,
                                                          const CostField& f) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    // Stands for "no way on". It is far above any reach used here, and adding a price to it cannot
    // overflow an int.
    constexpr int kNone = 1 << 20;
    std::vector<std::vector<int>> cheapest(dx + 1, std::vector<int>(dy + 1, kNone));
    const auto price = [&](int i, int j) { return f(x1 + sx * i, y1 + sy * j); };
    // Filled backwards from the destination, because a cell needs the values of its right and
    // lower neighbours. The indices count steps from the start, whichever way they lead on the
    // board.
    for (int i = dx; i >= 0; --i) {
        for (int j = dy; j >= 0; --j) {
            int& c = cheapest[i][j];
            if (i == dx && j == dy) {
                c = 0;
                continue;
            }
            if (i < dx && price(i + 1, j) >= 0) {
                c = std::min(c, price(i + 1, j) + cheapest[i + 1][j]);
            }
            if (j < dy && price(i, j + 1) >= 0) {
                c = std::min(c, price(i, j + 1) + cheapest[i][j + 1]);
            }
        }
    }
    // The cheapest whole path is already too dear, or there is none. Past this point some path
    // passes, and the loop below relies on that.
    if (cheapest[0][0] > reach) {
        return std::nullopt;
    }
    StepKinds path;
    int i = 0, j = 0, cost = 0;
    while (i < dx || j < dy) {
        // At each cell the cost so far plus the cheapest way on is within the reach, so if the
        // horizontal step does not fit, the vertical one must. With a reach of 3, prices of 2 to
        // the right, 1 below and 2 at the destination, right would cost 4 and is skipped, while
        // down costs 3 and passes.
        if (i < dx && price(i + 1, j) >= 0 &&
            cost + price(i + 1, j) + cheapest[i + 1][j] <= reach) {
            cost += price(++i, j);
            path.push_back(kHorizontalStep);
        } else {
            cost += price(i, ++j);
            path.push_back(kVerticalStep);
        }
    }
    return path;
}

TEST(EnumerateShortestPaths, FirstPassingPathAtEveryDistanceOfTheBoard) {
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> refuse(0, 35), slack(0, 60);
    for (int trial = 0; trial < 3000; ++trial) {
        const RandomPair p = PairWithin(rng, 26);
        const CostField f = RandomField(rng, refuse(rng));
        // The reach starts at one unit a step and gets up to 60 more, so that it is neither
        // hopeless nor ample at all distances.
        const int r = std::abs(p.x2 - p.x1) + std::abs(p.y2 - p.y1) + slack(rng);
        const Paths walked = PassingFromWalk(p.x1, p.y1, p.x2, p.y2, r, f, true);
        const auto expected = FirstPassingByCheapestCompletion(p.x1, p.y1, p.x2, p.y2, r, f);
        // The walk stops at its first path, so it gives one or none. This must hold before front()
        // is read below.
        ASSERT_EQ(walked.size(), expected ? 1u : 0u) << "trial " << trial;
        if (expected) {
            ASSERT_EQ(walked.front(), *expected) << "trial " << trial;
        }
    }
}

TEST(EnumerateShortestPaths, CornerToCornerFindsAPathDeepInTheList) {
    // Only the square below the start is open: every path that begins with a
    // horizontal step fails, and the first passing one comes after C(25, 17)
    // others in the full list.
    CostField f;
    for (auto& column : f.price) {
        column.fill(1);
    }
    f.price[2][1] = kCanNotEnter;
    const Paths walked = PassingFromWalk(1, 1, 18, 10, 26, f, true);
    ASSERT_EQ(walked.size(), 1u);
    // One step down, then all 17 across, then the remaining 8 down: the smallest arrangement that
    // begins with a vertical step.
    StepKinds expected(26, kHorizontalStep);
    expected.front() = kVerticalStep;
    std::fill(expected.end() - 8, expected.end(), kVerticalStep);
    EXPECT_EQ(walked.front(), expected);
    // Every square costs 1 and all paths have 26 steps, so with a reach of 25 none can pass.
    EXPECT_TRUE(PassingFromWalk(1, 1, 18, 10, 25, f, true).empty()) << "one unit short";
}

}  // namespace
}  // namespace qm
