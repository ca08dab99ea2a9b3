#pragma once

#include <string>

#include "board_state/board_window.h"

namespace qm {

// Help commands of the board window; each opens one page of the help.
void mnuHelp_Click(BoardWindow& w);
void mnuGetStarted_Click(BoardWindow& w);
void mnuItemDetails_Click(BoardWindow& w);
void mnuSummaryTerrain_Click(BoardWindow& w);

// The item-details page of a scenario: its code and "details.htm".
std::string ItemDetailsPage(std::uint8_t scenarioId);

}  // namespace qm
