#pragma once

#include <array>
#include <string>
#include <vector>

#include "board_state/board_window.h"

namespace qm::ui {

class GameForm;

// Puts the game as it stands into words on the window's widgets: the
// tooltip, accessible name and description of every square and check box,
// and the status line's accessible name, whose change assistive technology
// hears of.
class BoardDescriptions {
  public:
    // Words the squares and boxes again only when what they are made of has
    // changed, which most events leave alone; touches only what changed.
    void Describe(GameForm& form, const BoardWindow& w);

  private:
    // What the words were made from.
    struct Source {
        std::array<UnitRecord, kRosterSize + 1> units;
        TerrainMap terrain;
        std::array<std::string, kTerrainCount> terrainNames;
        std::vector<Square> chosen;
        std::array<std::uint8_t, kItemBoxes + 1> boxEntries{};
        std::array<std::string, kItemBoxes + 1> boxCaptions;
        std::array<bool, kItemBoxes + 1> boxesShown{};
        friend bool operator==(const Source&, const Source&) = default;
    };
    static Source SourceOf(const BoardWindow& w);

    Source described_;
    bool once_ = false;
};

}  // namespace qm::ui
