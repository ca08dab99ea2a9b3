#pragma once

#include <cstdint>
#include <string>

#include "board/board_window.h"

namespace qm {

// Pages of the help file that commands name. "" is the start page.
constexpr const char* kHelpStartPage = "";
constexpr const char* kHelpGettingStarted = "GettingStarted.htm";
constexpr const char* kHelpTerrainInfo = "Terrain Info.htm";
constexpr const char* kHelpManualFix = "Troubleshooting.htm#ManualFix";
constexpr const char* kHelpRemoveFileType = "Troubleshooting.htm#Remove";
constexpr const char* kHelpItemDetailsSuffix = "details.htm";

// Opens a page of the help file without waiting for the viewer.
void HelpManagement(BoardWindow& w, const std::string& page);

// The item-details page of a scenario: its code and "details.htm", or
// "details.htm" alone when the scenario is not one of the twelve.
std::string ItemDetailsPage(std::uint8_t scenarioId);
void ItemDetails(BoardWindow& w);

void mnuHelp_Click(BoardWindow& w);
void mnuGetStarted_Click(BoardWindow& w);
void mnuItemDetails_Click(BoardWindow& w);
void mnuSummaryTerrain_Click(BoardWindow& w);

}  // namespace qm
