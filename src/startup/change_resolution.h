#pragma once

#include "startup/startup_form.h"

namespace qm {

// Asks the display for 1024x768, built on mode 0 with only the size set,
// and tells the player how it went.
void ChangeResolution(StartupForm& f);

// The request: ChangeTemplate with width and height set, nothing else.
DisplayMode ResolutionRequest(const StartupForm& f);

}  // namespace qm
