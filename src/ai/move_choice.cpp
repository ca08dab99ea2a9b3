/*
 * Picks a move for the side to play by looking one move ahead. The roster is folded into one tally
 * per square in two lists, enemy and own, which are scored and sorted so that a search can take
 * the first pair that fits. An attack is searched for first and a regrouping only when none is
 * found; both need a path from FirstPassingPath. Planning only reads the game, and
 * ChooseComputerMove alone acts on the result.
 */
#include "ai/move_choice.h"

#include <cstdlib>

#include "ai/occupancy.h"
#include "ai/path_enumeration.h"
#include "ai/ranking.h"
#include "ai/turn_driver.h"
#include "rules/movement.h"

namespace qm {
namespace {

// Terrain codes above 8 can come from a game file; such a square has no
// rules, so the computer neither crosses it nor rates an attack on it.
const TerrainRule* RuleAt(const GameState& g, int x, int y) {
    const std::uint8_t code = g.TerrainAt(x, y);
    return code < kTerrainCount ? &g.TerrainRules.at(code) : nullptr;
}

SquareTally* FindSquare(SquareList& list, std::uint8_t x, std::uint8_t y) {
    for (SquareTally& t : list.Squares()) {
        if (t.X == x && t.Y == y) {
            return &t;
        }
    }
    return nullptr;
}

// The returned reference stays good while the list grows, because the squares lie in a fixed
// array. A roster entry opens at most one square per list, so the array has room for them all.
SquareTally& AppendSquare(SquareList& list, std::uint8_t x, std::uint8_t y) {
    SquareTally& t = list.squares.at(static_cast<std::size_t>(list.count));
    ++list.count;
    t = SquareTally{};
    t.X = x;
    t.Y = y;
    return t;
}

void CountUnit(SquareTally& t, const UnitRecord& unit) {
    if (unit.Side == 0) {
        ++t.InanimateCount;
        return;
    }
    t.MobilitySum += unit.Mobility;
    t.AttackSum += unit.Attack;
    t.DefenseSum += unit.Defense;
    ++t.UnitCount;
}

// A boat or cart opens an enemy square only behind an enemy unit listed
// before it; our own list takes every boat and cart we meet.
void TallySquares(const GameState& g, RankedSquares& r) {
    const std::uint8_t side = g.CurrentSide;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.X == 0 || unit.Side == side) {
            continue;
        }
        SquareTally* t = FindSquare(r.EnemySquares, unit.X, unit.Y);
        if (t == nullptr) {
            // Roster order matters here: with an enemy unit at entry 7, a cart on its square
            // counts as entry 9 but not as entry 3.
            if (unit.Side == 0) {
                continue;
            }
            t = &AppendSquare(r.EnemySquares, unit.X, unit.Y);
        }
        CountUnit(*t, unit);
    }
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.X == 0 || (unit.Side != side && unit.Side != 0)) {
            continue;
        }
        SquareTally* t = FindSquare(r.OwnSquares, unit.X, unit.Y);
        if (t == nullptr) {
            t = &AppendSquare(r.OwnSquares, unit.X, unit.Y);
        }
        CountUnit(*t, unit);
    }
}

void ScoreAndRank(SquareList& list) {
    for (int k = 0; k < list.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        list.scores.at(i) = SquareScore(list.squares.at(i));
    }
    SortDescending(list.Scores(), list.Squares());
}

// The number of steps on every shortest path. Both searches use it to drop hopeless pairs before
// the costlier path walk.
int Distance(const SquareTally& a, const SquareTally& b) {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
}

ComputerMove MoveOf(const SquareTally& from, std::vector<std::uint8_t> path, bool attack) {
    ComputerMove m;
    m.FromX = from.X;
    m.FromY = from.Y;
    m.PathLength = static_cast<std::uint8_t>(path.size());  // at most 26 steps
    m.Path = std::move(path);
    m.Attack = attack;
    return m;
}

// Enemy squares in rank order, each tried with our squares in rank order: an
// attack only with a margin of 8 over the defense the terrain gives.
std::optional<ComputerMove> AttackSearch(const GameState& g, const RankedSquares& r) {
    for (const SquareTally& e : r.EnemySquares.Squares()) {
        const TerrainRule* rule = RuleAt(g, e.X, e.Y);
        if (rule == nullptr) {
            continue;
        }
        const int defense = e.DefenseSum + rule->DefenseBonus;
        for (const SquareTally& o : r.OwnSquares.Squares()) {
            // With a DefenseSum of 10 and a bonus of 2, defense is 12: an AttackSum of 20 passes
            // and 19 does not.
            if (o.AttackSum - 8 < defense || Distance(e, o) > o.MobilitySum) {
                continue;
            }
            // The first fit ends the search, so rank decides and not the size of the margin.
            if (auto path = FirstPassingPath(g, o, Square{e.X, e.Y})) {
                return MoveOf(o, std::move(*path), true);
            }
        }
    }
    return std::nullopt;
}

