/*
 * Values a first step by the join that the same movers could make with their next move. The
 * constructor works out from the root position how strong a stack the other side can gather, and
 * that figure stays fixed for the object's life. Worth then takes the position after the first
 * step, gives up if the friend left behind can be beaten, and tries the friendly groups within
 * reach whose square would hold the joined stack. The best gain over the present value,
 * discounted, is the answer. Joined values are cached, so one object serves one root position
 * only.
 */
#include "ai/strong_gathering.h"

#include <algorithm>
#include <vector>

#include "ai/strong_plans.h"

namespace qm::strong {
namespace {

// The second move is the next turn's: the other side moves in between and
// may foil it, so it counts for half of what it brings.
constexpr double kNextMove = 0.5;

bool Winnable(int attack, int defense) {
    return KillChance(attack, defense) > 0;
}

}  // namespace

Gathering::Gathering(const Model& m, const Travel& travel, const Evaluator& ev,
                     const Position& root)
    : m_(m), travel_(travel), ev_(ev) {
    // Theirs may gather with the move they have before our second one: a
    // group and those that can join it at once, the strongest first.
    const Groups gs = GroupsOf(m, root);
    for (int j = 0; j < gs.count; ++j) {
        const Group& g = gs.list.at(static_cast<std::size_t>(j));
        if (g.side != m.enemy || g.characters == 0) {
            continue;
        }
        std::vector<const Group*> joiners;
        for (int i = 0; i < gs.count; ++i) {
            const Group& h = gs.list.at(static_cast<std::size_t>(i));
            // A joiner must reach the group's square within one move, since that is all they get
            // before our second move.
            if (i != j && h.side == m.enemy && h.characters > 0 && h.mobility > 0 &&
                travel.Cost(WalkerOf(h), h.square, g.square) <= h.mobility) {
                joiners.push_back(&h);
            }
        }
        std::sort(joiners.begin(), joiners.end(),
                  [](const Group* a, const Group* b) { return a->attack > b->attack; });
        int attack = g.attack;
        int characters = g.characters;
        // Groups join whole or not at all, and one too large is passed over, not the end of the
        // search: to a group of two, a joiner of three is refused, but a weaker one of two still
        // fits.
        for (const Group* h : joiners) {
            if (characters + h->characters <= kStack) {
                attack += h->attack;
                characters += h->characters;
            }
        }
        strongest_ = std::max(strongest_, attack);
    }
}

bool Gathering::Holds(const Position& p, Sq square, int defense) const {
    const std::uint8_t terrain = p.terrain.at(square);
    const TerrainEffect* e = m_.Effect(terrain);
    if (e == nullptr || !e->known) {
        return false;
    }
    // Two ways of attacking are tested in turn, with the Attack button and by running in, and the
    // stack must withstand both.
    if (e->attackable) {
        // A building that burns shelters them for one attack only.
        const TerrainEffect* left = e->burns ? m_.Effect(e->burnsTo) : e;
        const int bonus = left != nullptr ? left->defenseBonus : 0;
        if (Winnable(strongest_, defense + bonus)) {
            return false;
        }
    }
    if (e->directAttackable && !e->water) {
        int down = 0;
        const Neighbours& n = NeighboursOf(square);
        // They may run in from whichever neighbouring square helps them most, so the largest bonus
        // counts, whoever stands there now.
        for (int k = 0; k < n.count; ++k) {
            const TerrainEffect* from =
                m_.Effect(p.terrain.at(n.squares.at(static_cast<std::size_t>(k))));
            down = std::max(down, from != nullptr ? static_cast<int>(from->attackDown) : 0);
        }
        if (Winnable(strongest_ + down, defense + e->directDefenseBonus)) {
            return false;
        }
    }
    return true;
}

bool Gathering::Exposed(const Position& p, const Groups& gs, const Group& g) const {
    const std::uint8_t terrain = p.terrain.at(g.square);
    const TerrainEffect* e = m_.Effect(terrain);
    if (e == nullptr || !e->known) {
        return false;
    }
    // Running in costs this last step on top of the way to the neighbouring square: with a
    // mobility of 4, a way of 3 and a step of 2 they can still use the Attack button from there,
    // but not run in.
    const int stepIn = m_.gaits.at(0).at(terrain);
    const Neighbours& n = NeighboursOf(g.square);
    for (int j = 0; j < gs.count; ++j) {
        const Group& h = gs.list.at(static_cast<std::size_t>(j));
        if (h.side != m_.enemy || h.characters == 0 || h.attack == 0) {
            continue;
        }
        const Walker walker = WalkerOf(h);
        for (int k = 0; k < n.count; ++k) {
            const Sq l = n.squares.at(static_cast<std::size_t>(k));
            const Group* there = gs.At(l);
            // A square that another group with characters occupies is no place to attack from; the
            // attacker's own square is, and costs nothing.
            if (l != h.square && there != nullptr && there->characters > 0) {
                continue;
            }
            const std::uint16_t cost = l == h.square ? 0 : travel_.Cost(walker, h.square, l);
            if (cost == kNoWay || cost > h.mobility) {
                continue;
            }
            // With the Attack button from there, or by running in.
            if (e->attackable && !e->burns && Winnable(h.attack, g.defense + e->defenseBonus)) {
                return true;
            }
            const TerrainEffect* from = m_.Effect(p.terrain.at(l));
            const int down = from != nullptr ? from->attackDown : 0;
            if (e->directAttackable && !e->water && cost + stepIn <= h.mobility &&
                Winnable(h.attack + down, g.defense + e->directDefenseBonus)) {
                return true;
            }
        }
    }
    return false;
}

// The key holds the friends' square in its upper half and one bit for each mover's entry in the
// lower, so entries must stay below 32. The square the movers come from is left out on purpose:
// different first steps that end in the same join give the same position, and it is evaluated
// once.
double Gathering::Joined(const Position& after, const Group& movers, const Group& friends) const {
    std::uint64_t key = static_cast<std::uint64_t>(friends.square) << 32;
    for (int k = 0; k < movers.memberCount; ++k) {
        key |= std::uint64_t{1} << movers.members.at(static_cast<std::size_t>(k));
    }
    const auto found = joined_.find(key);
    if (found != joined_.end()) {
        return found->second;
    }
    Position p = after;
    for (int k = 0; k < movers.memberCount; ++k) {
        p.at.at(movers.members.at(static_cast<std::size_t>(k))) = friends.square;
    }
    // The join uses up our second move, so the other side is to act next.
    const double v = ev_.Evaluate(p, m_.enemy);
    joined_.emplace(key, v);
    return v;
}

double Gathering::Worth(const Position& after, Sq from, Sq to, double now) const {
    const Groups gs = GroupsOf(m_, after);
    const Group* movers = gs.At(to);
    if (movers == nullptr || movers->side != m_.me || movers->characters == 0 ||
        movers->mobility <= 0) {
        return 0;
    }
    const Group* left = gs.At(from);
    if (left != nullptr && left->side == m_.me && left->characters > 0 &&
        Exposed(after, gs, *left)) {
        return 0;
    }
    const Walker walker = WalkerOf(*movers);
    // Starting from 0 means that a join which lowers the value is simply not made, and the result
    // is never negative.
    double best = 0;
    for (int j = 0; j < gs.count; ++j) {
        const Group& friends = gs.list.at(static_cast<std::size_t>(j));
        if (friends.side != m_.me || friends.square == to || friends.characters == 0 ||
            friends.characters + movers->characters > kStack) {
            continue;
        }
        const Sq s = friends.square;
        // The cheap tests come first, because Joined may need a whole evaluation.
        if (!MayStand(m_, walker, after.terrain.at(s)) ||
            !Holds(after, s, friends.defense + movers->defense)) {
            continue;
        }
        const std::uint16_t cost = travel_.Cost(walker, to, s);
        if (cost == kNoWay || cost > movers->mobility) {
            continue;
        }
        // With `now` at 10 and a joined value of 16 the gain is 6, of which 3 is returned; `now`
        // must therefore come from the same evaluator, with the other side to move.
        best = std::max(best, Joined(after, *movers, friends) - now);
    }
    return kNextMove * best;
}

}  // namespace qm::strong
