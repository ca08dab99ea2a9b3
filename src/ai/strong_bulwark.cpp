/*
 * Gathers a side's four best characters from wherever they stand into one imagined stack and
 * measures its attack against the other side's groups. A single group that keeps the margin low
 * enough settles the answer, so a side with no characters on the board holds nothing. The two
 * public tests share this reckoning and differ only in the margin they allow and in whether high
 * ground is added to the attack.
 */
#include "ai/strong_bulwark.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qm::strong {
namespace {

constexpr int kStack = 4;
constexpr int kNeverWins = 3;  // the largest margin the die never rewards

// The most a stack of `side` could attack with on open ground: its four
// strongest characters and the transport of its groups that adds the most.
int StrongestAttack(const Model& m, const Position& p, const Groups& gs, std::uint8_t side) {
    std::array<int, kStack> best{};
    int transport = 0;
    for (std::size_t u = 1; u < p.at.size(); ++u) {
        const Sq s = p.at.at(u);
        if (s == 0) {
            continue;
        }
        const UnitInfo& unit = m.units.at(u);
        if (unit.side == side) {
            int a = unit.attack;
            // Keeps the four highest in falling order: a 4 offered to {5, 3, 2, 0} takes the place
            // of the 3, which moves down in turn and leaves {5, 4, 3, 2}.
            for (int& b : best) {
                if (a > b) {
                    std::swap(a, b);
                }
            }
        } else if (unit.side == 0) {
            // A unit of side 0 counts for whoever holds the group on its square, and only the
            // largest such bonus is added.
            const Group* g = gs.At(s);
            if (g != nullptr && g->side == side) {
                transport = std::max<int>(transport, unit.attack);
            }
        }
    }
    int sum = transport;
    for (const int b : best) {
        sum += b;
    }
    return sum;
}

bool HoldsAgainst(const Groups& gs, std::uint8_t side, int attack, int margin) {
    for (int k = 0; k < gs.count; ++k) {
        const Group& g = gs.list.at(static_cast<std::size_t>(k));
        if (g.side == side && g.characters > 0 && attack - g.defense < margin) {
            return true;
        }
    }
    return false;
}

std::uint8_t Other(std::uint8_t side) {
    return side == 1 ? 2 : 1;
}

}  // namespace

int HighGroundBonus(const Model& m, const Position& p) {
    int down = 0;
    for (const std::uint8_t code : p.terrain) {
        if (const TerrainEffect* e = m.Effect(code); e != nullptr && e->known) {
            down = std::max<int>(down, e->attackDown);
        }
    }
    return down;
}

bool HoldsAgainstAll(const Model& m, const Position& p, const Groups& gs, std::uint8_t side,
                     int highGround) {
    // With 12 of attack, 2 of high ground and a defense of 11 the margin is 3, below 4, so the
    // group holds; a defense of 10 would not.
    return HoldsAgainst(gs, side, StrongestAttack(m, p, gs, Other(side)) + highGround,
                        kNeverWins + 1);
}

bool HoldsAgainstMost(const Model& m, const Position& p, const Groups& gs, std::uint8_t side,
                      int margin) {
    return HoldsAgainst(gs, side, StrongestAttack(m, p, gs, Other(side)), margin);
}

}  // namespace qm::strong
