#include "rules/move_mode.h"

namespace qm {

void cmdMove_Click(BoardWindow& w) {
    (void)w;
}

void MoveSquareClicked(BoardWindow& w) {
    (void)w;
}

void cmdDoneSel_Click(BoardWindow& w) {
    (void)w;
}

}  // namespace qm
