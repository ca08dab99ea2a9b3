#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/board_view.h"
#include "net/game_mirror.h"

namespace qm::net {

// The longest text a control or cell carries over the network; the longest
// the game writes (a report, a terrain description) is far shorter.
constexpr std::size_t kMaxViewText = 8192;

struct CellChange {
    int x = 0, y = 0;
    Cell cell;
};

// What a board window shows: its view, and what its front end reads of the
// game beside it.
struct ShownBoard {
    BoardView view;
    GameMirror game;
};

// What changed in what the board window shows since the last update: only
// the parts named here change. `full` says every part is named.
struct ViewUpdate {
    bool full = false;
    std::optional<std::string> caption;
    std::vector<CellChange> cells;
    std::vector<std::pair<std::string, Control>> controls;  // by control name
    std::optional<std::array<std::uint8_t, kItemBoxes + 1>> boxEntries;
    std::optional<std::string> defaultButton;
    std::optional<std::string> focus;
    std::optional<int> focusRequests;
    std::optional<GameFacts> facts;
    std::vector<std::pair<int, UnitRecord>> units;  // changed roster entries
    std::optional<TerrainMap> terrain;
};

// The update that brings `seen` up to `now`; nothing seen yet gives the
// whole of it.
ViewUpdate DiffView(const ShownBoard* seen, const ShownBoard& now);
// Whether the update changes nothing.
bool Empty(const ViewUpdate& update);
// Applies an update; the controls it names are known ones (the decoder sees
// to that).
void ApplyView(const ViewUpdate& update, ShownBoard& shown);

nlohmann::json ViewToJson(const ViewUpdate& update);
// Strict: known control names only, every field of its type and range.
std::optional<ViewUpdate> ViewFromJson(const nlohmann::json& j);

// The control of that name ("cmdMove", "chkItems3", "lblTerrKey0"), or nullptr.
Control* ControlNamed(BoardView& v, const std::string& name);

}  // namespace qm::net
