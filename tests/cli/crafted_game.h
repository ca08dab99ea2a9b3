#pragma once

// Full game files written for one case: a scenario's roster with only the
// named entries on the board, as a saved game of 55 + 3n lines.

#include <string>
#include <vector>

namespace qm::test {

struct Placement {
    int entry = 0;  // roster entry 1..24
    int x = 0, y = 0;
};

struct SpecialSquare {
    int x = 0, y = 0, code = 0;
};

struct CraftedGame {
    int scenario = 7;
    std::vector<Placement> units;  // every other entry is off the board
    int currentSide = 1;
    std::string player1 = "Hazel", player2 = "Rook";
    bool computer1 = false, computer2 = false;
    // Codes of special squares that differ from the set-up (a burned building).
    std::vector<SpecialSquare> changedTerrain;
};

// The scenario's saved squares in file order with their set-up codes.
std::vector<SpecialSquare> SpecialSquaresOf(int scenario);

// The game file's text, CR LF lines; the counts are those of the placed
// units of each side.
std::string CraftedGameFile(const CraftedGame& game);

}  // namespace qm::test
