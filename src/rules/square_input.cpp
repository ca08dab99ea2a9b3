#include "rules/square_input.h"

namespace qm {

void lbl_Click(BoardWindow& w, int column, int row) {
    (void)w;
    (void)column;
    (void)row;
}

void DispatchSquareClick(BoardWindow& w) {
    (void)w;
}

}  // namespace qm
