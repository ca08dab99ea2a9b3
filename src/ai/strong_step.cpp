/*
 * Judges how one step of a group onto a neighbouring square would end, without changing the game.
 * CheckStep runs its tests in a fixed order and the first that settles the matter gives the
 * verdict. Only a square of the group's own side leads on to OwnSquare, which counts both groups
 * together against the limits.
 */
#include "ai/strong_step.h"

#include <algorithm>
#include <cstdlib>

#include "rules/movement.h"

namespace qm {
namespace {

constexpr int kMaxCharacters = 4;
constexpr int kMaxTransport = 7;

struct Counts {
    int characters = 0;
    int transport = 0;
};

void Add(const GameState& g, const std::vector<std::uint8_t>& entries, Counts& c) {
    for (std::uint8_t u : entries) {
        (g.Units.at(u).IsCharacter() ? c.characters : c.transport) += 1;
    }
}

// Three characters joining two make 5, over the limit of 4, so the step is refused; two joining
// two still fit.
StepVerdict OwnSquare(const GameState& g, const std::vector<std::uint8_t>& selection,
                      const SquareOccupants& there) {
    Counts c;
    Add(g, selection, c);
    Add(g, there.entries, c);
    if (c.characters > kMaxCharacters || c.transport > kMaxTransport) {
        return StepVerdict::Refused;
    }
    return StepVerdict::Joins;
}

}  // namespace

StepVerdict CheckStep(const GameState& g, const std::vector<std::uint8_t>& selection, Square from,
                      Square to, std::uint8_t cost, std::uint8_t budget) {
    const std::uint8_t terrain = g.TerrainAt(to.x, to.y);
    if (selection.empty() || std::abs(from.x - to.x) + std::abs(from.y - to.y) != 1 ||
        terrain >= kTerrainCount) {
        return StepVerdict::Refused;
    }
    // The darkpaw side never ends a step on the abbey, whatever the step gives.
    const bool abbeyForbids = AbbeyForbids(g, to);
    const SquareOccupants there = LocationOfPeople(g, to.x, to.y);
    // An empty abbey is settled before water and budget are looked at, so it is entered even when
    // the cost exceeds the budget.
    if (terrain == kAbbey && there.count == 0) {
        return abbeyForbids ? StepVerdict::Refused : StepVerdict::Enters;
    }
    const bool water = terrain == kOcean || terrain == kStream;
    // One boat carries the whole selection over water.
    const bool boat = std::any_of(selection.begin(), selection.end(),
                                  [&](std::uint8_t u) { return IsBoat(g.Units.at(u)); });
    if ((water && !boat) || budget < cost) {
        return StepVerdict::Refused;
    }
    if (there.living == 0) {
        return abbeyForbids ? StepVerdict::Refused : StepVerdict::Enters;
    }
    if (g.Units.at(there.entries.front()).Side == g.Units.at(selection.front()).Side) {
        return abbeyForbids ? StepVerdict::Refused : OwnSquare(g, selection, there);
    }
    // The abbey rule is not asked here: an attack on an occupied abbey is reported for either
    // side.
    return StepVerdict::Attacks;
}

}  // namespace qm
