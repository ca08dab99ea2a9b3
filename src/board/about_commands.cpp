/*
 * Opens the about window through the desktop port; without one, the menu entry stays enabled.
 */
#include "board/about_commands.h"

namespace qm {

void mnuAbout_Click(BoardWindow& w) {
    if (w.ports.desktop == nullptr) {
        return;
    }
    w.v.mnuAbout.enabled = false;
    w.ports.desktop->ShowAbout();
}

void AboutWindowClosed(BoardWindow& w) {
    w.v.mnuAbout.enabled = true;
}

}  // namespace qm
