/*
 * Builds the prose by appending to the caller's text, looking up each title in the catalogue by
 * its id, counted from 1.
 */
#include "launcher/list_names.h"

#include "scenarios/scenario_catalogue.h"

namespace qm {

void ListNames(bool quoted, std::string& text) {
    const std::string quote = quoted ? "\"" : "";
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        if (id == kScenarioCount) {
            text += "and ";
        }
        text += quote + FindScenario(id)->title + quote;
        text += id == kScenarioCount ? " " : ", ";
    }
}

}  // namespace qm
