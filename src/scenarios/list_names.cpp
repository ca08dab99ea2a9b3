/*
 * Joins the scenario titles in id order; FindScenario cannot return null here because the ids stay
 * within 1..kScenarioCount.
 */
#include "scenarios/list_names.h"

#include "scenarios/scenario_catalogue.h"

namespace qm {

std::string ListNames(bool quoted, std::string text) {
    const std::string quote = quoted ? "\"" : "";
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        const std::string title = quote + FindScenario(id)->title + quote;
        // With twelve scenarios, ids 1 to 11 end in a comma and id 12 gets "and" before it.
        text += id < kScenarioCount ? title + ", " : "and " + title + " ";
    }
    return text;
}

}  // namespace qm
