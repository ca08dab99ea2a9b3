/*
 * Answers display queries from fields that a test sets, and records the modes that were tried or
 * stored, in order. Changing the mode leaves width and height as they are, whatever the answer.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ports/display_settings.h"

namespace qm::test {

// A display with a fixed list of modes and a scripted answer to a change.
class FakeDisplay : public DisplaySettings {
  public:
    std::optional<DisplayMode> ListModes(std::uint16_t number) override {
        // Counted before the range check: walking a list of 3 modes to its end makes 4 queries.
        ++modeQueries;
        // No number ends the list here, so a caller that loops until nullopt needs a bound of its
        // own.
        if (endless) {
            return DisplayMode{640, 480};
        }
        if (number >= modes.size()) {
            return std::nullopt;
        }
        return modes.at(number);
    }
    int CurrentWidth() override { return width; }
    int CurrentHeight() override { return height; }
    ModeChange TryChangeMode(const DisplayMode& request) override {
        tried.push_back(request);
        return changeAnswer;
    }
    bool StoreMode(const DisplayMode& request) override {
        stored.push_back(request);
        return storeWorks;
    }
    void RestartComputer() override { ++restarts; }

    std::vector<DisplayMode> modes;
    int width = 0;
    int height = 0;
    bool endless = false;  // answers every mode number
    ModeChange changeAnswer = ModeChange::Changed;
    bool storeWorks = true;

    int modeQueries = 0;
    std::vector<DisplayMode> tried;
    std::vector<DisplayMode> stored;
    int restarts = 0;
};

}  // namespace qm::test
