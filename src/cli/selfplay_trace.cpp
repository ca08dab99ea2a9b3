/*
 * Turns a game state into text for a person to read. BoardPicture draws the whole board with a
 * legend of its occupied squares, and BoardChanges compares a snapshot taken before some event
 * with the state after it. Both only read the state, and they share the helpers for squares and
 * unit codes.
 */
#include "cli/selfplay_trace.h"

#include <sstream>

#include "rules/movement.h"

namespace qm::cli {
namespace {

// The position in the string is the terrain code, so code 0 shows as a dot. TerrainLetter checks
// codes against kTerrainCount only, so a new terrain needs its letter here.
constexpr char kTerrainLetters[] = ".M~=s%f#A";

char TerrainLetter(std::uint8_t code) {
    return code < kTerrainCount ? kTerrainLetters[code] : '?';
}

std::string At(Square s) {
    return "(" + std::to_string(s.x) + "," + std::to_string(s.y) + ")";
}

std::string Code(const UnitRecord& u) {
    std::string code = u.Code;
    while (!code.empty() && code.back() == ' ') {
        code.pop_back();
    }
    return code;
}

}  // namespace

std::string BoardPicture(const GameState& g) {
    // Grid and legend are filled in the same pass and joined at the end, so the legend lists
    // squares row by row as the grid does.
    std::ostringstream out;
    std::ostringstream legend;
    for (int y = 1; y <= kBoardRows; ++y) {
        for (int x = 1; x <= kBoardColumns; ++x) {
            const SquareOccupants here = LocationOfPeople(g, x, y);
            const char terrain = TerrainLetter(g.TerrainAt(x, y));
            if (here.count == 0) {
                // Four characters, as wide as an occupied square with a one-digit count, so the
                // columns line up.
                out << ' ' << terrain << "  ";
                continue;
            }
            const bool transport = here.count > here.living;
            char side = '+';
            if (here.living > 0) {
                side = g.Units.at(here.entries.front()).Side == 1 ? 'B' : 'D';
                // Shifts the letter to lower case: 'B' - 'A' + 'a' is 'b'. Two side 1 characters
                // with a boat on terrain 0 print as " b2.".
                side = transport ? static_cast<char>(side - 'A' + 'a') : side;
            }
            out << ' ' << side << int{here.living} << terrain;
            std::vector<std::uint8_t> entries = here.entries;
            const UnitSums sums = SumUnits(g, entries);
            legend << "  " << At({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)})
                   << ' ' << side << " M" << int{sums.Mobility} << " A" << int{sums.Attack} << " D"
                   << int{sums.Defense} << ':';
            for (std::uint8_t u : entries) {
                legend << ' ' << Code(g.Units.at(u));
            }
            legend << '\n';
        }
        out << '\n';
    }
    return out.str() + legend.str();
}

std::string BoardChanges(const GameSnapshot& before, const GameState& g) {
    std::ostringstream out;
    for (int u = 1; u <= kRosterSize; ++u) {
        const Square was = before.positions.at(static_cast<std::size_t>(u));
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        const Square now{unit.X, unit.Y};
        if (was == now) {
            continue;
        }
        // tellp() is 0 until something is written, so the first change gets no comma before it.
        out << (out.tellp() > 0 ? ", " : "") << Code(unit);
        // Column 0 means off the board, so the old square tells where the piece was killed.
        out << (now.x == 0 ? " killed on " + At(was) : " " + At(was) + "->" + At(now));
    }
    for (int y = 1; y <= kBoardRows; ++y) {
        for (int x = 1; x <= kBoardColumns; ++x) {
            if (before.terrain.at(x, y) != g.TerrainAt(x, y)) {
                out << (out.tellp() > 0 ? ", " : "") << "burned "
                    << At({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
            }
        }
    }
    return out.tellp() > 0 ? out.str() : "nothing changed";
}

}  // namespace qm::cli
