#include "ai/strong_outcomes.h"

#include <algorithm>

namespace qm::strong {
namespace {

// A roll's three endings: `won` after a win (and less `casualty` when the
// second roll is the 3), `stays` after a tie, and less `casualty` after a loss.
void AddEndings(const Position& won, const Position& stays, std::uint8_t casualty,
                const RollOdds& odds, std::vector<Outcome>& out) {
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
        if (casualty != 0) {
            KillEntry(lost, casualty);
        }
        out.push_back({odds.lose, lost});
    }
}

// The classic opponent's direct attack from `at` on our group `target`.
void AddClassicAttack(const Model& m, const Position& p, const std::vector<std::uint8_t>& movers,
                      Sq at, const Group& target, std::vector<Outcome>& out) {
    const TerrainEffect* e = m.Effect(p.terrain.at(target.square));
    const TerrainEffect* down = m.Effect(p.terrain.at(at));
    int attack = down != nullptr ? down->attackDown : 0;
    std::uint8_t first = 0;  // the box it ticks when it must give up a character
    for (int u = 1; u <= kRosterSize; ++u) {
        if (p.at.at(static_cast<std::size_t>(u)) == at) {
            attack += m.units.at(static_cast<std::size_t>(u)).attack;
            first = first == 0 ? static_cast<std::uint8_t>(u) : first;
        }
    }
    const int defense =
        std::min(attack, target.defense + (e != nullptr ? e->directDefenseBonus : 0));
    const RollOdds odds = OddsOfThreshold((attack - defense) / 2);
    const bool entersAfterWin = !(m.enemy == 2 && p.terrain.at(target.square) == kAbbey);
    Position won = p;
    Kill(m, won, target.square);
    if (entersAfterWin) {
        for (std::uint8_t u : movers) {
            won.at.at(u) = target.square;
        }
    }
    AddEndings(won, p, first, odds, out);
}

// Our direct attack: the selection walks to the square before the target
// and rolls from there with everyone standing on it.
void AddDirectAttack(const Model& m, const Position& p, const StrongAction& a,
                     std::vector<Outcome>& out) {
    const Square before = DirectAttackFrom(a);
    const Sq at = SquareIndex(before.x, before.y);
    const Sq target = SquareIndex(a.target.x, a.target.y);
    Position walked = p;
    for (std::uint8_t u : a.selection) {
        walked.at.at(u) = at;
    }
    const Groups gs = GroupsOf(m, walked);
    const Group* attacker = gs.At(at);
    const std::uint8_t casualty = attacker != nullptr ? attacker->weakestEntry : 0;
    const RollOdds odds = OddsOfThreshold(a.forecast.threshold);
    Position won = walked;
    Kill(m, won, target);
    if (!(m.me == 2 && walked.terrain.at(target) == kAbbey)) {
        for (std::uint8_t u : a.selection) {
            won.at.at(u) = target;
        }
    }
    AddEndings(won, walked, casualty, odds, out);
}

}  // namespace

void AddRolls(const Model& m, const Position& p, Sq from, Sq target, const RollOdds& odds,
              std::vector<Outcome>& out) {
    const Groups gs = GroupsOf(m, p);
    const Group* attacker = gs.At(from);
    const std::uint8_t casualty = attacker != nullptr ? attacker->weakestEntry : 0;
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
                AddRolls(m, p, from, target, OddsOfThreshold(a.forecast.threshold), out);
            }
            break;
        }
        case StrongActionKind::DirectAttack:
            AddDirectAttack(m, p, a, out);
            break;
    }
    return out;
}

std::vector<Outcome> ClassicOutcomes(const Model& m, const Position& p, const ComputerMove& move) {
    std::vector<Outcome> out;
    const Sq from = SquareIndex(move.FromX, move.FromY);
    std::vector<std::uint8_t> movers;
    bool boat = false;
    for (int u = 1; u <= kRosterSize; ++u) {
        if (p.at.at(static_cast<std::size_t>(u)) == from) {
            movers.push_back(static_cast<std::uint8_t>(u));
            boat = boat || m.units.at(static_cast<std::size_t>(u)).boat;
        }
    }
    const Groups before = GroupsOf(m, p);
    Position walked = p;
    int x = move.FromX;
    int y = move.FromY;
    for (std::size_t k = 0; k < move.Path.size(); ++k) {
        const std::uint8_t d = move.Path[k];
        const int nx = x + (d == kEast ? 1 : d == kWest ? -1 : 0);
        const int ny = y + (d == kSouth ? 1 : d == kNorth ? -1 : 0);
        if (!IsBoardSquare(nx, ny)) {
            break;
        }
        const Sq next = SquareIndex(nx, ny);
        const TerrainEffect* e = m.Effect(walked.terrain.at(next));
        const Group* there = before.At(next);
        const bool enemy = there != nullptr && there->characters > 0 && there->side == m.me;
        if (e == nullptr || !e->known || (e->water && !boat) ||
            (m.enemy == 2 && walked.terrain.at(next) == kAbbey && !enemy)) {
            break;  // the step is refused and the rest of the path goes nowhere
        }
        if (enemy) {
            AddClassicAttack(m, walked, movers, SquareIndex(x, y), *there, out);
            return out;
        }
        for (std::uint8_t u : movers) {
            walked.at.at(u) = next;
        }
        x = nx;
        y = ny;
        if (there != nullptr && there->characters > 0) {
            break;  // joined its own side
        }
    }
    out.push_back({1, walked});
    return out;
}

}  // namespace qm::strong
