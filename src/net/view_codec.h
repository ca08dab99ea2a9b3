#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/board_view.h"

namespace qm::net {

// The longest text a control or cell carries over the network; the longest
// the game writes (a report, a terrain description) is far shorter.
constexpr std::size_t kMaxViewText = 8192;

struct CellChange {
    int x = 0, y = 0;
    Cell cell;
};

// What changed in the board window's view since the last update: only the
// parts named here change. `full` says every part is named.
struct ViewUpdate {
    bool full = false;
    std::optional<std::string> caption;
    std::vector<CellChange> cells;
    std::vector<std::pair<std::string, Control>> controls;  // by control name
    std::optional<std::string> defaultButton;
    std::optional<std::string> focus;
    std::optional<std::uint8_t> currentSide;  // the side to move
};

// What the joining side last saw, to tell the changes from.
struct SentView {
    BoardView view;
    std::uint8_t currentSide = 0;
};

// The update that brings `seen` up to `now`; nothing seen yet gives the
// whole view.
ViewUpdate DiffView(const SentView* seen, const BoardView& now, std::uint8_t currentSide);
// Whether the update changes nothing.
bool Empty(const ViewUpdate& update);
// Applies an update; the controls it names are known ones (the decoder sees
// to that).
void ApplyView(const ViewUpdate& update, BoardView& v, std::uint8_t& currentSide);

nlohmann::json ViewToJson(const ViewUpdate& update);
// Strict: known control names only, every field of its type and range.
std::optional<ViewUpdate> ViewFromJson(const nlohmann::json& j);

// The control of that name ("cmdMove", "chkItems3", "lblTerrKey0"), or nullptr.
Control* ControlNamed(BoardView& v, const std::string& name);

}  // namespace qm::net
