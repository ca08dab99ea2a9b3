/*
 * Lists the actions CurrentSide could take in a given game. StrongCandidates collects the squares
 * a move may start from, puts a pass first and adds the attacks on neighbouring squares. For each
 * start square it then forms selections of the units there, searches the cheapest routes of each
 * by CheckStep, and turns those routes into moves and, where allowed, into attacks at the end of a
 * walk. The game is only read, so a group followed along a route still stands on its start square
 * in it.
 */
#include "ai/strong_actions.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <queue>

#include "ai/strong_step.h"
#include "rules/combat.h"
#include "rules/movement.h"

namespace qm {
namespace {

constexpr int kFullSubsets = 3;  // up to this many characters every subset is tried
// Not a hard limit: squares kept for a reason all stay, even beyond this number. Only the spread
// of the other squares is cut to fit it.
constexpr int kMostDestinations = 28;
// Marks a square not reached yet. FindRoutes accepts no cost above 0xFF, so a real cost can't be
// mistaken for it.
constexpr std::uint16_t kNoCost = 0xFFFF;

using SquareCosts = std::array<std::array<std::uint16_t, kBoardRows + 1>, kBoardColumns + 1>;

std::uint16_t& CostAt(SquareCosts& c, Square s) {
    return c.at(s.x).at(s.y);
}

// The squares of CurrentSide where a move may begin, in roster order.
std::vector<Square> OwnSquares(const GameState& g) {
    std::vector<Square> squares;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        const Square s{unit.X, unit.Y};
        // Off-board units must drop out before StartSquareCheck. The search through squares keeps
        // a square with several units from being listed twice.
        if (unit.Side != g.CurrentSide || !IsBoardSquare(s.x, s.y) ||
            std::find(squares.begin(), squares.end(), s) != squares.end()) {
            continue;
        }
        if (StartSquareCheck(g, s.x, s.y) == StartVerdict::Accepted) {
            squares.push_back(s);
        }
    }
    return squares;
}

// The side of the first entry stands for the whole square, so this relies on a living unit coming
// first in entries whenever living is above zero. Boats and carts alone make the square neither
// own nor enemy.
bool HoldsOwn(const GameState& g, Square s) {
    const SquareOccupants there = LocationOfPeople(g, s.x, s.y);
    return there.living > 0 && g.Units.at(there.entries.front()).Side == g.CurrentSide;
}

bool HoldsEnemy(const GameState& g, Square s) {
    const SquareOccupants there = LocationOfPeople(g, s.x, s.y);
    return there.living > 0 && g.Units.at(there.entries.front()).Side != g.CurrentSide;
}

// Iterating covers only the first count entries, so the unused ones at the edge of the board are
// never seen as squares.
struct SquareNeighbours {
    std::array<Square, 4> squares{};
    int count = 0;
    const Square* begin() const { return squares.data(); }
    const Square* end() const { return squares.data() + count; }
};

// The order is y - 1, x + 1, y + 1, x - 1. It sets the order of the attacks listed and can decide
// between routes of equal cost, since FindRoutes keeps the first one found.
SquareNeighbours NeighboursOf(Square s) {
    SquareNeighbours n;
    const int dx[] = {0, 1, 0, -1};
    const int dy[] = {-1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) {
        const int x = s.x + dx[k];
        const int y = s.y + dy[k];
        if (IsBoardSquare(x, y)) {
            n.squares.at(static_cast<std::size_t>(n.count++)) =
                Square{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
        }
    }
    return n;
}

// A burning attack is wanted whatever stands on the target, even nothing; the other kinds need an
// enemy there. One that asks first also needs warned and a target whose terrain doesn't burn.
bool Wanted(const GameState& g, const AttackForecast& f, Square to, bool warned) {
    switch (f.verdict) {
        case AttackVerdict::Burns:
            return true;
        case AttackVerdict::Rolls:
            return HoldsEnemy(g, to);
        case AttackVerdict::Asks:
            return warned && HoldsEnemy(g, to) && !Burnable(g, g.TerrainAt(to.x, to.y));
        case AttackVerdict::Refused:
            return false;
    }
    return false;
}

void AddAttacks(const GameState& g, const std::vector<Square>& own, bool warned,
                std::vector<StrongAction>& out) {
    for (const Square from : own) {
        for (const Square to : NeighboursOf(from)) {
            // Must come before Wanted, which accepts a burning attack without looking at who
            // stands on the target.
            if (HoldsOwn(g, to)) {
                continue;  // a win would kill our own
            }
            const AttackForecast f = ForecastAttack(g, from, to);
            if (!Wanted(g, f, to, warned)) {
                continue;
            }
            StrongAction a;
            a.kind = StrongActionKind::Attack;
            a.from = from;
            a.target = to;
            a.forecast = f;
            out.push_back(std::move(a));
        }
    }
}

// The cheapest way for one selection out of `from`, by CheckStep: squares
// that only let the group through and squares where the move must end.
struct Routes {
    // Starts as zeros, which would read as reached for free; FindRoutes fills it with kNoCost
    // before use.
    SquareCosts cost{};
    // Meaningful only for the squares in reached; PathTo follows it back to the start.
    std::array<std::array<Square, kBoardRows + 1>, kBoardColumns + 1> previous{};
    std::array<std::array<bool, kBoardRows + 1>, kBoardColumns + 1> ends{};  // the move stops there
    std::vector<Square> reached;  // in the order first reached
};

// Dijkstra's search with the selection as a fixed group. It isn't limited by the group's move
// budget but only by 0xFF, so callers must compare the costs with the budget themselves.
Routes FindRoutes(const GameState& g, const std::vector<std::uint8_t>& selection, Square from) {
    Routes r;
    for (auto& column : r.cost) {
        column.fill(kNoCost);
    }
    using Entry = std::pair<std::uint16_t, int>;  // cost, x * 16 + y
    // Cheapest entry first, and the lower square key on equal cost. The key needs y below 16 to
    // decode: (5, 7) becomes 87, and 87 / 16 and 87 % 16 give 5 and 7 back.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    CostAt(r.cost, from) = 0;
    frontier.push({0, from.x * 16 + from.y});
    while (!frontier.empty()) {
        const auto [c, key] = frontier.top();
        frontier.pop();
        const Square s{static_cast<std::uint8_t>(key / 16), static_cast<std::uint8_t>(key % 16)};
        // A square that got cheaper is pushed again and its old entry stays queued. If it went in
        // at 6 and then at 4, the entry at 6 no longer matches and is dropped here.
        if (c != CostAt(r.cost, s)) {
            continue;
        }
        if (r.ends.at(s.x).at(s.y)) {
            continue;  // joining ends the move
        }
        for (const Square t : NeighboursOf(s)) {
            const std::uint8_t step = StepCostFor(g, selection, t);
            const int next = c + step;
            // An equal cost is refused too, so the first route found stays. The limit of 0xFF
            // keeps the remainder passed to CheckStep from wrapping below zero.
            if (t == from || next >= CostAt(r.cost, t) || next > 0xFF) {
                continue;
            }
            const StepVerdict v =
                CheckStep(g, selection, s, t, step, static_cast<std::uint8_t>(0xFF - c));
            // A step that would attack isn't part of a route; AddDirectAttacks tests those steps
            // again from each reached square.
            if (v != StepVerdict::Enters && v != StepVerdict::Joins) {
                continue;
            }
            // Has to run before the cost is overwritten, or the square would never be listed;
            // later improvements don't list it again.
            if (CostAt(r.cost, t) == kNoCost) {
                r.reached.push_back(t);
            }
            CostAt(r.cost, t) = static_cast<std::uint16_t>(next);
            r.previous.at(t.x).at(t.y) = s;
            r.ends.at(t.x).at(t.y) = v == StepVerdict::Joins;
            frontier.push({CostAt(r.cost, t), t.x * 16 + t.y});
        }
    }
    return r;
}

// Walks back from the destination and reverses, so the path leaves out from and ends with to. Ask
// only for from itself, which gives an empty path, or for a square in reached: others have no
// chain leading back.
std::vector<Square> PathTo(const Routes& r, Square from, Square to) {
    std::vector<Square> path;
    for (Square s = to; !(s == from); s = r.previous.at(s.x).at(s.y)) {
        path.push_back(s);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The selections tried on a square: subsets of its characters, each alone
// or with its boats and carts, only its boats, or only its carts.
std::vector<std::vector<int>> Selections(const GameState& g,
                                         const std::vector<std::uint8_t>& items) {
    // These hold zero-based positions in items, not roster numbers, and only for the first
    // kItemBoxes entries.
    std::vector<int> characters, transport, boats, carts;
    for (int k = 0; k < static_cast<int>(items.size()) && k < kItemBoxes; ++k) {
        const UnitRecord& unit = g.Units.at(items.at(static_cast<std::size_t>(k)));
        if (unit.IsCharacter()) {
            characters.push_back(k);
        } else {
            transport.push_back(k);
            (IsBoat(unit) ? boats : carts).push_back(k);
        }
    }
    // The first choice is to take nothing along. Equal lists are dropped: a boat at 2 and a cart
    // at 3 give {}, {2, 3}, {2} and {3}, while a lone boat gives just {} and {2}.
    std::vector<std::vector<int>> withs = {{}};
    for (const auto* extra : {&transport, &boats, &carts}) {
        if (!extra->empty() && std::find(withs.begin(), withs.end(), *extra) == withs.end()) {
            withs.push_back(*extra);
        }
    }
    const int n = static_cast<int>(characters.size());
    std::vector<unsigned> masks;
    // Without characters the loop makes no mask, so boats and carts alone yield no selection.
    // Three characters give the masks 7 down to 1.
    if (n <= kFullSubsets) {
        for (unsigned m = (1u << n) - 1; m >= 1; --m) {
            masks.push_back(m);
        }
    } else {
        // For larger groups: everyone, everyone but one, and each one alone. Five characters make
        // 11 masks instead of 31, and from four up none of them coincide.
        const unsigned all = (1u << n) - 1;
        masks.push_back(all);
        for (int k = 0; k < n; ++k) {
            masks.push_back(all & ~(1u << k));
            masks.push_back(1u << k);
        }
    }
    std::vector<std::vector<int>> out;
    for (unsigned m : masks) {
        for (const auto& with : withs) {
            std::vector<int> boxes;
            for (int k = 0; k < n; ++k) {
                if ((m & (1u << k)) != 0) {
                    boxes.push_back(characters.at(static_cast<std::size_t>(k)));
                }
            }
            boxes.insert(boxes.end(), with.begin(), with.end());
            // Brings characters and transport back into the order of items, which the selection
            // built from these positions then follows.
            std::sort(boxes.begin(), boxes.end());
            out.push_back(std::move(boxes));
        }
    }
    return out;
}

// Turns a selection into the boxes to clear, numbered from 1: with four shown and positions 0 and
// 2 selected, the result is {2, 4}.
std::vector<int> Unticked(const std::vector<int>& boxes, int shown) {
    std::vector<int> untick;
    for (int k = 0; k < shown; ++k) {
        if (std::find(boxes.begin(), boxes.end(), k) == boxes.end()) {
            untick.push_back(k + 1);
        }
    }
    return untick;
}

// Who stands on `at` when the group attacks from there: everyone on the
// origin, elsewhere the group and any boats or carts it found there.
std::vector<std::uint8_t> AttackersOn(const GameState& g, const StrongAction& move, Square at) {
    if (at == move.from) {
        return LocationOfPeople(g, at.x, at.y).entries;
    }
    // The game still has the group on its origin, so it is added by hand to whatever stands here,
    // then sorted into roster order.
    std::vector<std::uint8_t> entries = LocationOfPeople(g, at.x, at.y).entries;
    entries.insert(entries.end(), move.selection.begin(), move.selection.end());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The moves of `move`'s selection that walk to a square and run into an
// enemy square next to it, where the attack can be won without a warning;
// with `warned`, any that the die decides, warning or not.
void AddDirectAttacks(const GameState& g, const Routes& routes, const StrongAction& move,
                      std::uint8_t budget, bool warned, std::vector<StrongAction>& out) {
    // The origin is added because reached never contains it, and a group may attack without
    // walking first.
    std::vector<Square> squares = {move.from};
    squares.insert(squares.end(), routes.reached.begin(), routes.reached.end());
    for (const Square at : squares) {
        const std::uint16_t spent = routes.cost.at(at.x).at(at.y);
        // Also protects the subtraction below, whose result is unsigned: a budget of 12 with 7
        // spent leaves 5, but overspending would wrap to a large remainder.
        if (routes.ends.at(at.x).at(at.y) || spent >= budget) {
            continue;  // the move is over there
        }
        const auto left = static_cast<std::uint8_t>(budget - spent);
        for (const Square to : NeighboursOf(at)) {
            const std::uint8_t step = StepCostFor(g, move.selection, to);
            // Unlike in FindRoutes, the step is tested against what is really left of the budget.
            if (CheckStep(g, move.selection, at, to, step, left) != StepVerdict::Attacks) {
                continue;
            }
            const AttackForecast f = ForecastDirectAttack(g, AttackersOn(g, move, at), at, to);
            // A threshold below 2 passes only with warned, as does a forecast that asks. Burning
            // attacks are not taken here, though Wanted accepts them.
            const bool rolls = f.verdict == AttackVerdict::Rolls && (warned || f.threshold >= 2);
            if (!rolls && !(warned && f.verdict == AttackVerdict::Asks)) {
                continue;
            }
            StrongAction a = move;
            a.kind = StrongActionKind::DirectAttack;
            if (!(at == move.from)) {
                a.path = PathTo(routes, move.from, at);
            }
            // The target is always the last square of the path and the square attacked from is the
            // one before it, which DirectAttackFrom relies on.
            a.path.push_back(to);
            a.target = to;
            a.forecast = f;
            out.push_back(std::move(a));
        }
    }
}

bool NextToEnemy(const GameState& g, Square s) {
    for (const Square t : NeighboursOf(s)) {
        if (HoldsEnemy(g, t)) {
            return true;
        }
    }
    return false;
}

// A boat standing alone on `s` for a selection that has none: the way to
// a group that only the water lets through.
bool BoatToPickUp(const GameState& g, const std::vector<std::uint8_t>& selection, Square s) {
    const auto boat = [&](std::uint8_t u) { return IsBoat(g.Units.at(u)); };
    if (std::any_of(selection.begin(), selection.end(), boat)) {
        return false;
    }
    const SquareOccupants there = LocationOfPeople(g, s.x, s.y);
    return std::any_of(there.entries.begin(), there.entries.end(), boat);
}

// The squares a selection may end its move on. A group that reaches very
// many keeps those where it joins its own side, finds a boat it lacks,
// stands next to the enemy or finds shelter, and of the others a spread
// from the nearest to the farthest: the rest says little more, and weighing
// it would take longer than a turn may.
std::vector<Square> Destinations(const GameState& g, const Routes& routes,
                                 const std::vector<std::uint8_t>& selection, std::uint8_t budget) {
    std::vector<Square> all;
    for (const Square to : routes.reached) {
        if (routes.cost.at(to.x).at(to.y) <= budget) {
            all.push_back(to);
        }
    }
    if (static_cast<int>(all.size()) <= kMostDestinations) {
        return all;
    }
    std::vector<Square> kept;
    std::vector<Square> others;
    for (const Square to : all) {
        const std::uint8_t terrain = g.TerrainAt(to.x, to.y);
        // The range test must come first, as it guards the lookups in TerrainRules. Terrain that
        // needs a boat never counts as shelter, whatever its bonus.
        const bool shelter = terrain < kTerrainCount && !g.TerrainRules.at(terrain).NeedsBoat &&
                             (g.TerrainRules.at(terrain).DefenseBonus > 0 ||
                              !TerrainAttackModifier(g, to, true, false, 0, 0).allowed);
        const bool key = routes.ends.at(to.x).at(to.y) || BoatToPickUp(g, selection, to) ||
                         NextToEnemy(g, to) || shelter;
        (key ? kept : others).push_back(to);
    }
    // Zero when the kept squares already fill the limit, and then none of the others are added.
    const int room = std::max(0, kMostDestinations - static_cast<int>(kept.size()));
    const int n = static_cast<int>(others.size());
    for (int k = 0; k < room && k < n; ++k) {
        // Spaces the picks evenly from first to last: 30 others with room for 8 give 0, 4, 8, 12,
        // 16, 20, 24 and 29. Room for one takes the last and avoids dividing by zero. More than
        // kMostDestinations squares came in, so others outnumber the room and no pick repeats.
        const int pick = room <= 1 ? n - 1 : k * (n - 1) / (room - 1);
        kept.push_back(others.at(static_cast<std::size_t>(pick)));
    }
    return kept;
}

// Routes are searched once per accepted selection and serve both its moves and its direct attacks.
// The attacks go to a list of their own, so the caller decides where they are placed.
void AddMovesFrom(const GameState& g, Square from, bool directAttacks, bool warned,
                  std::vector<StrongAction>& out, std::vector<StrongAction>& attacks) {
    const std::vector<std::uint8_t> items = LocationOfPeople(g, from.x, from.y).entries;
    const int shown = std::min<int>(static_cast<int>(items.size()), kItemBoxes);
    for (const std::vector<int>& boxes : Selections(g, items)) {
        StrongAction move;
        move.kind = StrongActionKind::Move;
        move.from = from;
        for (int k : boxes) {
            move.selection.push_back(items.at(static_cast<std::size_t>(k)));
        }
        if (SelectionCheck(g, move.selection) != SelectionVerdict::Accepted) {
            continue;
        }
        move.untick = Unticked(boxes, shown);
        const std::uint8_t budget = MoveBudget(g, move.selection);
        const Routes routes = FindRoutes(g, move.selection, from);
        for (const Square to : Destinations(g, routes, move.selection, budget)) {
            StrongAction a = move;
            a.path = PathTo(routes, from, to);
            out.push_back(std::move(a));
        }
        if (directAttacks) {
            AddDirectAttacks(g, routes, move, budget, warned, attacks);
        }
    }
}

}  // namespace

// A path of one square is an attack straight from the origin; for a path A, B, target the answer
// is B.
Square DirectAttackFrom(const StrongAction& a) {
    return a.path.size() >= 2 ? a.path.at(a.path.size() - 2) : a.from;
}

// Returns an empty list, without even a pass, when no move can start anywhere. Otherwise the order
// is pass, attacks, moves, direct attacks.
std::vector<StrongAction> StrongCandidates(const GameState& g, QuestionsAllowed allowed) {
    std::vector<StrongAction> out;
    const std::vector<Square> own = OwnSquares(g);
    if (own.empty()) {
        return out;
    }
    StrongAction pass;
    pass.kind = StrongActionKind::Pass;
    pass.from = own.front();
    out.push_back(pass);
    AddAttacks(g, own, allowed.warnedAttacks, out);
    // Collected apart so that the moves from all start squares come before the first direct
    // attack.
    std::vector<StrongAction> direct;
    for (const Square from : own) {
        AddMovesFrom(g, from, allowed.directAttacks, allowed.warnedAttacks, out, direct);
    }
    out.insert(out.end(), std::make_move_iterator(direct.begin()),
               std::make_move_iterator(direct.end()));
    return out;
}

}  // namespace qm
