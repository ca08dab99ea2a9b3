/*
 * Writes everything a board window holds and shows as one JSON object. StateToJson fills it from
 * two sources: the game state w.g for units, terrain and rules, and the view w.v for cells,
 * captions and controls. Each helper builds one part from the state or view alone and changes
 * neither.
 */
#include "cli/state_json.h"

#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

using nlohmann::json;

json ColourJson(const Rgb& c) {
    return json::array({c.r, c.g, c.b});
}

// Menu entries carry a check mark where other controls carry a value, a position and a tab index,
// so `menu` decides which keys exist. A reader cannot expect "left" on a menu entry or "checked"
// on a button.
json ControlJson(const Control& c, bool menu) {
    json j = {{"caption", c.caption}, {"enabled", c.enabled}, {"visible", c.visible}};
    if (menu) {
        j["checked"] = c.checked;
    } else {
        j["value"] = c.value;
        j["left"] = c.left;
        j["top"] = c.top;
        j["tabIndex"] = c.tabIndex;
    }
    return j;
}

json UnitsJson(const GameState& g) {
    json units = json::array();
    // The roster counts from 1, while the JSON array counts from 0: unit 1 is at index 0. The "no"
    // key keeps the roster number with the unit.
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& r = g.Units[static_cast<std::size_t>(u)];
        units.push_back({{"no", u},
                         {"name", r.Name},
                         {"code", r.Code},
                         {"side", r.Side},
                         {"x", r.X},
                         {"y", r.Y},
                         {"mobility", r.Mobility},
                         {"attack", r.Attack},
                         {"defense", r.Defense},
                         {"special1", r.Special1},
                         {"special2", r.Special2}});
    }
    return units;
}

