#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "board_state/board_window.h"

namespace qm::net {

// The small facts of the game that a board window's front end reads beside
// its view: whose turn, the players, and the squares chosen for the move or
// attack under way (they wear a frame).
struct GameFacts {
    std::uint8_t scenario = 0;
    std::uint8_t currentSide = 0;
    std::array<std::string, 3> playerName;
    std::array<bool, 3> computerPlays{};
    bool startChosen = false;
    Square origin;
    bool attackMode = false, attackStarted = false, attackerChosen = false;
    Square attacker;
    Square attackFrom;
    bool casualtyOpen = false;
    friend bool operator==(const GameFacts&, const GameFacts&) = default;
};

// What of the game travels to the joining side besides the view: the
// facts, the roster and the terrain. All of it is on the board for both
// players to see; nothing of it is trusted back.
struct GameMirror {
    GameFacts facts;
    std::array<UnitRecord, kRosterSize + 1> units{};  // entries 1..24
    TerrainMap terrain;
    friend bool operator==(const GameMirror&, const GameMirror&) = default;
};

GameMirror MirrorOf(const BoardWindow& w);
// Puts the mirror into a board window that shows another machine's game,
// so that its front end reads it as it would read its own.
void ShowMirror(const GameMirror& m, BoardWindow& w);

nlohmann::json FactsToJson(const GameFacts& f);
std::optional<GameFacts> FactsFromJson(const nlohmann::json& j);
// One roster entry as [entry, name, code, side, x, y, mobility, attack,
// defense, special1, special2].
nlohmann::json UnitToJson(int entry, const UnitRecord& u);
std::optional<std::pair<int, UnitRecord>> UnitFromJson(const nlohmann::json& j);
// Rows 1..10 of columns 1..18.
nlohmann::json TerrainToJson(const TerrainMap& t);
std::optional<TerrainMap> TerrainFromJson(const nlohmann::json& j);

}  // namespace qm::net
