#include "rules/details_mode.h"

namespace qm {

void mnuPeopleDetails_Click(BoardWindow& w) {
    (void)w;
}
void cmdSquareDetails_Click(BoardWindow& w) {
    (void)w;
}
void cmdSeeTerDet_Click(BoardWindow& w, int index) {
    (void)w;
    (void)index;
}

}  // namespace qm
