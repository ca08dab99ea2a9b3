#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "board/board_input.h"
#include "board_state/board_window.h"
#include "ui/board_menus.h"
#include "ui/twips.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;

namespace qm::ui {

class BoardCursor;
class BoardDescriptions;
class BoardStyle;
class CellWidget;
class FittedLabel;
class HighlightWidget;
class SideKeyWidget;
class SideMarksWidget;
class StatusLabel;

// The way into the engine; tests may watch what the window sends. All of
// it is the person's input: the computer plays inside the timer's tick.
struct BoardInputs {
    std::function<InputResult(BoardWindow&, int, int)> clickSquare =
        [](BoardWindow& w, int x, int y) { return ClickSquareInput(w, x, y); };
    std::function<InputResult(BoardWindow&, std::string_view, int)> press =
        [](BoardWindow& w, std::string_view name, int index) {
            return PressControl(w, name, index);
        };
    std::function<InputResult(BoardWindow&, int, bool)> check =
        [](BoardWindow& w, int box, bool ticked) { return SetCheckBox(w, box, ticked); };
    std::function<InputResult(BoardWindow&)> tick = TimerTick;
    std::function<InputResult(BoardWindow&)> close = CloseWindow;
};

// The board window (frmGame) on the desktop. It draws the view model of
// the board window's logic and nothing else, and turns every click, key
// and tick into one input event of the engine.
class GameForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit GameForm(BoardWindow& w, BoardInputs inputs = {}, QWidget* parent = nullptr);
    ~GameForm() override;

    // Brings every widget in line with the view model.
    void Render();
    // Runs one input event, then shows its outcome: the new view, the
    // window closed, or the program ended.
    void Deliver(const std::function<InputResult()>& event);
    // Runs after every event, before its outcome shows: a hosted game
    // tells the other player what changed.
    std::function<void()> afterEvent;

    // The widgets behind control names, for the window's own tests.
    CellWidget* Cell(int x, int y) const;
    QWidget* Widget(std::string_view name, int index = 0) const;
    QAction* Action(std::string_view name) const;
    QMenu* Menu(std::string_view name) const;
    QTimer& AiTimer() { return tmrAI_; }
    QWidget* Canvas() const { return canvas_; }
    BoardCursor* Board() const { return board_; }

    const TwipScale& Scale() const { return scale_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void LayOut();
    bool WaitsForSquare() const;
    std::string_view DefaultButton() const;
    // Puts a control where the model has it; inFrame: inside its frame.
    void Place(QWidget* widget, const Control& c, bool inFrame = false) const;
    void BuildBoard();
    void BuildKey();
    void BuildPanel();
    void BuildMenus();
    void AddMenuEntries(QMenu* menu, const std::vector<MenuItemLayout>& entries);
    QPushButton* AddButton(QWidget* parent, const std::string& name, int index = 0);

    void RenderCells();
    void RenderControls();
    void RenderMenus();
    void RenderMenuEntries(const std::vector<MenuItemLayout>& entries, bool menuEnabled);
    void RenderTimer();
    void RenderFocus();
    void RenderTabOrder();
    void Press(const std::string& name, int index = 0);

    BoardWindow& w_;
    BoardInputs inputs_;
    QWidget* canvas_ = nullptr;
    std::array<std::array<CellWidget*, kBoardRows + 1>, kBoardColumns + 1> cells_{};
    std::array<FittedLabel*, kTerrainCount> keys_{};
    std::array<QPushButton*, kTerrainCount> keyButtons_{};
    std::array<QCheckBox*, kItemBoxes + 1> boxes_{};
    QPushButton *cmdSquareDetails_ = nullptr, *cmdDoneSel_ = nullptr, *cmdAttack_ = nullptr,
                *cmdMove_ = nullptr;
    FittedLabel *lblDetailMore_ = nullptr, *lblSummary_ = nullptr,
                *lblTerrainDescription_ = nullptr;
    QGroupBox *fraCheckBoxes_ = nullptr, *fraQuickDetails_ = nullptr;
    StatusLabel* lblStatus_ = nullptr;
    HighlightWidget* shpHighlight_ = nullptr;
    BoardCursor* board_ = nullptr;
    SideMarksWidget* shpSideMarks_ = nullptr;
    SideKeyWidget* lblSideKey_ = nullptr;
    std::unique_ptr<BoardDescriptions> words_;
    TwipScale scale_;
    std::unique_ptr<BoardStyle> boxStyle_;
    QTimer tmrAI_;
    std::map<std::string, QPushButton*, std::less<>> buttons_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    int focusRequestsShown_ = 0;
    std::string tabOrderShown_;
    bool closing_ = false;
};

}  // namespace qm::ui
