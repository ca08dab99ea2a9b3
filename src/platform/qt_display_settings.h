#pragma once

#include "core/ports/display_settings.h"

namespace qm::platform {

// The screen as X11's RandR extension reports and changes it; on any other
// windowing system (Wayland, the offscreen platform) the one mode is the
// screen's current size and a change always fails, so the start-up goes
// on at the size it finds.
class QtDisplaySettings : public DisplaySettings {
  public:
    std::optional<DisplayMode> ListModes(std::uint16_t number) override;
    int CurrentWidth() override;
    int CurrentHeight() override;
    ModeChange TryChangeMode(const DisplayMode& request) override;
    // X11 keeps a change only until the session ends, and there is no
    // common place to make it lasting: nothing is stored.
    bool StoreMode(const DisplayMode& request) override;
    // A game never restarts the machine; X11 changes need no restart.
    void RestartComputer() override;
};

}  // namespace qm::platform
