#pragma once

#include "core/ports/desktop.h"
#include "core/ports/dialogs.h"
#include "core/ports/file_type_registry.h"
#include "core/ports/game_hosting.h"
#include "core/ports/help_viewer.h"
#include "core/ports/platform.h"
#include "core/ports/program_control.h"
#include "core/ports/random_source.h"
#include "core/ports/settings_store.h"

namespace qm {

class FileSystem;

// A port that every board needs: made from a reference, so it is never
// missing. A test swaps one by assigning another object.
template <typename T>
class Port {
  public:
    // Not explicit: a braced list of objects reads as the board's ports.
    Port(T& port) : port_(&port) {}  // NOLINT(google-explicit-constructor)
    T* operator->() const { return port_; }
    T& operator*() const { return *port_; }

  private:
    T* port_;
};

// The outside world as the board window sees it. A board cannot be made
// without the ports it needs; only the desktop's extra windows are optional.
struct BoardPorts {
    Port<Dialogs> dialogs;
    Port<RandomSource> random;
    Port<SettingsStore> settings;
    Port<Platform> platform;
    Port<HelpViewer> help;
    Port<FileTypeRegistry> fileTypes;
    Port<ProgramControl> program;
    Port<FileSystem> files;          // the game files
    Desktop* desktop = nullptr;      // optional: a front end without extra windows leaves it unset
    GameHosting* hosting = nullptr;  // optional: a front end that hosts games over the network
};

}  // namespace qm
