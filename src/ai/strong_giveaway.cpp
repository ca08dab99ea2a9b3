/*
 * Checks each possible outcome of an action that leaves our characters in one group, and stops at
 * the first that gives the enemy a better attack than it had before.
 */
#include "ai/strong_giveaway.h"

#include <algorithm>

#include "ai/strong_odds.h"
#include "ai/strong_replies.h"

namespace qm::strong {
namespace {

// The other side's best chance of a kill next turn.
double BestChance(const Model& m, const Position& p) {
    double best = 0;
    for (const Reply& r : RepliesOf(m, p, GroupsOf(m, p), m.enemy)) {
        best = std::max(best, OddsOfThreshold(r.threshold).win);
    }
    return best;
}

bool AllInOneGroup(const Groups& gs, std::uint8_t side) {
    for (int k = 0; k < gs.count; ++k) {
        const Group& g = gs.list.at(static_cast<std::size_t>(k));
        if (g.side == side && g.characters > 0) {
            // The first group found settles it: if it holds fewer than the side's total, others
            // stand elsewhere.
            return g.characters == gs.characters.at(side);
        }
    }
    return false;
}

}  // namespace

bool StakesTheGame(const Model& m, const Position& before, const std::vector<Outcome>& outcomes) {
    double chance = -1;  // worked out only where it is needed
    for (const Outcome& o : outcomes) {
        const Groups gs = GroupsOf(m, o.position);
        if (o.probability <= 0 || !AllInOneGroup(gs, m.me)) {
            continue;
        }
        // The chance depends only on `before`, so one result serves every outcome.
        if (chance < 0) {
            chance = BestChance(m, before);
        }
        for (const Reply& r : RepliesOf(m, o.position, gs, m.enemy)) {
            const RollOdds odds = OddsOfThreshold(r.threshold);
            // At threshold 3 the odds are 0.4 to win and 0.4 to lose, which is enough unless
            // `before` already offered 0.4.
            if (odds.win > chance && odds.win >= odds.lose) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace qm::strong
