#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board_state/computer_strength.h"
#include "core/game_state.h"

namespace qm {

// One click or press of the strong opponent's plan, one per tick.
struct StrongStep {
    enum class Kind : std::uint8_t {
        ClickOrigin,      // squares are clicked with the highlight over them
        UntickBox,        // a box of the item choice
        ConfirmItems,     // "Done &Selecting" for the items that move
        ClickPath,        // the next square of the move
        DoneMoving,       // the Move button reading Done Moving
        ClickAttacker,    // the attacker's square in attack mode
        ClickTarget,      // the square attacked: the attack is decided
        ClickDirect,      // a move's last step, into the enemy: asks, then rolls
        TickCasualty,     // the box of the character given up
        ConfirmCasualty,  // "Done &Selecting" for it
    };
    Kind kind = Kind::ClickOrigin;
    Square square;
    int box = 0;
};

// The strong opponent's turn in progress; lives outside GameState and is
// never saved.
struct StrongOpponent {
    bool active = false;
    std::vector<StrongStep> steps;
    std::size_t next = 0;
    bool recovering = false;  // the board did not answer as planned: end the turn safely
    int recoverySteps = 0;
    std::uint8_t side = 0;  // whose turn the plan is for
    // Set for a side in computer-against-computer runs; the menu decides otherwise.
    std::array<std::optional<ComputerStrength>, 3> sideStrength{};
    std::array<int, 3> passes{};  // empty moves made, per side
    // Per side: its turns in a row in which no unit was lost, and the units
    // on the board when it last looked.
    std::array<int, 3> quietTurns{};
    std::array<int, 3> unitsSeen{};
    // Per side: its turns in a row at whose start the other side's pieces
    // stood where they stood the turn before, and where they stood.
    std::array<int, 3> stillTurns{};
    // The square of every roster entry of the other side ((0, 0) for the rest).
    using Placement = std::array<std::array<std::uint8_t, 2>, kRosterSize + 1>;
    std::array<Placement, 3> othersSeen{};
    bool warns = false;  // the plan's attack asks "Not Enough Attack Units"
    // Per side: the person at the screen said No to a direct attack, or to
    // an attack that cannot be won; it asks that no more in this game.
    std::array<bool, 3> directDeclined{};
    std::array<bool, 3> warningDeclined{};
    // Per side: the positions its last moves led to, newest last.
    std::array<std::vector<std::uint64_t>, 3> positionsMade;
};

}  // namespace qm
