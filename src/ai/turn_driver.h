#pragma once

#include <cstdint>
#include <vector>

#include "board_state/board_window.h"

namespace qm {

// The tick of tmrAI: on a computer-played side's turn it decides a move, or
// carries the plan in progress one click further.
void tmrAI_Timer(BoardWindow& w);

// Takes over a plan (path in direction codes) and presses Move.
void StartComputerMove(BoardWindow& w, std::uint8_t fromX, std::uint8_t fromY,
                       const std::vector<std::uint8_t>& path, std::uint8_t pathLength);

// One click or press of the plan; called by the tick only.
void ComputerStep(BoardWindow& w);

// Clicks square (x, y) the way a person does, showing the highlight over it.
void ClickSquare(BoardWindow& w, int x, int y);

// The box the computer ticks when it must give up a character.
std::uint8_t ChooseDeadAnimal(BoardWindow& w, std::uint8_t x, std::uint8_t y);

// A computer-played side to move with no plan under way decides on the next
// tick, with the strength chosen now.
void WakeComputer(BoardWindow& w);

// Forgets any plan in progress and what the strong opponent remembers of
// the game; a game being opened starts without either.
void DropComputerPlan(BoardWindow& w);

}  // namespace qm
