#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/terrain.h"

namespace qm {

// One control of the board window, as data. Positions are twips of the
// window's client area (or of the frame that holds the control).
struct Control {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    int value = 0;         // check boxes: 0 unticked, 1 ticked
    bool checked = false;  // menu entries: the check mark
    int left = 0, top = 0, width = 0, height = 0;
    int tabIndex = 0;
};

struct Cell {
    Rgb background{255, 255, 255};
    Rgb foreground{0, 0, 128};
    std::string text;
};

// Every control of the board window that the logic touches. The front ends
// render this and nothing else.
struct BoardView {
    BoardView();

    std::string caption = "Quillmark";                                      // the window's caption
    std::array<std::array<Cell, kBoardRows + 1>, kBoardColumns + 1> cells;  // [x][y], 1-based

    std::array<Control, kTerrainCount> lblTerrKey;
    std::array<Control, kTerrainCount> cmdSeeTerDet;
    Control cmdSquareDetails, lblDetailMore, fraCheckBoxes;
    std::array<Control, kItemBoxes + 1> chkItems;  // boxes 1..11
    // The roster entry each box stands for, 0 for none: the caption is only
    // a code, which several entries may share.
    std::array<std::uint8_t, kItemBoxes + 1> chkItemsEntry{};
    Control cmdDoneSel, cmdAttack, cmdMove;
    Control lblStatus, fraQuickDetails, lblSummary, lblTerrainDescription;
    Control shpHighlight;
    // Over the whole board: the mark of the side holding each square and the
    // frame of a chosen square; and the line under the key that explains the
    // marks.
    Control shpSideMarks, lblSideKey;
    Control tmrAI;  // enabled = the computer opponent's timer runs

    // Menus.
    Control File, New, Open, mnuSave, mnuSaveAs, mnuExit;
    Control mnuDetails, mnuPeopleDetails, mnuItemDetails, mnuSummaryTerrain;
    Control mnuOptions, mnuDefaultFilepath, mnuSummary, mnuQMK;
    Control mnuStrength, mnuStrengthClassic, mnuStrengthStrong;  // the computer's strength
    Control mnuHost;  // a game for a player at another machine; shown where a front end hosts
    Control mnuTools, mnuConvertFile;
    Control Help, mnuHelp, mnuGetStarted, mnuAbout;

    std::string defaultButton;  // control name, "" for none
    // Control name, "" for none; a member of a family carries its index in
    // parentheses: "chkItems(1)".."chkItems(11)".
    std::string focus;
    // Counts the focus requests: asking twice for the same control is two
    // requests, and a front end follows each one.
    int focusRequests = 0;

    Cell& cell(int x, int y) {
        return cells.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
    }
    const Cell& cell(int x, int y) const {
        return cells.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
    }
    const std::string& status() const { return lblStatus.caption; }
};

// Twip geometry of the board window: its client area, then the board.
constexpr int kClientWidth = 13200 + 1935 + 120;  // the widest controls and the board's margin
constexpr int kClientHeight = 9840 + 495 + 120;   // the status line and the margin
constexpr int CellLeft(int x) {
    return 120 + 720 * (x - 1);
}
constexpr int CellTop(int y) {
    return 120 + 960 * (y - 1);
}
constexpr int kCellWidth = 735;
constexpr int kCellHeight = 975;
constexpr int kQuickInfoWidth = 1815;
constexpr int kQuickInfoHeight = 1215;
constexpr int HighlightLeft(int x) {
    return 720 * x - 605;
}
constexpr int HighlightTop(int y) {
    return 960 * y - 855;
}

void ClearBoardView(BoardView& v);
void PaintSquare(BoardView& v, const GameState& g, int x, int y);
void ClearSquareText(BoardView& v, int x, int y);
void AppendUnitCode(BoardView& v, const GameState& g, int entry);
void DrawBoard(BoardView& v, const GameState& g);

// Empties the terrain map and resets every cell's look.
void ClearBoard(GameState& g, BoardView& v);

}  // namespace qm
