#include "rules/casualty_choice.h"

#include <algorithm>

#include "rules/attack_mode.h"
#include "rules/item_boxes.h"
#include "rules/square_text.h"
#include "rules/turn_flow.h"

namespace qm {
namespace {

constexpr int kDoneSelTab = 12;
constexpr int kMoveTab = 13;
constexpr int kAttackTab = 14;

// The boxes the choice stands for, first eleven in roster order: characters
// come first, so every character of a crowded square is among them.
std::vector<std::uint8_t> OfferedEntries(const GameState& g) {
    std::vector<std::uint8_t> entries = LocationOfPeople(g, g.AttackFromX, g.AttackFromY).entries;
    if (entries.size() > static_cast<std::size_t>(kItemBoxes)) {
        entries.resize(kItemBoxes);
    }
    return entries;
}

void FillBoxes(BoardWindow& w, const std::vector<std::uint8_t>& entries) {
    const int n = static_cast<int>(entries.size());
    for (int k = 1; k <= kItemBoxes; ++k) {
        Control& box = ItemBox(w, k);
        // Ticks left over from a move's selection must not count, and the
        // boxes of items that stayed behind on the move's start square are
        // no part of this choice.
        box.value = 0;
        if (k > n) {
            box.visible = false;
            continue;
        }
        const std::uint8_t entry = entries.at(static_cast<std::size_t>(k - 1));
        const UnitRecord& unit = w.g.Units.at(entry);
        w.v.chkItemsEntry.at(static_cast<std::size_t>(k)) = entry;
        box.visible = true;
        box.enabled = unit.IsCharacter();
        box.caption = unit.Code;
        box.tabIndex = k;
    }
    ShowDoneSelecting(w);
    w.v.cmdDoneSel.tabIndex = n + 1;
}

// The single ticked box, 0 for none, -1 for more than one.
int TickedBox(BoardWindow& w) {
    int ticked = 0;
    for (int k = 1; k <= kItemBoxes && ItemBox(w, k).visible; ++k) {
        if (ItemBox(w, k).value != 1) {
            continue;
        }
        if (ticked != 0) {
            return -1;
        }
        ticked = k;
    }
    return ticked;
}

void Kill(BoardWindow& w, std::uint8_t entry) {
    UnitRecord& unit = w.g.Units.at(entry);
    const int x = unit.X;
    const int y = unit.Y;
    unit.X = 0;
    unit.Y = 0;
    RedrawSquareText(w, x, y);
}

void CloseBoxes(BoardWindow& w) {
    for (int k = 1; k <= kItemBoxes; ++k) {
        ItemBox(w, k).visible = false;
        ItemBox(w, k).tabIndex = k;
    }
    w.v.cmdDoneSel.tabIndex = kDoneSelTab;
    w.v.cmdMove.tabIndex = kMoveTab;
    w.v.cmdAttack.tabIndex = kAttackTab;
    w.v.cmdDoneSel.visible = false;
}

}  // namespace

bool OpenCasualtyChoice(BoardWindow& w) {
    GameState& g = w.g;
    const std::vector<std::uint8_t> entries = OfferedEntries(g);
    const bool anyCharacter = std::any_of(entries.begin(), entries.end(), [&](std::uint8_t u) {
        return g.Units.at(u).IsCharacter();
    });
    if (!anyCharacter) {
        return false;
    }
    g.MoveMode = false;
    g.AttackGuard = false;
    w.casualty.open = true;
    w.casualty.entries = entries;
    FillBoxes(w, entries);
    FocusItemBox(w, 1);
    SetStatus(w, kSelectCasualty);
    return true;
}

void ConfirmCasualty(BoardWindow& w) {
    GameState& g = w.g;
    const int box = TickedBox(w);
    if (box <= 0) {
        SetStatus(w, box < 0 ? "You can only select one item." : "You did not select anyone.");
        FocusItemBox(w, 1);
        return;
    }
    // The entry shown in the box dies, wherever it stands by now.
    if (static_cast<std::size_t>(box) <= w.casualty.entries.size()) {
        Kill(w, w.casualty.entries.at(static_cast<std::size_t>(box - 1)));
    }
    w.casualty = {};
    g.AttackMode = true;
    g.MoveMode = false;
    g.RestoreMoveCaption = true;
    cmdAttack_Click(w);
    ShowTurn(w, true);
    CloseBoxes(w);
    RecountUnits(w);
    g.StartChosen = false;
}

}  // namespace qm
