#include "board/lifecycle.h"

namespace qm {

void LoadGame(BoardWindow& w) {
    (void)w;
}
bool SaveGame(BoardWindow& w) {
    (void)w;
    return false;
}
void CloseBoard(BoardWindow& w) {
    (void)w;
}
void mnuSave_Click(BoardWindow& w) {
    (void)w;
}
void mnuSaveAs_Click(BoardWindow& w) {
    (void)w;
}
void New_Click(BoardWindow& w) {
    (void)w;
}
void Open_Click(BoardWindow& w) {
    (void)w;
}
void mnuExit_Click(BoardWindow& w) {
    (void)w;
}
void mnuConvertFile_Click(BoardWindow& w) {
    (void)w;
}
void mnuDefaultFilepath_Click(BoardWindow& w) {
    (void)w;
}
void mnuSummary_Click(BoardWindow& w) {
    (void)w;
}

}  // namespace qm
