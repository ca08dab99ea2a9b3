/*
 * Passes the menu click to the hosting port, if one is set.
 */
#include "board/hosting_command.h"

namespace qm {

void mnuHost_Click(BoardWindow& w) {
    if (w.ports.hosting != nullptr) {
        w.ports.hosting->HostThisGame();
    }
}

}  // namespace qm
