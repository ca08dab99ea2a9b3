/*
 * Looks scenarios up by id or by code and copies a chosen one into the game state. All lookups go
 * through one table of pointers in id order, and SetUpScenario combines the definition found there
 * with the texts kept separately under the same id.
 */
#include "scenarios/scenario_catalogue.h"

#include <array>

#include "scenarios/scenario_texts.h"

namespace qm {
namespace {

using Catalogue = std::array<const ScenarioDefinition*, kScenarioCount>;

// The position in this list is the id less one, so entries must stay in id order: IsleOfJewels, id
// 9, sits at index 8. Raising kScenarioCount without adding an entry would leave a null pointer at
// the end.
const Catalogue& AllScenarios() {
    static const Catalogue kAll = {
        &AshenLantern(),   &BeaconOfTides(), &Cinderfen(),    &DawnOfSpears(),
        &ElderThornwood(), &Fenlight(),      &Gorsehold(),    &HollowExile(),
        &IsleOfJewels(),   &JuniperCrag(),   &KestrelNight(), &LarkUnbound(),
    };
    return kAll;
}

// Units are indexed by the number in the row, not by its position. Start squares are left to
// WriteStartSquares.
void WriteRoster(GameState& g, const RosterTable& roster) {
    for (const RosterRow& row : roster) {
        UnitRecord& unit = g.Units.at(row.no);
        unit.Name = row.name;
        unit.Code = PadCode(row.code);
        unit.Side = row.side;
        unit.Mobility = row.mobility;
        unit.Attack = row.attack;
        unit.Defense = row.defense;
        unit.Special1 = row.special1;
        unit.Special2 = row.special2;
    }
}

void WriteTerrain(GameState& g, const TerrainRows& map) {
    for (int y = 1; y <= kBoardRows; ++y) {
        const std::string_view row = map.at(static_cast<std::size_t>(y - 1));
        int x = 1;
        for (char digit : row) {
            // Spaces only separate the groups and must not advance x: in "272 222" the fourth
            // digit belongs to column 4.
            if (digit == ' ') {
                continue;
            }
            const auto code = static_cast<std::uint8_t>(digit - '0');
            // Plain squares are not written, so they keep what the state held before; this is why
            // the state must be cleared first.
            if (code != kPlain) {
                g.Terrain.at(x, y) = code;
            }
            ++x;
        }
    }
}

void WriteStartSquares(GameState& g, const RosterTable& roster) {
    for (const RosterRow& row : roster) {
        g.Units.at(row.no).X = row.x;
        g.Units.at(row.no).Y = row.y;
    }
}

}  // namespace

const ScenarioDefinition* FindScenario(std::uint8_t id) {
    if (id < 1 || id > kScenarioCount) {
        return nullptr;
    }
    return AllScenarios()[id - 1];
}

std::uint8_t ScenarioIdOfCode(std::string_view code) {
    for (const ScenarioDefinition* s : AllScenarios()) {
        // The whole code must match, including case, so "ioj" does not find "IOJ".
        if (code == s->code) {
            return s->id;
        }
    }
    return 0;
}

void SetUpScenario(GameState& g, BoardView& v, std::uint8_t id) {
    const ScenarioDefinition* s = FindScenario(id);
    // Leaving before the first write keeps the state untouched for an unknown id.
    if (s == nullptr) {
        return;
    }
    WriteRoster(g, s->roster);
    WriteTerrain(g, s->map);
    WriteStartSquares(g, s->roster);
    s->buildings(g, v);
    // The counts come from the definition and are not computed from the roster. Index 1 and 2 are
    // the side numbers.
    g.UnitsOnBoard[1] = s->initialCount1;
    g.UnitsOnBoard[2] = s->initialCount2;
    const ScenarioTexts& texts = TextsOfScenario(id);
    g.VictoryText[1] = texts.victory1;
    g.VictoryText[2] = texts.victory2;
}

}  // namespace qm
