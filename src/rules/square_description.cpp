/*
 * Puts the board into words: SquareName gives one line with place, terrain and pieces,
 * SquarePieceDetails one line of figures for each piece, and HoldersOf tells which sides are
 * present. These three read the occupants through LocationOfPeople, and the two that give text
 * build it from the small naming helpers, without changing the game.
 */
#include "rules/square_description.h"

#include "rules/movement.h"

namespace qm {
namespace {

// What a piece is, without its side.
std::string KindWord(const UnitRecord& unit) {
    if (unit.IsCharacter()) {
        return "character";
    }
    if (IsBoat(unit)) {
        return "boat";
    }
    return IsCart(unit) ? "cart" : "transport piece";
}

std::string TerrainName(const GameState& g, const BoardView& v, int x, int y) {
    const std::uint8_t code = g.TerrainAt(x, y);
    // The captions are indexed by terrain code, so a code past the table is answered in words
    // before the lookup.
    if (code >= kTerrainCount) {
        return "unknown terrain";
    }
    return v.lblTerrKey.at(code).caption;
}

}  // namespace

SquareHolders HoldersOf(const GameState& g, int x, int y) {
    SquareHolders holders;
    for (std::uint8_t entry : LocationOfPeople(g, x, y).entries) {
        // Flags add up, so a brightpaw character with a cart sets both brightpaw and nobody. A
        // side above 1 counts as darkpaw here, while SideWord gives a side above 2 its number.
        switch (g.Units.at(entry).Side) {
            case 0:
                holders.nobody = true;
                break;
            case 1:
                holders.brightpaw = true;
                break;
            default:
                holders.darkpaw = true;
                break;
        }
    }
    return holders;
}

std::string SideWord(std::uint8_t side) {
    switch (side) {
        case 0:
            return "no side";
        case 1:
            return "brightpaw";
        case 2:
            return "darkpaw";
        default:
            return "side " + std::to_string(side);
    }
}

std::string PieceName(const UnitRecord& unit) {
    // A piece that is not a character goes by its name alone, without side or kind.
    if (!unit.IsCharacter()) {
        return unit.Name;
    }
    return unit.Name + ", " + SideWord(unit.Side) + " " + KindWord(unit);
}

std::string PieceDetails(const UnitRecord& unit) {
    const std::string what = unit.IsCharacter() ? SideWord(unit.Side) + " " + KindWord(unit)
                                                : KindWord(unit) + " of no side";
    return unit.Name + ": " + what + ", mobility " + std::to_string(unit.Mobility) + ", attack " +
           std::to_string(unit.Attack) + ", defense " + std::to_string(unit.Defense);
}

std::string SquarePlace(const GameState& g, const BoardView& v, int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + TerrainName(g, v, x, y);
}

std::string SquareName(const GameState& g, const BoardView& v, int x, int y) {
    const SquareOccupants here = LocationOfPeople(g, x, y);
    std::string name = SquarePlace(g, v, x, y);
    if (here.entries.empty()) {
        return name + ", empty";
    }
    // The first piece follows a colon and later ones a semicolon, as in ": Boat; Cart" after the
    // terrain.
    const char* separator = ": ";
    for (std::uint8_t entry : here.entries) {
        name += separator + PieceName(g.Units.at(entry));
        separator = "; ";
    }
    return name;
}

std::vector<std::string> SquarePieceDetails(const GameState& g, int x, int y) {
    std::vector<std::string> lines;
    for (std::uint8_t entry : LocationOfPeople(g, x, y).entries) {
        lines.push_back(PieceDetails(g.Units.at(entry)));
    }
    return lines;
}

}  // namespace qm
