/*
 * Chooses one action for the side to move by reading the game state, without changing it. The
 * Hunter groups the units into one squad per square, splits the squads by side and works out where
 * each enemy squad can move. Decide then takes the first answer from BestAttack, Rescue and
 * Advance, and passes when none has one. Attack scores and the danger of a square both rest on
 * OddsFor, while ReachOf and PathTo turn a chosen square into a path of steps.
 */
#include "ai/hunter_opponent.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <utility>

#include "rules/combat.h"
#include "rules/movement.h"

namespace qm {
namespace {

constexpr int kMaxCharacters = 4;
constexpr int kMaxTransport = 7;
// The attack must lead by more than this to count at all: 8 against 6 is dismissed, 9 against 6
// goes on to the odds.
constexpr int kWarningMargin = 2;
// With the odds below, a lead of 6 is the smallest that reaches this: half of it is 3, and (3 - 1)
// / 5 is 0.4.
constexpr double kLikely = 0.4;     // a roll it takes, and a threat it runs from
constexpr double kLastGroup = 100;  // what ending the game adds to a kill
constexpr double kQuestion = 1.0;   // a move into a square asks first
constexpr int kFar = 1 << 20;

// Row by row; the searches turn a key back into a square with % and / by the same width.
int Index(Square s) {
    return s.x + TerrainMap::kWidth * s.y;
}

// Attack 4, defense 3 and mobility 6 make 3 + 4 + 3 + 3 = 13.
double Worth(const UnitRecord& u) {
    return 3 + u.Attack + u.Defense + 0.5 * u.Mobility;
}

struct Odds {
    double win = 0, lose = 1;
};

// `t` is half the attack's lead, rounded down, and 0 when the defense is higher. Attack 13 against
// 2 gives t = 5: win 0.8, lose 0, and the remaining fifth is a tie. At t = 6 the win is certain,
// at t = 1 it is already impossible.
Odds OddsFor(int attack, int defense) {
    const int t = (attack - std::min(attack, defense)) / 2;
    return {std::clamp(t - 1, 0, 5) / 5.0, std::clamp(5 - t, 0, 5) / 5.0};
}

// Everyone on one square.
struct Squad {
    Square at;
    std::vector<std::uint8_t> entries;
    std::uint8_t side = 0;
    int attack = 0, defense = 0, characters = 0, transport = 0;
    bool boat = false;
    // Both count characters only: the sum of their worth, and the lowest single one, which is what
    // Score puts at stake for an attacker.
    double worth = 0, weakest = 0;
};

// Squads come out in the order of their lowest roster number, which later settles ties. Units off
// the board and squares without anyone living are left out.
std::vector<Squad> SquadsOf(const GameState& g) {
    std::vector<Squad> out;
    std::array<bool, TerrainMap::kSize> seen{};
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        const Square s{unit.X, unit.Y};
        if (!IsBoardSquare(s.x, s.y) || seen.at(static_cast<std::size_t>(Index(s)))) {
            continue;
        }
        seen.at(static_cast<std::size_t>(Index(s))) = true;
        const SquareOccupants here = LocationOfPeople(g, s.x, s.y);
        if (here.living == 0) {
            continue;
        }
        Squad q;
        q.at = s;
        q.entries = here.entries;
        q.side = g.Units.at(here.entries.front()).Side;
        // A squad without characters keeps this huge value, so its Score is always negative and it
        // never starts an attack.
        q.weakest = 1e9;
        for (std::uint8_t e : here.entries) {
            const UnitRecord& m = g.Units.at(e);
            q.attack += m.Attack;
            q.defense += m.Defense;
            q.boat = q.boat || IsBoat(m);
            if (m.IsCharacter()) {
                ++q.characters;
                q.worth += Worth(m);
                q.weakest = std::min(q.weakest, Worth(m));
            } else {
                ++q.transport;
            }
        }
        out.push_back(std::move(q));
    }
    return out;
}

// The pointer leads into `all` and holds only while that vector is unchanged. Null means no squad
// stands there.
const Squad* SquadAt(const std::vector<Squad>& all, Square s) {
    for (const Squad& q : all) {
        if (q.at == s) {
            return &q;
        }
    }
    return nullptr;
}

// Up, right, down, left, less whatever falls off the board. The order decides between equally good
// squares.
std::vector<Square> Around(Square s) {
    std::vector<Square> out;
    const int dx[] = {0, 1, 0, -1};
    const int dy[] = {-1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) {
        if (IsBoardSquare(s.x + dx[k], s.y + dy[k])) {
            out.push_back(
                {static_cast<std::uint8_t>(s.x + dx[k]), static_cast<std::uint8_t>(s.y + dy[k])});
        }
    }
    return out;
}

// Where one move of `q`'s whole square can go, as the move rules allow it:
// the squares it stands on with the mobility left, the ones it joins, and
// the enemy squares it can run into from where.
struct Reach {
    // Mobility left on arrival, -1 where the move cannot end. Squares in `joins` have a value here
    // too.
    std::array<int, TerrainMap::kSize> left{};
    std::array<Square, TerrainMap::kSize> previous{};
    std::vector<Square> stands;  // in the order reached, the origin first
    std::vector<Square> joins;
    std::vector<std::pair<Square, Square>> runsInto;  // from, into
};

// A best-first search that always expands the square with the most mobility left. With a budget of
// 5, a step costing 2 leaves 3 and a further one costing 3 leaves 0, which still counts as
// reached.
Reach ReachOf(const GameState& g, const std::vector<Squad>& all, const Squad& q) {
    Reach r;
    r.left.fill(-1);
    const int budget = MoveBudget(g, q.entries);
    std::priority_queue<std::pair<int, int>> frontier;  // most left first
    r.left.at(static_cast<std::size_t>(Index(q.at))) = budget;
    frontier.push({budget, Index(q.at)});
    std::array<bool, TerrainMap::kSize> done{};
    while (!frontier.empty()) {
        const auto [left, key] = frontier.top();
        frontier.pop();
        const Square s{static_cast<std::uint8_t>(key % TerrainMap::kWidth),
                       static_cast<std::uint8_t>(key / TerrainMap::kWidth)};
        // A square is pushed again whenever a better way to it turns up; the older entries are
        // dropped here.
        if (done.at(static_cast<std::size_t>(key)) ||
            left != r.left.at(static_cast<std::size_t>(key))) {
            continue;
        }
        done.at(static_cast<std::size_t>(key)) = true;
        r.stands.push_back(s);
        for (const Square t : Around(s)) {
            const std::uint8_t terrain = g.TerrainAt(t.x, t.y);
            // The origin is never entered again, or the squad would meet itself there as a friend
            // to join.
            if (terrain >= kTerrainCount || t == q.at) {
                continue;
            }
            const int cost = StepCostFor(g, q.entries, t);
            const Squad* there = SquadAt(all, t);
            const bool water = terrain == kOcean || terrain == kStream;
            if (there != nullptr && there->side != q.side) {
                // An enemy square ends the move, so it is noted with the square it is struck from
                // and not searched further. It can appear several times, once for each such
                // square.
                if ((!water || q.boat) && left >= cost) {
                    r.runsInto.push_back({s, t});
                }
                continue;
            }
            if (AbbeyForbids(g, t) || (water && !q.boat) || left < cost) {
                continue;
            }
            if (there != nullptr) {
                // A friend's square is also an end: it never enters the frontier, so no path leads
                // through it. Three characters cannot join two, as 5 is over the limit. The first
                // arrival is kept, since squares are expanded with the most left first and
                // entering costs the same from each side.
                if (there->characters + q.characters <= kMaxCharacters &&
                    there->transport + q.transport <= kMaxTransport &&
                    r.left.at(static_cast<std::size_t>(Index(t))) < 0) {
                    r.left.at(static_cast<std::size_t>(Index(t))) = left - cost;
                    r.previous.at(static_cast<std::size_t>(Index(t))) = s;
                    r.joins.push_back(t);
                }
                continue;
            }
            if (left - cost > r.left.at(static_cast<std::size_t>(Index(t)))) {
                r.left.at(static_cast<std::size_t>(Index(t))) = left - cost;
                r.previous.at(static_cast<std::size_t>(Index(t))) = s;
                frontier.push({left - cost, Index(t)});
            }
        }
    }
    return r;
}

// The steps after `from` up to and including `to`, empty when they are the same. `to` must be in
// the reach's stands or joins, as `previous` means nothing elsewhere.
std::vector<Square> PathTo(const Reach& r, Square from, Square to) {
    std::vector<Square> path;
    for (Square s = to; !(s == from); s = r.previous.at(static_cast<std::size_t>(Index(s)))) {
        path.push_back(s);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

class Hunter {
  public:
    // `own_` and `enemy_` hold copies, and `enemyReach_` runs parallel to `enemy_`, which Danger
    // relies on when it uses one index for both. The reaches are for the board as it is now, not
    // as a weighed move would leave it.
    explicit Hunter(const GameState& g) : g_(g), all_(SquadsOf(g)) {
        for (const Squad& q : all_) {
            (q.side == g.CurrentSide ? own_ : enemy_).push_back(q);
        }
        for (const Squad& e : enemy_) {
            enemyReach_.push_back(ReachOf(g_, all_, e));
        }
    }

    std::optional<StrongAction> Decide() {
        // A pass has to name a square, so without a start square there is no action at all.
        const auto from = FirstStartSquare(g_);
        if (!from) {
            return std::nullopt;
        }
        if (auto a = BestAttack()) {
            return a;
        }
        if (auto a = Rescue()) {
            return a;
        }
        if (auto a = Advance()) {
            return a;
        }
        StrongAction pass;
        pass.kind = StrongActionKind::Pass;
        pass.from = *from;
        return pass;
    }

  private:
    // What the enemy's best attack on a group with `defense` standing on
    // `at` next turn would win, at most.
    double Danger(Square at, int defense) const {
        double worst = 0;
        const TerrainModifier mode =
            TerrainAttackModifier(g_, at, true, false, 0, clampByte(defense));
        const TerrainModifier direct =
            TerrainAttackModifier(g_, at, true, true, 0, clampByte(defense));
        for (std::size_t k = 0; k < enemy_.size(); ++k) {
            const Squad& e = enemy_[k];
            // First way to be hit: attack mode from the square where the enemy stands now, with
            // its plain attack against the terrain's defense. 12 against 6 gives 0.4, just enough
            // to count as danger.
            if (mode.allowed && Adjacent(e.at, at) && e.attack > mode.defense + kWarningMargin) {
                worst = std::max(worst, OddsFor(e.attack, mode.defense).win);
            }
            if (!direct.allowed || !g_.TerrainRules.at(g_.TerrainAt(at.x, at.y)).DirectAttack) {
                continue;
            }
            for (const Square s : enemyReach_[k].stands) {
                // Second way: the enemy walks up beside the square and must still have the
                // mobility to step in. Its origin is among the stands, so an enemy that is already
                // adjacent is covered as well.
                if (!Adjacent(s, at) || enemyReach_[k].left.at(static_cast<std::size_t>(Index(s))) <
                                            StepCostFor(g_, e.entries, at)) {
                    continue;
                }
                const int attack =
                    TerrainAttackModifier(g_, s, false, true, clampByte(e.attack), 0).attack;
                if (attack > direct.defense + kWarningMargin) {
                    worst = std::max(worst, OddsFor(attack, direct.defense).win);
                }
            }
        }
        return worst;
    }

    static std::uint8_t clampByte(int v) {
        // Sums over a whole square can pass 255; a plain cast would turn 260 into 4.
        return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
    }
    static bool Adjacent(Square a, Square b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
    }

    // Weighs the expected gain against the expected loss, -1 for an attack not worth making. With
    // win and lose both 0.4, a target worth 20 and a weakest attacker worth 13, it is 0.4 * 20 -
    // 0.48 * 13 = 1.76.
    double Score(const Squad& attacker, const Squad& target, int attack, int defense) const {
        if (attack <= defense + kWarningMargin) {
            return -1;
        }
        const Odds o = OddsFor(attack, defense);
        const bool last = enemy_.size() == 1;
        // Against the last enemy squad half the usual chance is enough, because a win there also
        // earns kLastGroup.
        if (o.win < (last ? kLikely / 2 : kLikely)) {
            return -1;
        }
        return o.win * (target.worth + (last ? kLastGroup : 0)) -
               (o.lose + 0.2 * o.win) * attacker.weakest;
    }

    std::optional<StrongAction> BestAttack() const {
        std::optional<StrongAction> best;
        // Starting from 0 shuts out every attack that would cost more than it gains; ties keep the
        // one found first.
        double bestScore = 0;
        for (const Squad& o : own_) {
            for (const Square t : Around(o.at)) {
                const Squad* e = SquadAt(all_, t);
                if (e == nullptr || e->side == o.side) {
                    continue;
                }
                const TerrainModifier mod =
                    TerrainAttackModifier(g_, t, true, false, 0, clampByte(e->defense));
                const std::uint8_t terrain = g_.TerrainAt(t.x, t.y);
                const bool burns =
                    (terrain == kFortress && g_.FortressName == "Duskrock") || terrain == kAbbey;
                // These squares are passed over in attack mode, however good the odds.
                if (!mod.allowed || burns) {
                    continue;
                }
                const double s = Score(o, *e, o.attack, mod.defense);
                if (s > bestScore) {
                    bestScore = s;
                    best = StrongAction{};
                    best->kind = StrongActionKind::Attack;
                    best->from = o.at;
                    best->target = t;
                    best->forecast = {AttackVerdict::Rolls, clampByte(o.attack), mod.defense,
                                      (o.attack - mod.defense) / 2};
                }
            }
            // Attacks made by moving compete with the attack-mode ones for the same best score.
            const Reach r = ReachOf(g_, all_, o);
            for (const auto& [at, into] : r.runsInto) {
                const Squad* e = SquadAt(all_, into);
                const std::uint8_t terrain = g_.TerrainAt(into.x, into.y);
                if (!g_.TerrainRules.at(terrain).DirectAttack ||
                    (terrain == kFortress && g_.FortressName == "Duskrock")) {
                    continue;
                }
                int attack = o.attack;
                // On its own square the squad's sum is already complete; elsewhere the attack of
                // any units listed on the striking square is added to it.
                if (!(at == o.at)) {
                    attack = 0;
                    for (std::uint8_t u : LocationOfPeople(g_, at.x, at.y).entries) {
                        attack += g_.Units.at(u).Attack;
                    }
                    attack += o.attack;
                }
                // The attack is adjusted for the terrain it strikes from, the defense for the
                // terrain it is struck on.
                attack = TerrainAttackModifier(g_, at, false, true, clampByte(attack), 0).attack;
                const int defense =
                    TerrainAttackModifier(g_, into, true, true, 0, clampByte(e->defense)).defense;
                // At equal odds this makes the attack-mode attack win over the one made by moving.
                const double s = Score(o, *e, attack, defense) - kQuestion;
                if (s > bestScore) {
                    bestScore = s;
                    best = MoveOf(o, PathTo(r, o.at, at));
                    best->kind = StrongActionKind::DirectAttack;
                    // PathTo stops at the striking square, so the enemy's square is added as the
                    // last step. Struck from the squad's own square, it is the only step.
                    best->path.push_back(into);
                    best->target = into;
                    best->forecast = {AttackVerdict::Rolls, clampByte(attack), clampByte(defense),
                                      (attack - defense) / 2};
                }
            }
        }
        return best;
    }

    StrongAction MoveOf(const Squad& q, std::vector<Square> path) const {
        StrongAction a;
        a.kind = StrongActionKind::Move;
        a.from = q.at;
        // The whole square moves together, as ReachOf took the budget and the costs for all its
        // units.
        a.selection = q.entries;
        a.path = std::move(path);
        return a;
    }

    // The most valuable group in danger goes where it is safest.
    std::optional<StrongAction> Rescue() const {
        std::vector<const Squad*> order;
        for (const Squad& q : own_) {
            order.push_back(&q);
        }
        // Stable, so squads of equal worth stay in roster order and the same board gives the same
        // choice.
        std::stable_sort(order.begin(), order.end(),
                         [](const Squad* a, const Squad* b) { return a->worth > b->worth; });
        for (const Squad* q : order) {
            if (Danger(q->at, q->defense) < kLikely) {
                continue;
            }
            const Reach r = ReachOf(g_, all_, *q);
            // A refuge must bring the danger below kLikely; merely less danger than here is not
            // enough.
            double safest = kLikely;
            std::optional<Square> to;
            for (const Square s : r.joins) {
                const Squad* friendThere = SquadAt(all_, s);
                // Joined squads defend with their sum, so a friend's square can be safe where an
                // empty one is not.
                const double d = Danger(s, q->defense + friendThere->defense);
                if (d < safest) {
                    safest = d;
                    to = s;
                }
            }
            for (const Square s : r.stands) {
                const double d = Danger(s, q->defense);
                // Strictly safer is needed, so a friend's square looked at earlier wins a tie
                // against an empty one.
                if (!(s == q->at) && d < safest) {
                    safest = d;
                    to = s;
                }
            }
            // A squad without a refuge is left where it is, and the next one in danger gets its
            // turn.
            if (to) {
                return MoveOf(*q, PathTo(r, q->at, *to));
            }
        }
        return std::nullopt;
    }

    // Terrain costs for a square's whole group from every square to one of
    // `goals`, units left out.
    std::array<int, TerrainMap::kSize> CostsTo(const Squad& q,
                                               const std::vector<Square>& goals) const {
        std::array<int, TerrainMap::kSize> cost;
        cost.fill(kFar);
        std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>>
            frontier;
        for (const Square s : goals) {
            // The search runs backwards from the goals, which all start at 0.
            cost.at(static_cast<std::size_t>(Index(s))) = 0;
            frontier.push({0, Index(s)});
        }
        while (!frontier.empty()) {
            const auto [c, key] = frontier.top();
            frontier.pop();
            if (c != cost.at(static_cast<std::size_t>(key))) {
                continue;
            }
            const Square s{static_cast<std::uint8_t>(key % TerrainMap::kWidth),
                           static_cast<std::uint8_t>(key / TerrainMap::kWidth)};
            const std::uint8_t terrain = g_.TerrainAt(s.x, s.y);
            // The price of entering `s`, charged to its neighbours because the walk goes from them
            // into `s`. If entering the goal costs 3 and the square before it 2, the squares next
            // to the goal stand at 3 and those one further at 5.
            const int step = StepCostFor(g_, q.entries, s);
            for (const Square t : Around(s)) {
                const std::uint8_t tt = g_.TerrainAt(t.x, t.y);
                const bool water = tt == kOcean || tt == kStream;
                if (tt >= kTerrainCount || (water && !q.boat) || terrain >= kTerrainCount) {
                    continue;
                }
                if (c + step < cost.at(static_cast<std::size_t>(Index(t)))) {
                    cost.at(static_cast<std::size_t>(Index(t))) = c + step;
                    frontier.push({c + step, Index(t)});
                }
            }
        }
        return cost;
    }

    // Walks `q` to the safe square of its move nearest the goals.
    std::optional<StrongAction> Towards(const Squad& q, const std::vector<Square>& goals,
                                        bool joinsToo) const {
        const auto cost = CostsTo(q, goals);
        const Reach r = ReachOf(g_, all_, q);
        const double here = Danger(q.at, q.defense);
        // Only a square strictly nearer than the present one will do, so a squad already on a goal
        // gets no move.
        int bestCost = cost.at(static_cast<std::size_t>(Index(q.at)));
        std::optional<Square> to;
        const auto consider = [&](Square s, int defense) {
            const int c = cost.at(static_cast<std::size_t>(Index(s)));
            // Danger comes in fifths, so the limit just under 0.4 admits 0.2 and bars 0.4. A squad
            // already in greater danger may go where it is no worse off than now.
            if (c < bestCost && Danger(s, defense) <= std::max(here, kLikely - 0.01)) {
                bestCost = c;
                to = s;
            }
        };
        for (const Square s : r.stands) {
            consider(s, q.defense);
        }
        if (joinsToo) {
            for (const Square s : r.joins) {
                consider(s, q.defense + SquadAt(all_, s)->defense);
            }
        }
        if (!to) {
            return std::nullopt;
        }
        return MoveOf(q, PathTo(r, q.at, *to));
    }

    // Gathers the main force, then walks it to the group it beats best.
    std::optional<StrongAction> Advance() const {
        const Squad* main = nullptr;
        for (const Squad& q : own_) {
            // The strongest attack makes the main force; the first in roster order keeps a tie.
            if (main == nullptr || q.attack > main->attack) {
                main = &q;
            }
        }
        if (main == nullptr) {
            return std::nullopt;
        }
        // A friend that can join it now does.
        const Squad* joiner = nullptr;
        std::optional<StrongAction> join;
        for (const Squad& f : own_) {
            // ReachOf would refuse such a join too; testing here spares the search.
            if (&f == main || f.characters + main->characters > kMaxCharacters) {
                continue;
            }
            const Reach r = ReachOf(g_, all_, f);
            // Among the friends that can reach the main force in one move, the strongest goes.
            // Each call brings in one, so the rest follow on later calls.
            if (std::find(r.joins.begin(), r.joins.end(), main->at) != r.joins.end() &&
                (joiner == nullptr || f.attack > joiner->attack)) {
                joiner = &f;
                join = MoveOf(f, PathTo(r, f.at, main->at));
            }
        }
        if (join) {
            return join;
        }
        // The enemy group it beats most easily, the nearer the better.
        const Squad* target = nullptr;
        double bestWin = 0;
        for (const Squad& e : enemy_) {
            const TerrainModifier mode =
                TerrainAttackModifier(g_, e.at, true, false, 0, clampByte(e.defense));
            const TerrainModifier direct =
                TerrainAttackModifier(g_, e.at, true, true, 0, clampByte(e.defense));
            double win = 0;
            if (mode.allowed && main->attack > mode.defense + kWarningMargin) {
                win = OddsFor(main->attack, mode.defense).win;
            }
            if (direct.allowed && main->attack > direct.defense + kWarningMargin) {
                win = std::max(win, OddsFor(main->attack, direct.defense).win);
            }
            // The tiny margin keeps rounding from deciding, and equal odds leave the earlier squad
            // as the target.
            if (win > bestWin + 1e-9) {
                bestWin = win;
                target = &e;
            }
        }
        if (target != nullptr && bestWin >= kLikely) {
            // The goals are the squares around the enemy, since a march ends beside it and not on
            // it. Other squads' squares are no stopping place here.
            if (auto a = Towards(*main, Around(target->at), false)) {
                return a;
            }
        }
        // Otherwise the others close up on the main force.
        for (const Squad& f : own_) {
            if (&f == main) {
                continue;
            }
            // Here a friend's square on the way will do, so the small squads may merge before they
            // reach the main force.
            if (auto a = Towards(f, Around(main->at), true)) {
                return a;
            }
        }
        // And then it marches on the weakest of them all the same.
        if (!enemy_.empty()) {
            const Squad* weakest = &enemy_.front();
            for (const Squad& e : enemy_) {
                // Compares the plain defense, without terrain. The danger limit in Towards still
                // holds, so this march too can come to nothing and leave Decide to pass.
                if (e.defense < weakest->defense) {
                    weakest = &e;
                }
            }
            return Towards(*main, Around(weakest->at), false);
        }
        return std::nullopt;
    }

    const GameState& g_;
    std::vector<Squad> all_;
    std::vector<Squad> own_;
    std::vector<Squad> enemy_;
    std::vector<Reach> enemyReach_;
};

}  // namespace

std::optional<StrongAction> ChooseHunterAction(const GameState& g) {
    // A new Hunter for each call: nothing is remembered between actions, and `g` has to last only
    // until the answer is returned.
    return Hunter(g).Decide();
}

}  // namespace qm
