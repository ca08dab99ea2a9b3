#pragma once

#include <string>
#include <vector>

#include "core/board_view.h"
#include "core/game_state.h"

namespace qm {

// Words for what stands on a square, for those who cannot read the codes:
// tooltips, the check boxes and assistive technology all say it alike.

// Who holds a square: the sides with pieces on it, and whether a boat or
// cart of no side stands there.
struct SquareHolders {
    bool brightpaw = false;
    bool darkpaw = false;
    bool nobody = false;
    bool Any() const { return brightpaw || darkpaw || nobody; }
    friend bool operator==(const SquareHolders&, const SquareHolders&) = default;
};

SquareHolders HoldersOf(const GameState& g, int x, int y);

// The legend's words for the mark of pieces that belong to nobody.
constexpr const char* kNoSideLegend = "boat or cart of no side";

// "brightpaw", "darkpaw"; "no side" for a transport piece.
std::string SideWord(std::uint8_t side);

// "Hazel, brightpaw character"; a boat or cart is named by its name alone.
std::string PieceName(const UnitRecord& unit);

// "Hazel: brightpaw character, mobility 3, attack 5, defense 5";
// "Boat: boat of no side, mobility 0, attack 0, defense 0".
std::string PieceDetails(const UnitRecord& unit);

// "(5, 3) Forest", the terrain named as the key names it.
std::string SquarePlace(const GameState& g, const BoardView& v, int x, int y);

// "(5, 3) Forest: Hazel, brightpaw character; Boat"; "(5, 3) Forest, empty".
std::string SquareName(const GameState& g, const BoardView& v, int x, int y);

// PieceDetails of every piece on the square, in roster order.
std::vector<std::string> SquarePieceDetails(const GameState& g, int x, int y);

}  // namespace qm
