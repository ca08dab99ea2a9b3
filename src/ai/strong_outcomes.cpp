/*
 * Turns an action into the positions it can lead to, each with its chance. OutcomesOf settles
 * passes, moves and burnings as one certain outcome and sends rolls to AddRolls or AddMoveAndRoll.
 * Those two build the position after a win and the one where nobody has fallen, and AddEndings
 * splits them by the odds. The given position is never changed: each outcome holds its own copy.
 */
#include "ai/strong_outcomes.h"

#include <algorithm>

namespace qm::strong {
namespace {

// A roll's three endings: `won` after a win (and less `casualty` when the
// second roll is the 3), `stays` after a tie, and less `casualty` after a loss.
void AddEndings(const Position& won, const Position& stays, std::uint8_t casualty,
                const RollOdds& odds, std::vector<Outcome>& out) {
    // Endings without a chance are left out, and the rest add up to the odds given. With 0.4 to
    // win, 0.2 to tie and 0.4 to lose, the outcomes are 0.08 won with a casualty, 0.32 won
    // without, 0.2 tied and 0.4 lost.
    if (odds.win > 0) {
        if (casualty != 0) {
            Position wonAndLost = won;
            KillEntry(wonAndLost, casualty);
            out.push_back({odds.win * kCasualtyAfterWin, wonAndLost});
            out.push_back({odds.win * (1 - kCasualtyAfterWin), won});
        } else {
            out.push_back({odds.win, won});
        }
    }
    if (odds.tie > 0) {
        out.push_back({odds.tie, stays});
    }
    if (odds.lose > 0) {
        Position lost = stays;
        // Entry 0 means there is nobody to give up, so the position stays as it was.
        if (casualty != 0) {
            KillEntry(lost, casualty);
        }
        out.push_back({odds.lose, lost});
    }
}

}  // namespace

void AddMoveAndRoll(const Model& m, const Position& p, const std::vector<std::uint8_t>& movers,
                    std::uint8_t side, Sq at, Sq target, const RollOdds& odds,
                    std::vector<Outcome>& out) {
    Position walked = p;
    for (std::uint8_t u : movers) {
        walked.at.at(u) = at;
    }
    // Grouped after the walk, so the casualty is the weakest of everyone on the launch square,
    // which may be a character who was already there and is not moving.
    const Groups gs = GroupsOf(m, walked);
    const Group* attacker = gs.At(at);
    const std::uint8_t casualty = attacker != nullptr ? attacker->weakestEntry : 0;
    Position won = walked;
    // The target is emptied before the movers enter; the other way round they would be killed with
    // the defenders.
    Kill(m, won, target);
    // The darkpaw side never ends a step on the abbey, not even a winning one.
    if (!(side == 2 && walked.terrain.at(target) == kAbbey)) {
        for (std::uint8_t u : movers) {
            won.at.at(u) = target;
        }
    }
    AddEndings(won, walked, casualty, odds, out);
}

void AddRolls(const Model& m, const Position& p, Sq from, Sq target, const RollOdds& odds,
              std::vector<Outcome>& out) {
    const Groups gs = GroupsOf(m, p);
    const Group* attacker = gs.At(from);
    const std::uint8_t casualty = attacker != nullptr ? attacker->weakestEntry : 0;
    // Unlike a won move, a won attack leaves the attackers on their own square.
    Position won = p;
    Kill(m, won, target);
    AddEndings(won, p, casualty, odds, out);
}

std::vector<Outcome> OutcomesOf(const Model& m, const Position& p, const StrongAction& a) {
    std::vector<Outcome> out;
    const Sq from = SquareIndex(a.from.x, a.from.y);
    switch (a.kind) {
        case StrongActionKind::Pass:
            out.push_back({1, p});
            break;
        case StrongActionKind::Move: {
            Position moved = p;
            // The path must not be empty: its last square is where the whole selection lands.
            const Square to = a.path.back();
            for (std::uint8_t u : a.selection) {
                moved.at.at(u) = SquareIndex(to.x, to.y);
            }
            out.push_back({1, moved});
            break;
        }
        case StrongActionKind::Attack: {
            const Sq target = SquareIndex(a.target.x, a.target.y);
            if (a.forecast.verdict == AttackVerdict::Burns) {
                Position burned = p;
                Burn(m, burned, target);
                out.push_back({1, burned});
            } else {
                // An attack that asks is rolled as if agreed to; its lead of at most 2 gives a
                // threshold of 0 or 1, which cannot win.
                AddRolls(m, p, from, target, OddsOfThreshold(a.forecast.threshold), out);
            }
            break;
        }
        case StrongActionKind::DirectAttack: {
            const Square before = DirectAttackFrom(a);
            AddMoveAndRoll(m, p, a.selection, m.me, SquareIndex(before.x, before.y),
                           SquareIndex(a.target.x, a.target.y),
                           OddsOfThreshold(a.forecast.threshold), out);
            break;
        }
    }
    return out;
}

}  // namespace qm::strong
