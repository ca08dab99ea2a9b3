/*
 * Answers the help menu commands by handing a page name to the help port.
 */
#include "rules/help_commands.h"

#include "scenarios/scenario_catalogue.h"

namespace qm {

std::string ItemDetailsPage(std::uint8_t scenarioId) {
    const ScenarioDefinition* scenario = FindScenario(scenarioId);
    // When FindScenario returns null for an id, the page is plain "details.htm" without a code in
    // front.
    return std::string(scenario != nullptr ? scenario->code : "") + "details.htm";
}

void mnuHelp_Click(BoardWindow& w) {
    w.ports.help->ShowHelpPage("");
}

void mnuGetStarted_Click(BoardWindow& w) {
    w.ports.help->ShowHelpPage("GettingStarted.htm");
}

void mnuItemDetails_Click(BoardWindow& w) {
    w.ports.help->ShowHelpPage(ItemDetailsPage(w.g.ScenarioId));
}

void mnuSummaryTerrain_Click(BoardWindow& w) {
    w.ports.help->ShowHelpPage("Terrain Info.htm");
}

}  // namespace qm
