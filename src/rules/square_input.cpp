#include "rules/square_input.h"

#include "rules/attack_mode.h"
#include "rules/casualty_choice.h"
#include "rules/details_mode.h"
#include "rules/move_mode.h"

namespace qm {
namespace {

// A look at a square never changes the square the move or attack regards
// as clicked.
void Inspect(BoardWindow& w) {
    ShowSquareDetails(w, w.g.ClickX, w.g.ClickY);
    w.g.ClickX = w.g.SavedClick.x;
    w.g.ClickY = w.g.SavedClick.y;
}

}  // namespace

void lbl_Click(BoardWindow& w, int column, int row) {
    if (!IsBoardSquare(column, row)) {
        return;
    }
    w.g.ClickX = static_cast<std::uint8_t>(column);
    w.g.ClickY = static_cast<std::uint8_t>(row);
    DispatchSquareClick(w);
}

void DispatchSquareClick(BoardWindow& w) {
    GameState& g = w.g;
    // The casualty must be named before the board plays on; a click that
    // switched attack mode off here would lose it.
    if (w.casualty.open) {
        if (g.DetailsMode) {
            Inspect(w);
        } else {
            g.ClickX = g.SavedClick.x;
            g.ClickY = g.SavedClick.y;
            SetStatus(w, kSelectCasualty);
        }
        return;
    }
    if (!g.AttackGuard) {
        g.AttackGuard = true;
        g.AttackMode = false;
    }
    if (g.DetailsMode) {
        Inspect(w);
        return;
    }
    if (g.MoveMode) {
        g.SavedClick = {g.ClickX, g.ClickY};
        MoveSquareClicked(w);
        return;
    }
    if (g.AttackMode) {
        g.SavedClick = {g.ClickX, g.ClickY};
        AttackResult ignored = AttackResult::Refused;
        AttackSquareClick(w, false, g.ClickX, g.ClickY, ignored);
    }
}

}  // namespace qm