// Rows come first and both indexes drop by one, so square x 3, y 5 is found at [4][2].
json TerrainJson(const GameState& g) {
    json rows = json::array();
    for (int y = 1; y <= kBoardRows; ++y) {
        json row = json::array();
        for (int x = 1; x <= kBoardColumns; ++x) {
            row.push_back(g.TerrainAt(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

json RulesJson(const GameState& g) {
    json rules = json::array();
    // Every element is written, from 0 on, so the index in the JSON array is the index in
    // TerrainRules.
    for (const TerrainRule& r : g.TerrainRules) {
        rules.push_back({{"moveCost", r.MoveCost},
                         {"attackDownBonus", r.AttackDownBonus},
                         {"defenseBonus", r.DefenseBonus},
                         {"directAttack", r.DirectAttack},
                         {"needsBoat", r.NeedsBoat},
                         {"description", r.Description}});
    }
    return rules;
}

json KeyJson(const BoardView& v) {
    json keys = json::array();
    // Label k and button k belong to the same terrain, so they are joined in one entry. Terrain
    // codes start at 0, unlike rows, columns and units.
    for (int k = 0; k < kTerrainCount; ++k) {
        const Control& key = v.lblTerrKey[static_cast<std::size_t>(k)];
        const Control& button = v.cmdSeeTerDet[static_cast<std::size_t>(k)];
        keys.push_back({{"caption", key.caption},
                        {"visible", key.visible},
                        {"top", key.top},
                        {"buttonCaption", button.caption},
                        {"buttonVisible", button.visible},
                        {"buttonTop", button.top},
                        {"buttonEnabled", button.enabled}});
    }
    return keys;
}

// Laid out as TerrainJson does it, so the same pair of indexes finds a square's terrain and its
// look.
json CellsJson(const BoardView& v) {
    json rows = json::array();
    for (int y = 1; y <= kBoardRows; ++y) {
        json row = json::array();
        for (int x = 1; x <= kBoardColumns; ++x) {
            const Cell& c = v.cell(x, y);
            row.push_back({{"background", ColourJson(c.background)},
                           {"foreground", ColourJson(c.foreground)},
                           {"text", c.text}});
        }
        rows.push_back(row);
    }
    return rows;
}

json SpecialSquaresJson(const GameState& g) {
    json squares = json::array();
    // A scenario that is not in the catalogue gives an empty array rather than null, so readers
    // can loop over it without a check.
    if (const ScenarioDefinition* s = FindScenario(g.ScenarioId)) {
        for (const Square& sq : s->savedSquares) {
            squares.push_back(json::array({sq.x, sq.y}));
        }
    }
    return squares;
}

json ControlsJson(const BoardView& v) {
    json c;
    c["cmdMove"] = ControlJson(v.cmdMove, false);
    c["cmdAttack"] = ControlJson(v.cmdAttack, false);
    c["cmdDoneSel"] = ControlJson(v.cmdDoneSel, false);
    c["cmdSquareDetails"] = ControlJson(v.cmdSquareDetails, false);
    // Adds a key to the objects assigned just above, so it has to run after them; an assignment
    // made later would replace the whole object. The name serves both as the JSON key and as the
    // value compared with defaultButton.
    for (auto* name : {"cmdMove", "cmdAttack", "cmdDoneSel", "cmdSquareDetails"}) {
        c[name]["default"] = v.defaultButton == name;
    }
    json boxes = json::array();
    // Box numbers start at 1, so box k lands at index k - 1 and element 0 of chkItems is left out.
    for (int k = 1; k <= kItemBoxes; ++k) {
        boxes.push_back(ControlJson(v.chkItems[static_cast<std::size_t>(k)], false));
    }
    c["chkItems"] = boxes;
    // The tables hold pointers into `v`, so no control is copied; they are used up before the
    // function returns.
    const std::pair<const char*, const Control*> menus[] = {
        {"File", &v.File},
        {"New", &v.New},
        {"Open", &v.Open},
        {"mnuSave", &v.mnuSave},
        {"mnuSaveAs", &v.mnuSaveAs},
        {"mnuExit", &v.mnuExit},
        {"mnuPeopleDetails", &v.mnuPeopleDetails},
        {"mnuItemDetails", &v.mnuItemDetails},
        {"mnuSummaryTerrain", &v.mnuSummaryTerrain},
        {"mnuDefaultFilepath", &v.mnuDefaultFilepath},
        {"mnuSummary", &v.mnuSummary},
        {"mnuQMK", &v.mnuQMK},
        {"mnuTools", &v.mnuTools},
        {"mnuConvertFile", &v.mnuConvertFile},
        {"mnuAbout", &v.mnuAbout},
    };
    for (const auto& [name, control] : menus) {
        c[name] = ControlJson(*control, true);
    }
    const std::pair<const char*, const Control*> labels[] = {
        {"lblDetailMore", &v.lblDetailMore}, {"fraQuickDetails", &v.fraQuickDetails},
        {"lblSummary", &v.lblSummary},       {"lblTerrainDescription", &v.lblTerrainDescription},
        {"shpHighlight", &v.shpHighlight},   {"lblStatus", &v.lblStatus},
    };
    // Passing false gives these the value and position keys, though some of them are not labels.
    for (const auto& [name, control] : labels) {
        c[name] = ControlJson(*control, false);
    }
    // The timer keeps its interval in `value`, the field other controls use for their own setting.
    c["tmrAI"] = {{"enabled", v.tmrAI.enabled}, {"interval", v.tmrAI.value}};
    c["focus"] = v.focus;
    return c;
}

}  // namespace

// The scenario's code and titles fall back to empty strings when FindScenario returns null, so the
// keys exist for an unknown scenario too.
json StateToJson(const BoardWindow& w) {
    const GameState& g = w.g;
    const ScenarioDefinition* s = FindScenario(g.ScenarioId);
    // nlohmann::json sorts object keys by default, so the order of these assignments does not show
    // in the output.
    json j;
    j["scenario"] = g.ScenarioId;
    j["code"] = s != nullptr ? s->code : "";
    j["title"] = s != nullptr ? s->title : "";
    j["captionTitle"] = s != nullptr ? s->captionTitle : "";
    j["fortressName"] = g.FortressName;
    // Per-side arrays use elements 1 and 2. Only those are written, so side 1 is at index 0 and
    // side 2 at index 1, while "currentSide" keeps the game's own number.
    j["unitsOnBoard"] = json::array({g.UnitsOnBoard[1], g.UnitsOnBoard[2]});
    j["victoryText"] = json::array({g.VictoryText[1], g.VictoryText[2]});
    j["units"] = UnitsJson(g);
    j["terrain"] = TerrainJson(g);
    j["terrainRules"] = RulesJson(g);
    j["terrainKey"] = KeyJson(w.v);
    j["specialSquares"] = SpecialSquaresJson(g);
    j["cells"] = CellsJson(w.v);
    j["currentSide"] = g.CurrentSide;
    j["playerName"] = json::array({g.PlayerName[1], g.PlayerName[2]});
    j["computerPlays"] = json::array({g.ComputerPlays[1], g.ComputerPlays[2]});
    j["status"] = w.v.status();
    j["caption"] = w.v.caption;
    j["controls"] = ControlsJson(w.v);
    j["ended"] = w.ended;
    return j;
}

}  // namespace qm
