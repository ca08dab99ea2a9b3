/*
 * Gives the board window its starting layout as plain data and puts terrain and units into its
 * cells. The constructor sets up controls and menus without needing a game; the drawing functions
 * then change only the cells. Colours and text take separate paths: PaintSquare overwrites a
 * square's colours from its terrain, while AppendUnitCode adds to the text already there.
 * DrawBoard runs both, over the whole board and then the whole roster.
 */
#include "core/board_view.h"

#include "core/board_captions.h"

namespace qm {
namespace {

// Fields without a parameter keep Control's defaults, so tab positions are set after the call.
Control Make(std::string caption, int left, int top, int width, int height, bool visible = true) {
    Control c;
    c.caption = std::move(caption);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.visible = visible;
    return c;
}

Control MenuEntry(std::string caption, bool visible = true) {
    Control c;
    c.caption = std::move(caption);
    c.visible = visible;
    return c;
}

}  // namespace

BoardView::BoardView() {
    for (int k = 0; k < kTerrainCount; ++k) {
        // Entries 7 and 8, past kForest, are built like the others but start hidden.
        const bool shown = k <= kForest;
        const auto look = LookOfTerrain(static_cast<std::uint8_t>(k));
        lblTerrKey[k] = Make(look.name, 13320, 120 + 360 * k, 1335, 255, shown);
        cmdSeeTerDet[k] = Make(kTerrainShutCaption, 14760, 120 + 360 * k, 255, 255, shown);
    }
    cmdSquareDetails = Make(kSquareDetailsCaption, 13320, 3360, 1695, 375);
    lblDetailMore = Make("Current Items:", 13200, 3840, 1815, 1335);
    fraCheckBoxes = Make("", 13200, 5400, 1935, 3255);
    // Slot 0 stays unused. Boxes fill two columns of five, then one below: box 7 has column 1, row
    // 1 and lands at 1080, 600; box 11 has column 2 and lands at 600, 2400.
    for (int k = 1; k <= kItemBoxes; ++k) {
        const int column = (k - 1) / 5;  // 0 left, 1 right, 2 the box below
        const int row = (k - 1) % 5;
        const int left = column == 2 ? 600 : (column == 0 ? 120 : 1080);
        const int top = column == 2 ? 2400 : 120 + 480 * row;
        chkItems[k] = Make("", left, top, 732, 312, false);
        chkItems[k].tabIndex = k;
    }
    cmdDoneSel = Make(kDoneSelectingCaption, 120, 2760, 1695, 375, false);
    // Continues the tab order after the item boxes, which take 1 to 11.
    cmdDoneSel.tabIndex = 12;
    cmdMove = Make(kMoveCaption, 13320, 9360, 1695, 375);
    cmdMove.tabIndex = 13;
    cmdAttack = Make(kAttackCaption, 13320, 8880, 1695, 375);
    cmdAttack.tabIndex = 14;
    lblStatus = Make("", 120, 9840, 8895, 495);
    // Wide enough for "Location: (18, 10)" at the board's font.
    fraQuickDetails = Make("Quick Info", 11520, 4800, kQuickInfoWidth, kQuickInfoHeight, false);
    // Positions here count from the frame, not the window; the label keeps 120 twips free at the
    // left, right and bottom.
    lblSummary = Make("", 120, 240, kQuickInfoWidth - 240, 855);
    // Opens over its own key label, whose name is its first line, and the
    // labels below it: beside the board, never over it, with the key's
    // buttons left free.
    lblTerrainDescription = Make("", 13200, 120, 1560, 2100, false);
    shpHighlight = Make("", 0, 0, kCellWidth, kCellHeight, false);
    // Runs from the first cell's corner to the last cell's far edge. Cells are 735 wide but 720
    // apart, so the last one's full width has to be added to its left edge.
    shpSideMarks =
        Make("", CellLeft(1), CellTop(1), CellLeft(kBoardColumns) + kCellWidth - CellLeft(1),
             CellTop(kBoardRows) + kCellHeight - CellTop(1));
    // The key's column has no room below its ninth entry; the line stands at
    // the foot of the window beside the status line and ends under the key.
    lblSideKey = Make("", 9240, 9840, 15135 - 9240, 495);
    tmrAI.enabled = false;
    tmrAI.value = 1000;  // interval in ms

    File = MenuEntry("&File");
    New = MenuEntry("&New...");
    Open = MenuEntry("&Open...");
    mnuSave = MenuEntry("&Save");
    mnuSaveAs = MenuEntry("Save &As...");
    mnuExit = MenuEntry("E&xit");
    mnuDetails = MenuEntry("&Details");
    mnuPeopleDetails = MenuEntry("&Details");
    mnuItemDetails = MenuEntry("&Item Details");
    mnuSummaryTerrain = MenuEntry("Summary &Terrain Details");
    mnuOptions = MenuEntry("&Options");
    mnuDefaultFilepath = MenuEntry("Default &Filepath");
    mnuSummary = MenuEntry("&Display Summary");
    mnuQMK = MenuEntry("Add and Remove the &QMK Filetype");
    mnuStrength = MenuEntry("Computer &Strength");
    mnuStrengthClassic = MenuEntry("&Classic");
    mnuStrengthStrong = MenuEntry("&Strong");
    mnuHost = MenuEntry("&Host This Game...", false);
    // Has to follow the MenuEntry assignment above, which replaces the whole control and would
    // drop the check mark.
    mnuStrengthStrong.checked = true;
    mnuTools = MenuEntry("&Tools");
    mnuConvertFile = MenuEntry("&Convert File", false);
    Help = MenuEntry("&Help");
    mnuHelp = MenuEntry("&Help");
    mnuGetStarted = MenuEntry("&Getting Started");
    mnuAbout = MenuEntry("&About");
}

// Resets colours only; the text of each cell stays.
void ClearBoardView(BoardView& v) {
    const auto plain = LookOfTerrain(kPlain);
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            v.cell(x, y).background = plain.background;
            v.cell(x, y).foreground = plain.text;
        }
    }
}

void PaintSquare(BoardView& v, const GameState& g, int x, int y) {
    if (!IsBoardSquare(x, y)) {
        return;
    }
    const auto look = LookOfTerrain(g.TerrainAt(x, y));
    v.cell(x, y).background = look.background;
    v.cell(x, y).foreground = look.text;
}

void ClearSquareText(BoardView& v, int x, int y) {
    if (!IsBoardSquare(x, y)) {
        return;
    }
    v.cell(x, y).text.clear();
}

void AppendUnitCode(BoardView& v, const GameState& g, int entry) {
    // at() throws for an entry outside the roster, while a unit whose square is off the board is
    // skipped below.
    const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(entry));
    if (!IsBoardSquare(unit.X, unit.Y)) {
        return;
    }
    // Units sharing a square are listed one after another, each as its three-character code and
    // two spaces, so two units make ten characters.
    v.cell(unit.X, unit.Y).text += unit.Code + "  ";
}

// Cell text is not emptied first: drawing over squares that still hold codes would list their
// units twice, so ClearSquareText has to come before a redraw.
void DrawBoard(BoardView& v, const GameState& g) {
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            PaintSquare(v, g, x, y);
        }
    }
    for (int u = 1; u <= kRosterSize; ++u) {
        AppendUnitCode(v, g, u);
    }
}

// Clears the map and the cell colours together, so the two agree; units and cell texts are left as
// they are.
void ClearBoard(GameState& g, BoardView& v) {
    g.Terrain.Clear();
    ClearBoardView(v);
}

}  // namespace qm
