/*
 * Turns help commands into page names and hands them to the help viewer port; only the
 * item-details page depends on the game, through its scenario id.
 */
#include "board/help_commands.h"

#include "scenarios/scenario_catalogue.h"

namespace qm {

void HelpManagement(BoardWindow& w, const std::string& page) {
    w.ports.help->ShowHelpPage(page);
}

std::string ItemDetailsPage(std::uint8_t scenarioId) {
    const ScenarioDefinition* s = FindScenario(scenarioId);
    // The null check covers an unknown scenario, whose prefix is then empty.
    return std::string(s != nullptr ? s->code : "") + kHelpItemDetailsSuffix;
}

void ItemDetails(BoardWindow& w) {
    HelpManagement(w, ItemDetailsPage(w.g.ScenarioId));
}

void mnuHelp_Click(BoardWindow& w) {
    HelpManagement(w, kHelpStartPage);
}

void mnuGetStarted_Click(BoardWindow& w) {
    HelpManagement(w, kHelpGettingStarted);
}

void mnuItemDetails_Click(BoardWindow& w) {
    ItemDetails(w);
}

void mnuSummaryTerrain_Click(BoardWindow& w) {
    HelpManagement(w, kHelpTerrainInfo);
}

}  // namespace qm
