#include "rules/quick_info.h"

#include <string>

namespace qm {

int QuickInfoLeft(int x) {
    return x <= 16 ? 720 * x + 130 : 720 * x - 2180;
}

int QuickInfoTop(int y) {
    return y <= 9 ? 960 * y + 130 : 960 * y - 2060;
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
