#pragma once

#include <cstdint>
#include <optional>

namespace qm {

// One mode of the display's list. The platform keeps its own handle of the
// listed mode, since a change request is built from a listed mode.
struct DisplayMode {
    enum Field : unsigned { kWidth = 1, kHeight = 2, kDepth = 4, kRefresh = 8 };

    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshHz = 0;
    std::uint64_t platformHandle = 0;
    unsigned fields = 0;  // in a change request: the fields it sets

    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

enum class ModeChange { Changed, RestartNeeded, Failed };

class DisplaySettings {
  public:
    virtual ~DisplaySettings() = default;
    // Mode `number` of the display's list, nullopt past its end.
    virtual std::optional<DisplayMode> ListModes(std::uint16_t number) = 0;
    // The screen's current size in pixels; 0 when the query fails.
    virtual int CurrentWidth() = 0;
    virtual int CurrentHeight() = 0;
    // Switches for now, without storing the mode.
    virtual ModeChange TryChangeMode(const DisplayMode& request) = 0;
    // Makes a change permanent; false when it could not be stored.
    virtual bool StoreMode(const DisplayMode& request) = 0;
    virtual void RestartComputer() = 0;
};

}  // namespace qm
