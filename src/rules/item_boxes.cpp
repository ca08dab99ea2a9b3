/*
 * Fills and reads the item check boxes, which are numbered from 1 and reached through ItemBox,
 * whose at() throws on a number outside the array.
 */
#include "rules/item_boxes.h"

#include <algorithm>

namespace qm {

std::string ItemBoxName(int box) {
    return "chkItems(" + std::to_string(box) + ")";
}

Control& ItemBox(BoardWindow& w, int box) {
    return w.v.chkItems.at(static_cast<std::size_t>(box));
}

void chkItems_Click(BoardWindow& w, int box, bool ticked) {
    ItemBox(w, box).value = ticked ? 1 : 0;
}

void ShowItemChoices(BoardWindow& w, const std::vector<std::uint8_t>& entries) {
    const int shown = std::min<int>(static_cast<int>(entries.size()), kItemBoxes);
    for (int k = 1; k <= shown; ++k) {
        Control& box = ItemBox(w, k);
        box.visible = true;
        box.enabled = true;
        box.value = 1;
        // Box k stands for entry k - 1, so three entries fill boxes 1 to 3; chkItemsEntry keeps
        // which unit each one means.
        const std::uint8_t entry = entries.at(static_cast<std::size_t>(k - 1));
        box.caption = w.g.Units.at(entry).Code;
        w.v.chkItemsEntry.at(static_cast<std::size_t>(k)) = entry;
    }
}

bool FocusItemBox(BoardWindow& w, int box) {
    const Control& c = ItemBox(w, box);
    if (!c.visible || !c.enabled) {
        return false;
    }
    w.v.focus = ItemBoxName(box);
    // The counter rises even when the same box is focused again, which leaves the name unchanged.
    ++w.v.focusRequests;
    return true;
}

void ShowDoneSelecting(BoardWindow& w) {
    w.v.cmdDoneSel.visible = true;
    w.v.cmdDoneSel.enabled = true;
}

}  // namespace qm
