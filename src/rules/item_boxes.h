#pragma once

#include <string>
#include <vector>

#include "board_state/board_window.h"

namespace qm {

// The eleven check boxes chkItems(1..11) and their "Done &Selecting" button,
// shared by the choice of items to move and the casualty choice.

// The focus name of box k: "chkItems(k)".
std::string ItemBoxName(int box);

// One ticked, enabled box per entry, captioned with its code; the boxes
// after the last entry are left as they are. At most eleven entries show.
void ShowItemChoices(BoardWindow& w, const std::vector<std::uint8_t>& entries);

// Gives box k the keyboard focus; a box that cannot take it keeps none.
bool FocusItemBox(BoardWindow& w, int box);

// Shows "Done &Selecting", always enabled: a choice that waits for it must
// be confirmable whatever an earlier details mode left behind.
void ShowDoneSelecting(BoardWindow& w);

Control& ItemBox(BoardWindow& w, int box);

// A tick or untick of box k, by a person or by the computer: the box takes
// the value, which Done Selecting reads. Whether the box could be ticked
// is asked before, by the input of whoever ticks it.
void chkItems_Click(BoardWindow& w, int box, bool ticked);

}  // namespace qm
