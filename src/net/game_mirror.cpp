/*
 * Carries the visible state of a game between machines. MirrorOf copies it out of a board window,
 * the ToJson functions turn its parts into JSON, the FromJson functions check and rebuild them,
 * and ShowMirror writes the result into the other window. Incoming JSON is treated strictly: one
 * wrong size, type or range makes the whole part come back empty, so no half-read value reaches
 * the caller. Each writer and its reader must agree on keys, positions and order.
 */
#include "net/game_mirror.h"

#include "net/strict_json.h"

namespace qm::net {
namespace {

// Limit handed to TextOf for both player names and unit names.
constexpr std::size_t kMaxName = 64;

json SquareJson(const Square& s) {
    return json::array({s.x, s.y});
}

// (0, 0) stands for no square.
std::optional<Square> SquareFrom(const json& j) {
    // The size is tested before j[0] and j[1] are touched, and the range check comes before the
    // narrowing to eight bits. Zero is allowed in either coordinate.
    if (!j.is_array() || j.size() != 2) {
        return std::nullopt;
    }
    const auto x = IntOf(j[0], 0, kBoardColumns);
    const auto y = IntOf(j[1], 0, kBoardRows);
    if (!x || !y) {
        return std::nullopt;
    }
    return Square{static_cast<std::uint8_t>(*x), static_cast<std::uint8_t>(*y)};
}

}  // namespace

// Copies values, so later changes to the window do not reach the mirror. A field added here also
// needs its line in ShowMirror, and a new fact needs a key in both JSON functions.
GameMirror MirrorOf(const BoardWindow& w) {
    const GameState& g = w.g;
    GameMirror m;
    GameFacts& f = m.facts;
    f.scenario = g.ScenarioId;
    f.currentSide = g.CurrentSide;
    f.playerName = g.PlayerName;
    f.computerPlays = g.ComputerPlays;
    f.startChosen = g.StartChosen;
    f.origin = {g.Move.OriginX, g.Move.OriginY};
    f.attackMode = g.AttackMode;
    f.attackStarted = g.AttackStarted;
    f.attackerChosen = g.Attack.AttackerChosen;
    f.attacker = {g.Attack.AttackerX, g.Attack.AttackerY};
    f.attackFrom = {g.AttackFromX, g.AttackFromY};
    f.casualtyOpen = w.casualty.open;
    m.units = g.Units;
    m.terrain = g.Terrain;
    return m;
}

// The reverse of MirrorOf, field for field. It overwrites only these fields and leaves the rest of
// the window as it was.
void ShowMirror(const GameMirror& m, BoardWindow& w) {
    GameState& g = w.g;
    const GameFacts& f = m.facts;
    g.ScenarioId = f.scenario;
    g.CurrentSide = f.currentSide;
    g.PlayerName = f.playerName;
    g.ComputerPlays = f.computerPlays;
    g.StartChosen = f.startChosen;
    g.Move.OriginX = f.origin.x;
    g.Move.OriginY = f.origin.y;
    g.AttackMode = f.attackMode;
    g.AttackStarted = f.attackStarted;
    g.Attack.AttackerChosen = f.attackerChosen;
    g.Attack.AttackerX = f.attacker.x;
    g.Attack.AttackerY = f.attacker.y;
    g.AttackFromX = f.attackFrom.x;
    g.AttackFromY = f.attackFrom.y;
    w.casualty.open = f.casualtyOpen;
    g.Units = m.units;
    g.Terrain = m.terrain;
}

// The list of key and value pairs becomes a JSON object. Names and computer flags are sent for
// sides 1 and 2 only; slot 0 of each array stays behind and is at its default after a round trip.
json FactsToJson(const GameFacts& f) {
    return {{"scenario", f.scenario},
            {"side", f.currentSide},
            {"names", json::array({f.playerName[1], f.playerName[2]})},
            {"computer", json::array({f.computerPlays[1], f.computerPlays[2]})},
            {"startChosen", f.startChosen},
            {"origin", SquareJson(f.origin)},
            {"attackMode", f.attackMode},
            {"attackStarted", f.attackStarted},
            {"attackerChosen", f.attackerChosen},
            {"attacker", SquareJson(f.attacker)},
            {"attackFrom", SquareJson(f.attackFrom)},
            {"casualtyOpen", f.casualtyOpen}};
}

std::optional<GameFacts> FactsFromJson(const json& j) {
    // The reads below go through this object without a test after each one; Complete() is asked
    // once, after the last of them.
    StrictObject o(j);
    GameFacts f;
    f.scenario = static_cast<std::uint8_t>(o.Int("scenario", 0, 255));
    f.currentSide = static_cast<std::uint8_t>(o.Int("side", 0, 2));
    const json& names = o.Array("names");
    const json& computer = o.Array("computer");
    f.startChosen = o.Bool("startChosen");
    const auto origin = SquareFrom(o.Array("origin"));
    f.attackMode = o.Bool("attackMode");
    f.attackStarted = o.Bool("attackStarted");
    f.attackerChosen = o.Bool("attackerChosen");
    const auto attacker = SquareFrom(o.Array("attacker"));
    const auto attackFrom = SquareFrom(o.Array("attackFrom"));
    f.casualtyOpen = o.Bool("casualtyOpen");
    // The order matters: both array sizes are tested before computer[0] and computer[1] are looked
    // at, and the loop below relies on names having two elements as well.
    if (!o.Complete() || names.size() != 2 || computer.size() != 2 || !origin || !attacker ||
        !attackFrom || !computer[0].is_boolean() || !computer[1].is_boolean()) {
        return std::nullopt;
    }
    for (std::size_t side = 1; side <= 2; ++side) {
        // Sides count from 1 but JSON positions from 0, so side 2 is read from position 1.
        auto name = TextOf(names[side - 1], kMaxName);
        if (!name) {
            return std::nullopt;
        }
        f.playerName[side] = std::move(*name);
        f.computerPlays[side] = computer[side - 1].get<bool>();
    }
    f.origin = *origin;
    f.attacker = *attacker;
    f.attackFrom = *attackFrom;
    return f;
}

// The positions are the format: UnitFromJson picks the values out by number, so a new or moved
// field means changing both functions and the length of 11.
json UnitToJson(int entry, const UnitRecord& u) {
    return json::array({entry, u.Name, u.Code, u.Side, u.X, u.Y, u.Mobility, u.Attack, u.Defense,
                        u.Special1, u.Special2});
}

// Returns the roster entry together with the unit, so the caller knows which slot it belongs to.
std::optional<std::pair<int, UnitRecord>> UnitFromJson(const json& j) {
    if (!j.is_array() || j.size() != 11) {
        return std::nullopt;
    }
    auto name = TextOf(j[1], kMaxName);
    auto code = TextOf(j[2], 8);
    struct Range {
        std::size_t at;
        std::int64_t low, high;
    };
    // Covers the nine numeric positions; 1 and 2 are the texts read above. Position 0 starts at 1
    // because the roster has no unit in slot 0, while side, x and y may be 0.
    const Range ranges[] = {{0, 1, kRosterSize}, {3, 0, 2},          {4, 0, kBoardColumns},
                            {5, 0, kBoardRows},  {6, 0, 255},        {7, 0, 255},
                            {8, 0, 255},         {9, -32768, 32767}, {10, -32768, 32767}};
    // Indexed by JSON position, so slots 1 and 2 stay unused.
    std::int64_t n[11] = {};
    for (const Range& r : ranges) {
        const auto value = IntOf(j[r.at], r.low, r.high);
        if (!value) {
            return std::nullopt;
        }
        n[r.at] = *value;
    }
    if (!name || !code) {
        return std::nullopt;
    }
    UnitRecord u;
    u.Name = std::move(*name);
    u.Code = std::move(*code);
    // These casts lose nothing, because the table has already held each value to the range of its
    // field.
    u.Side = static_cast<std::uint8_t>(n[3]);
    u.X = static_cast<std::uint8_t>(n[4]);
    u.Y = static_cast<std::uint8_t>(n[5]);
    u.Mobility = static_cast<std::uint8_t>(n[6]);
    u.Attack = static_cast<std::uint8_t>(n[7]);
    u.Defense = static_cast<std::uint8_t>(n[8]);
    u.Special1 = static_cast<std::int16_t>(n[9]);
    u.Special2 = static_cast<std::int16_t>(n[10]);
    return std::make_pair(static_cast<int>(n[0]), u);
}

// Row by row from the top index, with the 1-based map moved to 0-based JSON: the square x = 3, y =
// 2 lands at rows[1][2].
json TerrainToJson(const TerrainMap& t) {
    json rows = json::array();
    for (int y = 1; y <= kBoardRows; ++y) {
        json row = json::array();
        for (int x = 1; x <= kBoardColumns; ++x) {
            row.push_back(t.at(x, y));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The map must have exactly kBoardRows rows of kBoardColumns codes. The sizes are checked before
// indexing, and a single bad code rejects the whole map.
std::optional<TerrainMap> TerrainFromJson(const json& j) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(kBoardRows)) {
        return std::nullopt;
    }
    TerrainMap t;
    for (int y = 1; y <= kBoardRows; ++y) {
        const json& row = j[static_cast<std::size_t>(y - 1)];
        if (!row.is_array() || row.size() != static_cast<std::size_t>(kBoardColumns)) {
            return std::nullopt;
        }
        for (int x = 1; x <= kBoardColumns; ++x) {
            // Codes run from 0, so the highest one accepted is kTerrainCount - 1.
            const auto code = IntOf(row[static_cast<std::size_t>(x - 1)], 0, kTerrainCount - 1);
            if (!code) {
                return std::nullopt;
            }
            t.at(x, y) = static_cast<std::uint8_t>(*code);
        }
    }
    return t;
}

}  // namespace qm::net
