#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm::cli {

// One page of the help file, written from the scenario data so that the
// help never disagrees with the game.
struct HelpPage {
    std::string fileName;
    std::string html;
};

// "ALdetails.htm" .. "LUBdetails.htm", then the overview "details.htm".
std::vector<HelpPage> ItemDetailsPages();

// A special ability code told in words; "" for 0.
std::string AbilityInWords(std::int16_t code);

std::string HtmlEscape(std::string_view text);

}  // namespace qm::cli
