#include "ai/strong_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <queue>
#include <utility>

#include "ai/strong_odds.h"

namespace qm::strong {
namespace {

constexpr int kWarningMargin = 2;
constexpr int kThresholdDivisor = 2;
constexpr int kMaxCharacters = 4;
// A further target of a group already counted, which takes another turn:
// against the classic opponent, whose groups stay where they are, it comes
// true in its turn; a person or the strong opponent gets away meanwhile.
constexpr double kAgainStaying = 1.0;
constexpr double kAgainRunning = 0.5;
// Within the moves a way takes, a shorter way still counts for a little.
constexpr double kShorterWay = 0.02;

// What `a` would be with `b` moved onto its square.
Group Joined(const Group& a, const Group& b) {
    Group j = a;
    j.attack += b.attack;
    j.defense += b.defense;
    j.mobility += b.mobility;
    j.characters += b.characters;
    j.boat = a.boat || b.boat;
    j.value += b.value;
    if (b.weakest < a.weakest) {
        j.weakest = b.weakest;
        j.weakestEntry = b.weakestEntry;
    }
    return j;
}

}  // namespace

Evaluator::Evaluator(const Model& m, const ReachMaps& reach, Opponent opponent,
                     EvaluationWeights weights)
    : m_(m), reach_(reach), opponent_(opponent), w_(weights) {
    double d = 1;
    for (double& k : discount_) {
        k = d;
        d *= w_.tempo;
    }
}

AttackOdds Evaluator::Odds(const Groups& gs, const Group& attacker, const Group& target,
                           int defense, bool warned) const {
    AttackOdds a;
    if (warned && attacker.attack <= defense + kWarningMargin) {
        return a;
    }
    const int margin = std::max(attacker.attack - defense, 0);
    const RollOdds odds = OddsOfThreshold(margin / kThresholdDivisor);
    if (odds.win <= 0) {
        return a;
    }
    const bool lastOfThem = gs.characters.at(target.side) <= target.characters;
    const double worth = target.value + (lastOfThem ? w_.win : 0.0);
    double loss = 0;
    if (attacker.characters > 0) {
        const bool lastOfUs = gs.characters.at(attacker.side) <= 1 && attacker.characters <= 1;
        loss = attacker.weakest + (lastOfUs ? w_.win : 0.0);
    }
    a.gain = odds.win * worth - (odds.lose + kCasualtyAfterWin * odds.win) * loss;
    a.made = a.gain > 0;
    return a;
}

bool Evaluator::DefenseOn(const Position& p, const Group& target, std::uint8_t attackerSide,
                          Sq square, int& defense) const {
    const TerrainEffect* e = m_.Effect(p.terrain.at(square));
    if (e == nullptr || !e->known) {
        return false;
    }
    if (e->attackable) {
        defense = target.defense + e->defenseBonus;
        return true;
    }
    // Our groups do not count on a square the other side's attacks cannot
    // reach by the Attack button alone: a person can always run a move into
    // it, and a game where both sides sit out of reach never ends.
    if (attackerSide == m_.enemy && e->directAttackable) {
        defense = target.defense + e->directDefenseBonus;
        return true;
    }
    return false;
}

double Evaluator::Pull(const Group& from, const Group& target, int defense) const {
    const int margin = from.attack - defense;
    const double charge = from.side == m_.me ? w_.charge : 0.0;
    if (margin < w_.pullFrom && charge <= 0) {
        return 0;
    }
    const double share =
        std::max(charge, std::min(1.0, static_cast<double>(std::max(margin - w_.pullFrom, 0)) /
                                           std::max(1, w_.pullFull - w_.pullFrom)));
    return (from.side == m_.me ? w_.ourPull : w_.pull) * share * target.value;
}

// `actions` counts the attack itself; every action before it is a turn the
// other side answers in.
double Evaluator::Discounted(double gain, double actions) const {
    const double waits = actions - 1;
    if (actions < 1 || waits > w_.horizon) {
        return 0;
    }
    const auto whole = static_cast<std::size_t>(waits);
    return gain * discount_.at(std::min(whole, discount_.size() - 1)) *
           (1 - kShorterWay * (waits - static_cast<double>(whole)));
}

// The best attack `from` can make on `target`, now or after moving up to it,
// as if `from`'s side had the move.
double Evaluator::Threat(const Position& p, const Groups& gs, const Group& from,
                         const Group& target, int before) const {
    // Far too weak to attack or to be drawn there: no terrain changes that.
    const bool mayRun = from.side == m_.enemy && opponent_ != Opponent::Strong;
    if (from.attack < target.defense + w_.pullFrom && !mayRun &&
        (from.side != m_.me || w_.charge <= 0)) {
        return 0;
    }
    double best = 0;
    int defense = 0;
    const bool byAttackButton = from.side == m_.me || opponent_ != Opponent::Classic;
    if (byAttackButton && DefenseOn(p, target, from.side, target.square, defense)) {
        const AttackOdds a = Odds(gs, from, target, defense, true);
        const double pull = Pull(from, target, defense);
        if (a.made || pull > 0) {
            const std::uint16_t cost =
                from.side == m_.me ? reach_.OursToNextTo(target.square, from.boat, from.square)
                                   : reach_.TheirsToNextTo(from.square, from.boat, target.square);
            if (cost == 0) {
                best = Discounted(std::max(a.made ? a.gain : 0.0, pull), before + 1);
            } else if (cost != kUnreachable && from.mobility > 0) {
                const double moves = static_cast<double>(cost) / from.mobility;
                best = Discounted(std::max(a.made ? a.gain : 0.0, pull),
                                  before + 1 + std::ceil(moves) + kShorterWay * moves);
            }
        }
    }
    const TerrainEffect* e = m_.Effect(p.terrain.at(target.square));
    // A group out of our reach where it stands must step down some time: we
    // close in all the same.
    if (from.side == m_.me && e != nullptr && e->known && !e->attackable && e->directAttackable) {
        const double pull = Pull(from, target, target.defense + e->directDefenseBonus);
        const std::uint16_t cost = reach_.OursToNextTo(target.square, from.boat, from.square);
        if (pull > 0 && cost != kUnreachable && (cost == 0 || from.mobility > 0)) {
            const double moves = cost == 0 ? 0.0 : static_cast<double>(cost) / from.mobility;
            best = Discounted(pull, before + 2 + std::ceil(moves) + kShorterWay * moves);
        }
    }
    if (from.side == m_.enemy && opponent_ != Opponent::Strong) {
        best = std::max(best, DirectThreat(p, gs, from, target, before));
    }
    if (from.side == m_.me && w_.ourDirectAttacks) {
        best = std::max(best, OurDirectThreat(p, gs, from, target, before));
    }
    return best;
}

double Evaluator::OurDirectThreat(const Position& p, const Groups& gs, const Group& from,
                                  const Group& target, int before) const {
    const TerrainEffect* e = m_.Effect(p.terrain.at(target.square));
    if (e == nullptr || !e->known || !e->directAttackable || from.mobility <= 0 ||
        (e->water && !from.boat)) {
        return 0;
    }
    const AttackOdds a = Odds(gs, from, target, target.defense + e->directDefenseBonus, true);
    const std::uint16_t nextTo = reach_.OursToNextTo(target.square, from.boat, from.square);
    const std::uint16_t cost =
        nextTo == kUnreachable ? kUnreachable : static_cast<std::uint16_t>(nextTo + e->moveCost);
    return MoveAndAttack(a, cost, from.mobility, before);
}

double Evaluator::MoveAndAttack(const AttackOdds& a, std::uint16_t cost, int mobility,
                                int before) const {
    if (!a.made || cost == kUnreachable || mobility <= 0) {
        return 0;
    }
    const double moves = static_cast<double>(cost) / mobility;
    const double actions = std::max(1.0, std::ceil(moves)) + kShorterWay * moves;
    return Discounted(a.gain, before + actions);
}

bool Evaluator::ClassicAttacks(const Position& p, const Group& from, const Group& target,
                               Sq square) const {
    const TerrainEffect* e = m_.Effect(p.terrain.at(square));
    return e != nullptr && e->known &&
           from.characterAttack >= target.characterDefense + e->directDefenseBonus + 8;
}

double Evaluator::DirectThreat(const Position& p, const Groups& gs, const Group& from,
                               const Group& target, int before) const {
    const TerrainEffect* e = m_.Effect(p.terrain.at(target.square));
    if (e == nullptr || !e->known || !e->directAttackable || from.mobility <= 0) {
        return 0;
    }
    int mobility = from.mobility;
    if (opponent_ == Opponent::Classic) {
        // It attacks only with a margin of eight over the characters'
        // defense and the terrain's, and counts only the characters'
        // mobility.
        if (!ClassicAttacks(p, from, target, target.square)) {
            return 0;
        }
        mobility = from.characterMobility;
    }
    const AttackOdds a = Odds(gs, from, target, target.defense + e->directDefenseBonus, false);
    return MoveAndAttack(a, reach_.TheirsInto(from.square, from.boat, target.square), mobility,
                         before);
}

bool Evaluator::ThreatenedAt(const Position& p, const Groups& gs, const Group& target,
                             Sq square) const {
    const std::uint8_t attackerSide = target.side == m_.me ? m_.enemy : m_.me;
    int defense = 0;
    if (!DefenseOn(p, target, attackerSide, square, defense)) {
        return false;
    }
    // The classic opponent runs its move into the square, by its own rule.
    const bool classic = attackerSide == m_.enemy && opponent_ == Opponent::Classic;
    const Neighbours& n = NeighboursOf(square);
    for (int k = 0; k < n.count; ++k) {
        const Group* g = gs.At(n.squares.at(static_cast<std::size_t>(k)));
        if (g == nullptr || g->side != attackerSide || g->characters == 0) {
            continue;
        }
        if (classic ? ClassicAttacks(p, *g, target, square)
                    : Odds(gs, *g, target, defense, true).made) {
            return true;
        }
    }
    return false;
}

// A walk over the squares the whole group reaches in one move: through
// empty squares and squares of boats and carts, into squares of its own
// side where it may join.
bool Evaluator::CanEscape(const Position& p, const Groups& gs, const Group& target) const {
    using Entry = std::pair<int, Sq>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    std::array<int, kSquareCount> cost;
    cost.fill(1 << 20);
    cost.at(target.square) = 0;
    frontier.push({0, target.square});
    while (!frontier.empty()) {
        const auto [c, s] = frontier.top();
        frontier.pop();
        if (c != cost.at(s)) {
            continue;
        }
        const Neighbours& n = NeighboursOf(s);
        for (int k = 0; k < n.count; ++k) {
            const Sq t = n.squares.at(static_cast<std::size_t>(k));
            if (!Passable(m_, p, target.side, target.boat, t)) {
                continue;
            }
            const int next = c + m_.effects.at(p.terrain.at(t)).moveCost;
            if (next > target.mobility || next >= cost.at(t)) {
                continue;
            }
            const Group* there = gs.At(t);
            if (there != nullptr && there->characters > 0) {
                if (there->side != target.side ||
                    there->characters + target.characters > kMaxCharacters) {
                    continue;
                }
                Group joined = Joined(*there, target);
                joined.square = t;
                if (!ThreatenedAt(p, gs, joined, t)) {
                    return true;
                }
                continue;  // joining ends the move
            }
            if (!ThreatenedAt(p, gs, target, t)) {
                return true;
            }
            cost.at(t) = next;
            frontier.push({next, t});
        }
    }
    return false;
}

// `g` with the strongest characters one other group of its side can bring
// in one move, as far as four characters go; nullopt when none can come.
std::optional<Group> Evaluator::Gathered(const Groups& gs, const Group& g) const {
    const int room = kMaxCharacters - g.characters;
    if (room <= 0) {
        return std::nullopt;
    }
    std::optional<Group> best;
    for (int k = 0; k < gs.count; ++k) {
        const Group& h = gs.list.at(static_cast<std::size_t>(k));
        const int apart = std::abs(ColumnOf(h.square) - ColumnOf(g.square)) +
                          std::abs(RowOf(h.square) - RowOf(g.square));
        // Every step costs at least one unit, so a far group is out of reach
        // without working out its way.
        if (h.side != g.side || h.square == g.square || h.characters == 0 || apart > h.mobility ||
            reach_.Between(h.side, h.boat, h.square, g.square) > h.mobility) {
            continue;
        }
        std::array<std::uint8_t, kRosterSize> chosen{};
        int n = 0;
        for (int i = 0; i < h.memberCount; ++i) {
            const std::uint8_t u = h.members.at(static_cast<std::size_t>(i));
            if (m_.units.at(u).side != 0) {
                chosen.at(static_cast<std::size_t>(n++)) = u;
            }
        }
        std::sort(chosen.begin(), chosen.begin() + n, [&](std::uint8_t a, std::uint8_t b) {
            return m_.units.at(a).attack > m_.units.at(b).attack;
        });
        Group j = g;
        for (int i = 0; i < std::min(n, room); ++i) {
            const UnitInfo& unit = m_.units.at(chosen.at(static_cast<std::size_t>(i)));
            j.attack += unit.attack;
            j.defense += unit.defense;
            j.mobility += unit.mobility;
            j.value += unit.value;
            ++j.characters;
            if (unit.value < j.weakest) {
                j.weakest = unit.value;
                j.weakestEntry = chosen.at(static_cast<std::size_t>(i));
            }
        }
        j.boat = g.boat || h.boat;
        if (!best || j.attack > best->attack) {
            best = j;
        }
    }
    return best;
}

// Threats count per target. The other side saves one target a turn: with
// the move theirs, only a target that cannot get away surely falls, and of
// the rest the second threat remains.
namespace {

// The best threat on one target, and the group that makes it.
struct Aim {
    double value = 0;
    int attacker = 0;
    bool sure = false;  // the target cannot get away
};

}  // namespace

// Threats count per target. The other side saves one target a turn: with
// the move theirs, only a target that cannot get away surely falls, and of
// the rest the second threat remains. A group of ours attacks once a turn,
// so beyond those it counts only once, with its best; a group of theirs
// counts against every group of ours it threatens, any of which it may
// take next.
double Evaluator::Pressure(const Position& p, const Groups& gs, std::uint8_t side,
                           std::uint8_t toMove) const {
    std::array<Group, kRosterSize> attackers{};
    std::array<int, kRosterSize> before{};
    std::array<int, kRosterSize> whose{};  // the group a gathered one is made around
    int count = 0;
    for (int i = 0; i < gs.count; ++i) {
        const Group& from = gs.list.at(static_cast<std::size_t>(i));
        if (from.side == side && from.characters > 0) {
            whose.at(static_cast<std::size_t>(count)) = count;
            attackers.at(static_cast<std::size_t>(count++)) = from;
        }
    }
    // A group counts also with the threat it would make once the best
    // characters within a move have joined it.
    const int own = count;
    for (int i = 0; i < own; ++i) {
        if (const auto gathered = Gathered(gs, attackers.at(static_cast<std::size_t>(i)))) {
            before.at(static_cast<std::size_t>(count)) = 1;
            whose.at(static_cast<std::size_t>(count)) = i;
            attackers.at(static_cast<std::size_t>(count++)) = *gathered;
        }
    }
    std::array<Aim, kRosterSize> aims{};
    int n = 0;
    for (int j = 0; j < gs.count; ++j) {
        const Group& target = gs.list.at(static_cast<std::size_t>(j));
        if (target.side == side || target.side == 0 || target.characters == 0) {
            continue;
        }
        Aim aim;
        double threats = 0;
        for (int i = 0; i < count; ++i) {
            const double threat = Threat(p, gs, attackers.at(static_cast<std::size_t>(i)), target,
                                         before.at(static_cast<std::size_t>(i)));
            threats += threat;
            if (threat > aim.value) {
                aim.value = threat;
                aim.attacker = whose.at(static_cast<std::size_t>(i));
            }
        }
        if (side == m_.me) {
            aim.value += w_.support * (threats - aim.value);
        }
        if (aim.value <= 0) {
            continue;
        }
        aim.sure = toMove != side && ThreatenedAt(p, gs, target, target.square) &&
                   !CanEscape(p, gs, target);
        aims.at(static_cast<std::size_t>(n++)) = aim;
    }
    std::sort(aims.begin(), aims.begin() + n,
              [](const Aim& a, const Aim& b) { return a.value > b.value; });
    std::array<bool, kRosterSize> counted{};
    const double again = opponent_ == Opponent::Classic ? kAgainStaying : kAgainRunning;
    double sure = 0;
    double first = 0;
    double second = 0;
    double rest = 0;
    for (int k = 0; k < n; ++k) {
        const Aim& aim = aims.at(static_cast<std::size_t>(k));
        bool& once = counted.at(static_cast<std::size_t>(aim.attacker));
        once = once && side == m_.me;
        if (aim.sure) {
            sure += aim.value;
        } else if (!aim.sure && first == 0) {
            first = aim.value;
        } else if (!aim.sure && second == 0) {
            second = aim.value;  // the same group may threaten two targets at once
        } else {
            rest += once ? again * aim.value : aim.value;
        }
        once = true;
    }
    if (toMove == side) {
        return w_.notYetDone * (sure + first + w_.otherThreats * (second + rest));
    }
    return w_.notYetDone * (sure + std::max(second, w_.tempo * first) + w_.otherThreats * rest);
}

double Evaluator::Evaluate(const Position& p, std::uint8_t toMove) const {
    return Evaluate(p, GroupsOf(m_, p), toMove);
}

// Whether the group can take any step at all from where it stands, over the
// terrain alone: a group that cannot is of no more use where it is.
bool Evaluator::CanStep(const Position& p, const Group& g) const {
    const Neighbours& n = NeighboursOf(g.square);
    for (int k = 0; k < n.count; ++k) {
        const Sq t = n.squares.at(static_cast<std::size_t>(k));
        if (Passable(m_, p, g.side, g.boat, t) &&
            m_.effects.at(p.terrain.at(t)).moveCost <= g.mobility) {
            return true;
        }
    }
    return false;
}

// Whether no enemy group can be reached from where the group stands, nor
// reach it: on an island without a boat it is out of the game, and a game
// with nobody left to fight out never ends.
bool Evaluator::CutOff(const Groups& gs, const Group& g) const {
    bool anyEnemy = false;
    for (int j = 0; j < gs.count; ++j) {
        const Group& e = gs.list.at(static_cast<std::size_t>(j));
        if (e.side != m_.enemy || e.characters == 0) {
            continue;
        }
        anyEnemy = true;
        if (reach_.OursToNextTo(e.square, g.boat, g.square) != kUnreachable ||
            reach_.TheirsToNextTo(e.square, e.boat, g.square) != kUnreachable) {
            return false;
        }
    }
    return anyEnemy;
}

double Evaluator::Stranded(const Position& p, const Groups& gs) const {
    double stranded = 0;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        if (g.side == m_.me && g.characters > 0 && (!CanStep(p, g) || CutOff(gs, g))) {
            stranded += w_.stranded * g.value;
        }
    }
    return stranded;
}

double Evaluator::Evaluate(const Position& p, const Groups& gs, std::uint8_t toMove) const {
    if (gs.characters.at(m_.me) == 0) {
        return -w_.win;
    }
    if (gs.characters.at(m_.enemy) == 0) {
        return w_.win;
    }
    const double material = gs.material.at(m_.me) - gs.material.at(m_.enemy) - Stranded(p, gs);
    return material + Pressure(p, gs, m_.me, toMove) - w_.fear * Pressure(p, gs, m_.enemy, toMove);
}

}  // namespace qm::strong
