#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_state/board_ports.h"
#include "board_state/computer_plan.h"
#include "board_state/strong_plan.h"
#include "core/board_view.h"
#include "core/game_state.h"

namespace qm {

// Enabled states and status saved while details mode is on.
struct DetailsSaved {
    bool move = true;
    bool attack = true;
    bool doneSel = true;
    std::string status;
};

// The casualty choice remembers the entries its boxes stand for.
struct CasualtyChoice {
    bool open = false;
    std::vector<std::uint8_t> entries;  // box k is entries[k - 1]
};

// The board window's logic: the game, its view model and the window's own
// state. Handlers are free functions on it, named after control and event.
struct BoardWindow {
    explicit BoardWindow(const BoardPorts& outside) : ports(outside) {}

    GameState g;
    BoardView v;
    BoardPorts ports;
    DetailsSaved detailsSaved;
    CasualtyChoice casualty;
    ComputerPlan plan;
    StrongOpponent strong;

    int handlerDepth = 0;         // > 0 while a handler runs
    bool tickPending = false;     // a tick arrived inside a handler
    bool ended = false;           // the program has ended: nothing runs any more
    bool closed = false;          // the window has closed (launcher or end)
    bool loaded = false;          // a load has finished: there is a game to save
    std::string lastSaveFailure;  // why the last save failed; "" after one that worked

    // Loaded from a new-game file and not saved since.
    bool newGameFile = false;
    // GamePath with its links resolved when the game was loaded or saved
    // under a new name. Saves go here and nowhere else, so that a link put
    // in the file's place while the game is open is replaced, not followed.
    std::string gameFile;

    // The side that a player at another machine holds in a hosted game, 0
    // for none; and whether the event that runs now is that player's.
    std::uint8_t remoteSide = 0;
    bool remoteInput = false;
};

// Thrown to end the program at once; caught at the event boundary.
struct ProgramEnded {};

// Ends the program now: marks the window ended and unwinds to the event
// boundary. Never returns.
[[noreturn]] void EndProgramNow(BoardWindow& w);

// A question has returned. When the program was ended from outside while
// it was open, the handler that asked must not go on: this unwinds it.
void StopIfEnded(const BoardWindow& w);

// Message box helper: no title means the program's title.
Answer Message(BoardWindow& w, const std::string& text, Buttons buttons = Buttons::OK,
               const std::string& title = "", Icon icon = Icon::None);

void SetStatus(BoardWindow& w, const std::string& text);

}  // namespace qm
