#include "rules/quick_info.h"

#include <string>

namespace qm {

// Beside the square and never over it, whatever the frame's size: right of
// it (left of it in the last two columns), below it (above it in the last row).
int QuickInfoLeft(int x) {
    return x <= 16 ? CellLeft(x) + kCellWidth : CellLeft(x) - kQuickInfoWidth;
}

int QuickInfoTop(int y) {
    return y <= 9 ? CellTop(y) + kCellHeight : CellTop(y) - kQuickInfoHeight;
}

void ShowQuickInfo(BoardWindow& w, int x, int y) {
    const UnitSums sums = SumUnits(w.g, LocationOfPeople(w.g, x, y).entries);
    w.v.lblSummary.caption = "Location: (" + std::to_string(x) + ", " + std::to_string(y) +
                             ")\nMobility: " + std::to_string(sums.Mobility) +
                             "\nAttack: " + std::to_string(sums.Attack) +
                             "\nDefense: " + std::to_string(sums.Defense);
    w.v.fraQuickDetails.left = QuickInfoLeft(x);
    w.v.fraQuickDetails.top = QuickInfoTop(y);
    w.v.fraQuickDetails.visible = true;
}

}  // namespace qm
