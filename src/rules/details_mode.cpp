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
void mnuHelp_Click(BoardWindow& w) {
    (void)w;
}
void mnuGetStarted_Click(BoardWindow& w) {
    (void)w;
}
void mnuItemDetails_Click(BoardWindow& w) {
    (void)w;
}
void mnuSummaryTerrain_Click(BoardWindow& w) {
    (void)w;
}

}  // namespace qm