// Two of our squares joined, never into a square the enemy holds and never
// more than 4 units together.
std::optional<ComputerMove> RegroupSearch(const GameState& g, const RankedSquares& r) {
    const auto own = r.OwnSquares.Squares();
    for (std::size_t a = 0; a < own.size(); ++a) {
        const SquareTally& from = own[a];
        for (std::size_t b = 0; b < own.size(); ++b) {
            const SquareTally& to = own[b];
            // The enemy test is needed because a boat or cart standing among enemy units is listed
            // in OwnSquares too. Boats and carts do not count towards the 4, and a square holding
            // nothing else has no mobility, so it can be joined but never moved from.
            if (b == a || IsEnemyAt(g, to.X, to.Y, g.CurrentSide) ||
                from.UnitCount + to.UnitCount > 4 || Distance(from, to) > from.MobilitySum) {
                continue;
            }
            if (auto path = FirstPassingPath(g, from, Square{to.X, to.Y})) {
                return MoveOf(from, std::move(*path), false);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::int16_t SquareScore(const SquareTally& t) {
    const int quarters = 5 * t.DefenseSum + 6 * t.AttackSum + 4 * t.MobilitySum +
                         2 * t.InanimateCount + 3 * t.UnitCount;
    int whole = quarters / 4;
    const int rest = quarters % 4;
    // Halves go to the even number: 50 quarters give 12 rest 2 and stay 12, while 54 give 13 rest
    // 2 and become 14.
    if (rest == 3 || (rest == 2 && whole % 2 != 0)) {
        ++whole;
    }
    return static_cast<std::int16_t>(whole);  // at most 15 * 255 / 4 + 30
}

RankedSquares RankSquares(const GameState& g) {
    RankedSquares r;
    TallySquares(g, r);
    ScoreAndRank(r.EnemySquares);
    ScoreAndRank(r.OwnSquares);
    return r;
}

std::optional<std::vector<std::uint8_t>> FirstPassingPath(const GameState& g,
                                                          const SquareTally& source, Square dest) {
    const bool hasTransport = source.InanimateCount > 0;
    const auto enterCost = [&](int x, int y) {
        const TerrainRule* rule = RuleAt(g, x, y);
        if (rule == nullptr || (rule->NeedsBoat && !hasTransport)) {
            return kCanNotEnter;
        }
        // The destination is exempt, since an attack and a regrouping both end on an occupied
        // square.
        if (!(x == dest.x && y == dest.y) && IsOccupied(g, x, y)) {
            return kCanNotEnter;
        }
        // The braces make this an int like kCanNotEnter, as the lambda's return type is deduced
        // and must agree.
        return int{rule->MoveCost};
    };
    std::optional<std::vector<std::uint8_t>> found;
    const auto take = [&](const StepKinds& kinds) {
        // Copied, because the walk goes on changing its own path vector as it unwinds.
        found = kinds;
        return PathVisit::Stop;
    };
    EnumerateShortestPaths(source.X, source.Y, dest.x, dest.y, source.MobilitySum, enterCost, take);
    if (found) {
        // A shortest path never turns back, so one code per axis is enough. From (5, 3) to (3, 4)
        // horizontal steps become kWest and vertical ones kSouth. On an axis without distance the
        // code chosen is never used.
        const std::uint8_t across = source.X > dest.x ? kWest : kEast;
        const std::uint8_t down = source.Y < dest.y ? kSouth : kNorth;
        for (std::uint8_t& step : *found) {
            step = step == kHorizontalStep ? across : down;
        }
    }
    return found;
}

std::optional<ComputerMove> PlanComputerMove(const GameState& g) {
    const RankedSquares r = RankSquares(g);
    if (auto attack = AttackSearch(g, r)) {
        return attack;
    }
    return RegroupSearch(g, r);
}

void ChooseComputerMove(BoardWindow& w) {
    if (auto move = PlanComputerMove(w.g)) {
        StartComputerMove(w, move->FromX, move->FromY, move->Path, move->PathLength);
        return;
    }
    Message(w, kNoGoodMove);
    // Then the empty move a person makes to pass, so that the game goes on.
    if (const auto from = FirstStartSquare(w.g)) {
        StartComputerMove(w, from->x, from->y, {}, 0);
    }
}

}  // namespace qm
