/*
 * Finds what one side's groups can do in a single turn: the attacks that clear a margin over the
 * defense, and the lone boats they can reach. RepliesOf tries each group with attack against its
 * neighbours first and then, if it has mobility, at the end of a walk, both appending to one list.
 * SeizuresOf uses the same walk search, Reached, and returns positions instead of attacks. Nothing
 * is kept between calls, and the groups passed in must belong to the position passed with them,
 * since terrain is read from one and units from the other.
 */
#include "ai/strong_replies.h"

#include <functional>
#include <queue>
#include <utility>

#include "ai/strong_odds.h"
#include "ai/strong_travel.h"

namespace qm::strong {
namespace {

// An attack has to beat the defense by more than this: against a defense of 6, an attack of 8 is
// dropped and one of 9 is kept.
constexpr int kWarningMargin = 2;
constexpr int kThresholdDivisor = 2;

bool OfTheOtherSide(const Group* g, std::uint8_t side) {
    return g != nullptr && g->characters > 0 && g->side != side;
}

// Half the surplus of attack over defense, rounded down: 9 against 6 gives 1, 12 against 6 gives
// 3. The minimum keeps the result at 0 when the defense is higher. Callers test the margin first,
// so the smallest surplus they pass is 3 and the threshold at least 1.
int Threshold(int attack, int defense) {
    return (attack - std::min(attack, defense)) / kThresholdDivisor;
}

// The group stays where it is, so its attack is taken as it stands and only the target's terrain
// changes the sum, through the defense bonus.
void AttacksByButton(const Model& m, const Position& p, const Groups& gs, const Group& from,
                     std::vector<Reply>& out) {
    const Neighbours& n = NeighboursOf(from.square);
    for (int k = 0; k < n.count; ++k) {
        const Group* target = gs.At(n.squares.at(static_cast<std::size_t>(k)));
        if (!OfTheOtherSide(target, from.side)) {
            continue;
        }
        const TerrainEffect* e = m.Effect(p.terrain.at(target->square));
        if (e == nullptr || !e->known || !e->attackable || e->burns) {
            continue;
        }
        const int defense = target->defense + e->defenseBonus;
        if (from.attack <= defense + kWarningMargin) {
            continue;
        }
        Reply r{from.square, target->square, false, Threshold(from.attack, defense), {}};
        AddRolls(m, p, from.square, target->square, OddsOfThreshold(r.threshold), r.outcomes);
        out.push_back(std::move(r));
    }
}

// The squares the whole group reaches in one move through free squares and
// squares of boats and carts alone, with the mobility left there.
std::vector<std::pair<Sq, int>> Reached(const Model& m, const Position& p, const Groups& gs,
                                        const Group& g) {
    const Walker w = WalkerOf(g);
    const Gait& gait = m.gaits.at(w.gait);
    std::array<int, kSquareCount> left;
    // Unreached squares hold -1 rather than 0, so that arriving with exactly nothing left still
    // counts as getting there.
    left.fill(-1);
    using Entry = std::pair<int, Sq>;  // mobility left, square: most left first
    std::priority_queue<Entry> frontier;
    left.at(g.square) = g.mobility;
    frontier.push({g.mobility, g.square});
    std::vector<std::pair<Sq, int>> reached;
    while (!frontier.empty()) {
        const auto [l, s] = frontier.top();
        frontier.pop();
        // A square bettered after it was queued is in the queue twice. The older entry no longer
        // matches and is skipped, so each square is reported once.
        if (l != left.at(s)) {
            continue;
        }
        // The group's own square comes out first, with its full mobility, which lets a move attack
        // a neighbour without walking anywhere before.
        reached.push_back({s, l});
        const Neighbours& n = NeighboursOf(s);
        for (int k = 0; k < n.count; ++k) {
            const Sq t = n.squares.at(static_cast<std::size_t>(k));
            const Group* there = gs.At(t);
            const std::uint8_t terrain = p.terrain.at(t);
            // Characters of either side block the way, friends included, while a group without
            // characters does not.
            if ((there != nullptr && there->characters > 0) || !MayStand(m, w, terrain)) {
                continue;
            }
            const int next = l - gait.at(terrain);
            if (next >= 0 && next > left.at(t)) {
                left.at(t) = next;
                frontier.push({next, t});
            }
        }
    }
    return reached;
}

void AttacksByMove(const Model& m, const Position& p, const Groups& gs, const Group& from,
                   std::vector<Reply>& out) {
    const Gait& gait = m.gaits.at(WalkerOf(from).gait);
    std::vector<std::uint8_t> movers(from.members.begin(), from.members.begin() + from.memberCount);
    std::array<int, kSquareCount> best;  // index into out per target, -1 for none yet
    best.fill(-1);
    for (const auto& [at, left] : Reached(m, p, gs, from)) {
        // The bonus belongs to the square the attack is rolled from, not to the one where the
        // group began its turn.
        const TerrainEffect* down = m.Effect(p.terrain.at(at));
        int attack = from.attack + (down != nullptr ? down->attackDown : 0);
        // On its own square the group is what stands there, and adding it would count its attack
        // twice.
        if (at != from.square) {
            if (const Group* there = gs.At(at)) {
                attack += there->attack;  // boats and carts standing there
            }
        }
        const Neighbours& n = NeighboursOf(at);
        for (int k = 0; k < n.count; ++k) {
            const Group* target = gs.At(n.squares.at(static_cast<std::size_t>(k)));
            if (!OfTheOtherSide(target, from.side)) {
                continue;
            }
            const std::uint8_t terrain = p.terrain.at(target->square);
            const TerrainEffect* e = m.Effect(terrain);
            // The last step must be paid from the mobility left after the walk: with 2 left, a
            // target whose terrain costs 3 is out of reach. Water takes a boat of the group's own,
            // and terrain that burns is left out unless it is the abbey.
            if (e == nullptr || !e->known || !e->directAttackable || (e->water && !from.boat) ||
                (e->burns && terrain != kAbbey) || gait.at(terrain) > left) {
                continue;
            }
            const int defense = target->defense + e->directDefenseBonus;
            if (attack <= defense + kWarningMargin) {
                continue;
            }
            const int threshold = Threshold(attack, defense);
            int& slot = best.at(target->square);
            // One reply per target is enough: the square with the highest threshold wins, and on a
            // tie the one found first stays, which saves working out its outcomes again.
            if (slot >= 0 && out.at(static_cast<std::size_t>(slot)).threshold >= threshold) {
                continue;
            }
            Reply r{at, target->square, true, threshold, {}};
            AddMoveAndRoll(m, p, movers, from.side, at, target->square, OddsOfThreshold(threshold),
                           r.outcomes);
            // The better reply overwrites the old one in place, so the indices held in best for
            // other targets stay right.
            if (slot >= 0) {
                out.at(static_cast<std::size_t>(slot)) = std::move(r);
            } else {
                slot = static_cast<int>(out.size());
                out.push_back(std::move(r));
            }
        }
    }
}

}  // namespace

std::vector<Reply> RepliesOf(const Model& m, const Position& p, const Groups& gs,
                             std::uint8_t side) {
    std::vector<Reply> out;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        if (g.side != side || g.characters == 0 || g.attack == 0) {
            continue;
        }
        // A target next to the group can get two replies, one by button and one by move, since
        // best covers only the attacks by move.
        AttacksByButton(m, p, gs, g, out);
        if (g.mobility > 0) {
            AttacksByMove(m, p, gs, g, out);
        }
    }
    return out;
}

std::vector<Position> SeizuresOf(const Model& m, const Position& p, const Groups& gs,
                                 std::uint8_t side) {
    std::vector<Position> out;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        if (g.side != side || g.characters == 0 || g.mobility == 0) {
            continue;
        }
        for (const auto& reached : Reached(m, p, gs, g)) {
            const Group* lone = gs.At(reached.first);
            // The group's own square is among those reached and is no seizure, nor are carts
            // without a boat.
            if (reached.first == g.square || lone == nullptr || lone->characters > 0 ||
                !lone->boat) {
                continue;
            }
            // The boats come to the group rather than the group to them: the
            // walk there is no escape from what threatens it where it stands,
            // which a quiet answer does not allow it either.
            Position taken = p;
            // Everything on the square goes along, carts as well as boats. Each seizure starts
            // from a fresh copy of the position, so two of them never add up.
            for (int k = 0; k < lone->memberCount; ++k) {
                taken.at.at(lone->members.at(static_cast<std::size_t>(k))) = g.square;
            }
            out.push_back(taken);
        }
    }
    return out;
}

}  // namespace qm::strong
