/*
 * Rebuilds one square's text from the game state, so departed pieces leave nothing behind.
 */
#include "rules/square_text.h"

namespace qm {

void RedrawSquareText(BoardWindow& w, int x, int y) {
    ClearSquareText(w.v, x, y);
    for (std::uint8_t u : LocationOfPeople(w.g, x, y).entries) {
        AppendUnitCode(w.v, w.g, u);
    }
}

}  // namespace qm
