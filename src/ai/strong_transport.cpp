/*
 * Takes off the board the groups without characters that the mover could get to in one move. Reach
 * is measured on the groups as given, so removing one leaves the test for the next unchanged.
 */
#include "ai/strong_transport.h"

namespace qm::strong {
namespace {

bool Reaches(const Travel& travel, const Groups& gs, std::uint8_t mover, Sq square) {
    for (int j = 0; j < gs.count; ++j) {
        const Group& g = gs.list.at(static_cast<std::size_t>(j));
        if (g.side == mover && g.characters > 0 && g.mobility > 0 &&
            travel.Cost(WalkerOf(g), g.square, square) <= g.mobility) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool WithoutLoneTransportWithin(const Travel& travel, const Position& p, const Groups& gs,
                                std::uint8_t mover, Position& out) {
    bool any = false;
    for (int i = 0; i < gs.count; ++i) {
        const Group& lone = gs.list.at(static_cast<std::size_t>(i));
        if (lone.characters > 0 || !Reaches(travel, gs, mover, lone.square)) {
            continue;
        }
        // Copied at the first find only: a second copy would bring back the members already killed
        // in `out`.
        if (!any) {
            out = p;
            any = true;
        }
        for (int k = 0; k < lone.memberCount; ++k) {
            KillEntry(out, lone.members.at(static_cast<std::size_t>(k)));
        }
    }
    return any;
}

}  // namespace qm::strong
