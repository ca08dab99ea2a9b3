#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board_state/board_window.h"
#include "core/game_state.h"

namespace qm {

// Result of trying one step of a move. Values are the ones the computer
// opponent and the transcripts know.
enum class StepResult : std::uint8_t {
    Accepted = 0,
    JoinedOwnUnits = 1,
    AttackWon = 2,
    Impossible = 3,
    NotEnoughMobility = 4,
    TooManyTransport = 5,
    TooManyCharacters = 6,
    WaterWithoutBoat = 7,
    AttackTied = 8,
    AttackLost = 9,
    AttackCanceled = 10,
};

// The status text of a result; "" for Accepted (the budget is shown instead).
const char* StepResultText(StepResult result);

// Results after which the group stands on the destination.
bool StepEnters(StepResult result);

enum class StartVerdict : std::uint8_t { Accepted, NoOneHere, TransportAlone, OpponentPieces };
StartVerdict StartSquareCheck(const GameState& g, int x, int y);
// The first square in roster order where CurrentSide may begin a move.
std::optional<Square> FirstStartSquare(const GameState& g);

enum class SelectionVerdict : std::uint8_t { Accepted, NoneSelected, BoatAlone, CartAlone };
SelectionVerdict SelectionCheck(const GameState& g, const std::vector<std::uint8_t>& selection);
const char* SelectionVerdictText(SelectionVerdict verdict);

bool IsBoat(const UnitRecord& unit);
bool IsCart(const UnitRecord& unit);

// Sum of Mobility over the selection, transport pieces included.
std::uint8_t MoveBudget(const GameState& g, const std::vector<std::uint8_t>& selection);

// Cost of a step into `destination` for this selection.
std::uint8_t StepCostFor(const GameState& g, const std::vector<std::uint8_t>& selection,
                         Square destination);

// Tries one step; changes nothing but through the direct attack it may start.
StepResult TryStep(BoardWindow& w, Square current, Square destination, std::uint8_t cost,
                   const std::vector<std::uint8_t>& selection, std::uint8_t budget);

// Moves the selected items onto `destination` and pays for the step.
void ApplyStep(GameState& g, Square destination, std::uint8_t cost);

// The darkpaw side never ends a step on the abbey.
bool AbbeyForbids(const GameState& g, Square destination);

// A fortress burned from a move harms nobody: its defenders still hold the
// square, and the group stays out rather than share it with them.
bool DefendersHoldOn(const GameState& g, StepResult result, Square destination);

}  // namespace qm
