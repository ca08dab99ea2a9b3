#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/board_view.h"
#include "core/game_state.h"

namespace qm {

// One row of a roster table, as printed: empty cells are 0.
struct RosterRow {
    std::uint8_t no;
    const char* name;
    const char* code;
    std::uint8_t side, mobility, attack, defense;
    std::int16_t special1, special2;
    std::uint8_t x, y;
};
using RosterTable = std::array<RosterRow, kRosterSize>;

// Ten rows from the top; each row is six groups of three terrain digits.
using TerrainRows = std::array<const char*, kBoardRows>;

using BuildingSteps = void (*)(GameState&, BoardView&);

struct ScenarioDefinition {
    std::uint8_t id;
    const char* title;         // the launcher's list
    const char* code;          // first line of a game file
    const char* captionTitle;  // the board window's caption
    const RosterTable& roster;
    const TerrainRows& map;
    BuildingSteps buildings;
    std::uint8_t initialCount1, initialCount2;
    std::vector<Square> fortressSquares;  // terrain 7
    std::vector<Square> abbeySquares;     // terrain 8
    std::vector<Square> savedSquares;     // saved in the game file, in file order
};

// Building definitions shared by the scenarios.
void DefineFortress(GameState& g, BoardView& v, bool hideAbbeyKey);
void DefineAbbey(GameState& g, BoardView& v, bool hideDuskrockKey);
// A scenario's own building 7: a full row 7 and its name on key entry 7.
void DefineOwnFortress(GameState& g, BoardView& v, std::uint8_t defenseBonus,
                       const char* description, const char* name);

const ScenarioDefinition& AshenLantern();
const ScenarioDefinition& BeaconOfTides();
const ScenarioDefinition& Cinderfen();
const ScenarioDefinition& DawnOfSpears();
const ScenarioDefinition& ElderThornwood();
const ScenarioDefinition& Fenlight();
const ScenarioDefinition& Gorsehold();
const ScenarioDefinition& HollowExile();
const ScenarioDefinition& IsleOfJewels();
const ScenarioDefinition& JuniperCrag();
const ScenarioDefinition& KestrelNight();
const ScenarioDefinition& LarkUnbound();

}  // namespace qm
