#pragma once

#include <cstdint>

#include "ai/strong_search.h"
#include "board_state/board_window.h"

namespace qm {

// Whether this tick belongs to the strong opponent: its plan is under way,
// or the side to move is played at that strength.
bool StrongPlaysNow(const BoardWindow& w);

// The strong opponent's share of a tmrAI tick: the decision, which presses
// Move or Attack, or the next click of its plan. One action a tick, each
// square under the highlight, all through the handlers a person uses.
void StrongTimerTick(BoardWindow& w);

// How the strong opponent of CurrentSide decides now: whom it plays
// against, how long the board has been quiet, where it has been lately.
StrongOptions StrongOptionsFor(const BoardWindow& w);

// Takes over an action of CurrentSide and presses Move or Attack for it;
// the ticks that follow carry it out.
void StartStrongPlan(BoardWindow& w, const StrongAction& a);

// The box of the casualty choice the strong opponent ticks: its least
// valuable character, the first of equals; never a boat or cart. 0 when no
// box can be ticked.
int StrongCasualtyBox(BoardWindow& w);

// Forgets the plan in progress.
void DropStrongPlan(BoardWindow& w);

// Forgets the plan and all the strong opponent remembers of the game: its
// quiet turns, its passes and the positions it brought about. The strength
// chosen for each side stays.
void ForgetStrongGame(BoardWindow& w);

}  // namespace qm
