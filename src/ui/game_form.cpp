/*
 * Shows the game held in w_ as a window and carries the person's input back to the logic. The
 * constructor builds the widgets and menus once; from then on square clicks, buttons, menu
 * choices, timer ticks and the closing of the window go through Deliver, which runs the logic,
 * then afterEvent, then Render. Render copies the view model w_.v onto the widgets and may be
 * repeated, since focus, tab order and timer are touched only on a change. Names such as cmdMove
 * link the logic's controls to the widgets, and scale_ turns the model's measures into pixels.
 */
#include "ui/game_form.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <charconv>
#include <vector>

#include "board_state/board_mode.h"
#include "platform/qt_text.h"
#include "ui/board_accessibility.h"
#include "ui/board_cursor.h"
#include "ui/board_descriptions.h"
#include "ui/board_menus.h"
#include "ui/board_style.h"
#include "ui/cell_widget.h"
#include "ui/fitted_label.h"
#include "ui/focus_button.h"
#include "ui/highlight_widget.h"
#include "ui/side_key_widget.h"
#include "ui/side_mark_painter.h"
#include "ui/side_marks_widget.h"
#include "ui/status_label.h"
#include "ui/twips.h"

namespace qm::ui {
namespace {

// In milliseconds, as QTimer counts. It holds until the model's tmrAI gives a positive interval,
// and again whenever it gives none.
constexpr int kDefaultTimerInterval = 1000;

void SetGeometry(QWidget* widget, const QRect& area) {
    // Render places the controls again after nearly every event, so an area that has not changed
    // is left alone.
    if (widget->geometry() != area) {
        widget->setGeometry(area);
    }
}

void Paint(QWidget* widget, const QColor& background, const QColor& text) {
    // Without auto-fill a child widget lets its parent show through, and the Window colour set
    // below would have no effect.
    widget->setAutoFillBackground(true);
    QPalette look = widget->palette();
    look.setColor(QPalette::Window, background);
    look.setColor(QPalette::WindowText, text);
    widget->setPalette(look);
}

FittedLabel* MakeLabel(QWidget* parent, const QColor& background, const QColor& text) {
    auto* label = new FittedLabel(parent);
    Paint(label, background, text);
    return label;
}

// Labels show line breaks however the logic wrote them.
QString PlainLines(const std::string& text) {
    QString lines = ToQ(text);
    // The pair goes first: taken singly, the '\r' of "a\r\nb" would become a second line break and
    // leave a blank line.
    lines.replace("\r\n", "\n");
    lines.replace('\r', '\n');
    return lines;
}

void ShowText(FittedLabel* label, const std::string& text) {
    label->ShowText(PlainLines(text));
}

// "chkItems(3)" or "chkItems3": the box's number; 0 for another name.
int BoxNumber(std::string_view name) {
    constexpr std::string_view kPrefix = "chkItems";
    if (name.substr(0, kPrefix.size()) != kPrefix) {
        return 0;
    }
    std::string_view digits = name.substr(kPrefix.size());
    if (digits.size() >= 2 && digits.front() == '(' && digits.back() == ')') {
        digits = digits.substr(1, digits.size() - 2);
    }
    int box = 0;
    // from_chars stops at the first character it cannot use, so the number must also reach the end
    // of the name: "chkItems3" gives 3, while "chkItems3x" and a bare "chkItems" give 0.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), box);
    const bool whole = ec == std::errc() && end == digits.data() + digits.size();
    return whole && box >= 1 && box <= kItemBoxes ? box : 0;
}

}  // namespace

GameForm::GameForm(BoardWindow& w, BoardInputs inputs, QWidget* parent)
    : QMainWindow(parent), w_(w), inputs_(std::move(inputs)), boxStyle_(new BoardStyle) {
    InstallBoardAccessibility();
    // Must exist before LayOut below, whose Render has it describe the widgets.
    words_ = std::make_unique<BoardDescriptions>();
    canvas_ = new QWidget(this);
    // The classic size is the smallest: the board's text is no smaller.
    canvas_->setMinimumSize(scale_.ClientSize());
    canvas_->installEventFilter(this);
    setCentralWidget(canvas_);
    // Later widgets lie above earlier ones: the highlight over the cells,
    // the terrain description and the Quick Info frame over both.
    BuildBoard();
    BuildKey();
    BuildPanel();
    BuildMenus();
    tmrAI_.setInterval(kDefaultTimerInterval);
    connect(&tmrAI_, &QTimer::timeout, this,
            [this] { Deliver([this] { return inputs_.tick(w_); }); });
    // Comes after all the Build steps, because it ends in Render, which uses every widget and
    // looks menus and actions up with at(): a name not yet entered would throw.
    LayOut();
    resize(minimumSizeHint());
    board_->setFocus(Qt::OtherFocusReason);
}

// The whole layout follows the canvas: one scale for every control and
// font, the client area centred in what is left over.
bool GameForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::Resize) {
        const TwipScale fitting = TwipScale::Fitting(canvas_->size());
        if (fitting != scale_) {
            scale_ = fitting;
            LayOut();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Carries a new scale to everything that depends on it. The cells get their places here, as Render
// fills them but does not place them; the other controls are placed by the Render at the end, from
// the model's measures and the scale just set.
void GameForm::LayOut() {
    QFont font = canvas_->font();
    font.setPixelSize(scale_.Pixels(kFontTwips));
    // The widgets on the canvas inherit this font, so setting it once resizes their text too.
    canvas_->setFont(font);
    // Pixels per twip times twips per classic pixel is the number of screen pixels to one classic
    // pixel, 2.0 on a board drawn at twice the classic size.
    boxStyle_->SetGrowth(scale_.pixelsPerTwip() * kTwipsPerPixel);
    for (QCheckBox* box : boxes_) {
        // Boxes are numbered from 1, so slot 0 stays empty. Qt does not notice that the style's
        // tick size has changed, hence the explicit calls.
        if (box != nullptr) {
            box->updateGeometry();
            box->update();
        }
    }
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            CellWidget* cell = Cell(x, y);
            cell->SetScale(scale_);
            SetGeometry(cell, scale_.Square(x, y));
        }
    }
    shpHighlight_->SetLineWidth(scale_.Pixels(kTwipsPerPixel));
    board_->SetScale(scale_);
    Render();
}

void GameForm::Place(QWidget* widget, const Control& c, bool inFrame) const {
    // A widget inside a frame is positioned from the frame's corner, not the canvas's, so inFrame
    // has to match the parent the widget was built with.
    SetGeometry(widget, inFrame ? scale_.InFrame(c) : scale_.Rect(c));
    widget->setVisible(c.visible);
    widget->setEnabled(c.enabled);
}

GameForm::~GameForm() = default;

void GameForm::BuildBoard() {
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            auto* cell = new CellWidget(canvas_);
            // board_ is not made until after this loop. The lambda reaches it through this when a
            // click comes, so it finds the finished cursor.
            cell->onClick = [this, x, y] {
                // A click takes the keyboard cursor along.
                board_->MoveTo(x, y);
                board_->setFocus(Qt::MouseFocusReason);
                Deliver([this, x, y] { return inputs_.clickSquare(w_, x, y); });
            };
            cells_.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y)) = cell;
        }
    }
    board_ = new BoardCursor(canvas_);
    board_->setAccessibleName("Board");
    board_->onClick = [this](int x, int y) {
        Deliver([this, x, y] { return inputs_.clickSquare(w_, x, y); });
    };
    // Moving the cursor is no event of the game: it is announced and does not go through Deliver.
    // Only Enter or Space reaches the logic.
    board_->onMove = [this](int x, int y) { AnnounceSquare(Cell(x, y)); };
    // Over the cursor: a square chosen from the keyboard has the cursor on
    // it, and its corners must still show.
    shpSideMarks_ = new SideMarksWidget(canvas_);
    shpHighlight_ = new HighlightWidget(canvas_);
}

void GameForm::BuildKey() {
    for (int k = 0; k < kTerrainCount; ++k) {
        // Terrain numbers count from 0, and the same number goes with each press of cmdSeeTerDet
        // to say which terrain is meant.
        const TerrainLook look = LookOfTerrain(static_cast<std::uint8_t>(k));
        const auto at = static_cast<std::size_t>(k);
        keys_.at(at) = MakeLabel(canvas_, ToColor(look.background), ToColor(look.text));
        keyButtons_.at(at) = AddButton(canvas_, "cmdSeeTerDet", k);
    }
    lblSideKey_ = new SideKeyWidget(canvas_);
}

void GameForm::BuildPanel() {
    cmdSquareDetails_ = AddButton(canvas_, "cmdSquareDetails");
    lblDetailMore_ = MakeLabel(canvas_, Qt::white, Qt::black);
    fraCheckBoxes_ = new QGroupBox(canvas_);
    for (int k = 1; k <= kItemBoxes; ++k) {
        auto* box = new QCheckBox(fraCheckBoxes_);
        // QWidget::setStyle does not take ownership. The boxes share one style, which boxStyle_
        // has to keep alive for as long as they use it.
        box->setStyle(boxStyle_.get());
        // QCheckBox sends clicked only for a person's action, not for setChecked, so the ticks
        // that RenderControls sets do not come back as input.
        connect(box, &QCheckBox::clicked, this, [this, k](bool ticked) {
            Deliver([this, k, ticked] { return inputs_.check(w_, k, ticked); });
        });
        boxes_.at(static_cast<std::size_t>(k)) = box;
    }
    cmdDoneSel_ = AddButton(fraCheckBoxes_, "cmdDoneSel");
    cmdAttack_ = AddButton(canvas_, "cmdAttack");
    cmdMove_ = AddButton(canvas_, "cmdMove");
    lblStatus_ = new StatusLabel(canvas_);
    lblStatus_->onDoubleClick = [this] { Press("lblStatus"); };
    lblTerrainDescription_ = MakeLabel(canvas_, Qt::white, Qt::black);
    // Lying over other white labels, it needs an edge of its own.
    lblTerrainDescription_->setFrameShape(QFrame::Box);
    fraQuickDetails_ = new QGroupBox(canvas_);
    // The frame lies over other widgets, so it needs a filled background to cover them.
    Paint(fraQuickDetails_, canvas_->palette().color(QPalette::Window), Qt::black);
    lblSummary_ =
        MakeLabel(fraQuickDetails_, canvas_->palette().color(QPalette::Window), Qt::black);
}

QPushButton* GameForm::AddButton(QWidget* parent, const std::string& name, int index) {
    auto* button = new FocusButton(parent);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, name, index] { Press(name, index); });
    // The terrain key's buttons share one name and would overwrite each other in the map; Widget
    // finds them by index in keyButtons_ instead.
    if (name != "cmdSeeTerDet") {
        buttons_[name] = button;
    }
    return button;
}

void GameForm::BuildMenus() {
    for (const MenuLayout& menuLayout : BoardMenus()) {
        // Menus and entries are made without text: RenderMenus gives them their captions from the
        // model.
        QMenu* menu = menuBar()->addMenu(QString());
        menus_[menuLayout.name] = menu;
        AddMenuEntries(menu, menuLayout.entries);
    }
}

void GameForm::AddMenuEntries(QMenu* menu, const std::vector<MenuItemLayout>& entries) {
    for (const MenuItemLayout& entry : entries) {
        if (entry.separatorBefore) {
            menu->addSeparator();
        }
        if (!entry.submenu.empty()) {
            QMenu* submenu = menu->addMenu(QString());
            // Submenus share the map with the menus of the bar, so a name may stand for only one
            // of them.
            menus_[entry.name] = submenu;
            AddMenuEntries(submenu, entry.submenu);
            if (entry.exclusive) {
                // A QActionGroup is exclusive unless told otherwise, so ticking one entry unticks
                // the others. The submenu is its parent and deletes it.
                auto* choice = new QActionGroup(submenu);
                for (QAction* action : submenu->actions()) {
                    choice->addAction(action);
                }
            }
            continue;
        }
        QAction* action = menu->addAction(QString());
        action->setShortcut(entry.shortcut);
        action->setCheckable(entry.checkable);
        const std::string name = entry.name;
        connect(action, &QAction::triggered, this, [this, name] { Press(name); });
        actions_[entry.name] = action;
    }
}

void GameForm::Press(const std::string& name, int index) {
    // Capturing name by reference is enough, because Deliver runs the event before it returns.
    Deliver([this, &name, index] { return inputs_.press(w_, name, index); });
}

void GameForm::Deliver(const std::function<InputResult()>& event) {
    // An event that comes in after the program's end, such as a late timer tick, is dropped.
    if (w_.ended) {
        return;
    }
    // Both are noted before the logic runs, so that what the event itself changed can be told
    // apart below.
    const bool waited = WaitsForSquare();
    const int requests = w_.v.focusRequests;
    event();
    // Stands before the check for the end, so that afterEvent hears also of the event that ended
    // the program.
    if (afterEvent) {
        afterEvent();
    }
    if (w_.ended) {
        // Nothing of the game runs any more; the program is on its way out.
        tmrAI_.stop();
        // With closing_ set, a close that still arrives is accepted without asking the logic
        // again.
        closing_ = true;
        hide();
        return;
    }
    Render();
    // The board takes the keyboard when the game comes to wait for a square,
    // unless the game asked for the focus elsewhere itself.
    if (!waited && WaitsForSquare() && w_.v.focusRequests == requests) {
        board_->setFocus(Qt::OtherFocusReason);
    }
    if (w_.closed) {
        tmrAI_.stop();  // a plan under way stays with the closed window
        // When the logic closed the window by itself, close() leads to closeEvent, which finds
        // closing_ set and accepts. When closeEvent started it, closing_ is set already and no
        // second close() is made.
        if (!closing_) {
            closing_ = true;
            close();
        }
    }
}

// A square the person may click: a move's or an attack's, or one to look at.
bool GameForm::WaitsForSquare() const {
    // Looking at details is possible even while PersonMayNotPlay holds; the four modes that choose
    // a square for a move or an attack are not.
    switch (CurrentMode(w_)) {
        case BoardMode::Details:
            return true;
        case BoardMode::ChoosingStart:
        case BoardMode::Stepping:
        case BoardMode::ChoosingAttacker:
        case BoardMode::ChoosingTarget:
            return !PersonMayNotPlay(w_);
        default:
            return false;
    }
}

void GameForm::Render() {
    const QString caption = ToQ(w_.v.caption);
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    RenderCells();
    RenderControls();
    RenderMenus();
    RenderTimer();
    RenderTabOrder();
    // Follows RenderControls because Qt gives no focus to a disabled widget: a control that the
    // same event enabled must be enabled on the screen first.
    RenderFocus();
    words_->Describe(*this, w_);
}

void GameForm::RenderCells() {
    // A cell's codes keep clear of its marks.
    shpSideMarks_->Show(w_);
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            CellWidget* cell = Cell(x, y);
            cell->Show(w_.v.cell(x, y));
            // The count is read back from the overlay, so its Show has to come before this loop;
            // otherwise the text would keep clear of the marks of the state before.
            cell->SetMarks(static_cast<int>(MarksOf(shpSideMarks_->HoldersShown(x, y)).size()));
        }
    }
}

void GameForm::RenderControls() {
    const BoardView& v = w_.v;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTerrainCount); ++k) {
        Place(keys_.at(k), v.lblTerrKey.at(k));
        ShowText(keys_.at(k), v.lblTerrKey.at(k).caption);
        Place(keyButtons_.at(k), v.cmdSeeTerDet.at(k));
        keyButtons_.at(k)->setText(ToQ(v.cmdSeeTerDet.at(k).caption));
    }
    const std::pair<QPushButton*, const Control*> buttons[] = {
        {cmdSquareDetails_, &v.cmdSquareDetails},
        {cmdDoneSel_, &v.cmdDoneSel},
        {cmdAttack_, &v.cmdAttack},
        {cmdMove_, &v.cmdMove},
    };
    for (const auto& [button, control] : buttons) {
        // Of these four buttons only cmdDoneSel_ is a child of the check box frame.
        Place(button, *control, button == cmdDoneSel_);
        button->setText(ToQ(control->caption));
    }
    for (const auto& [name, button] : buttons_) {
        // Set on every button in the map, so that the mark also leaves the one that was the
        // default before.
        button->setDefault(name == DefaultButton());
    }
    Place(lblDetailMore_, v.lblDetailMore);
    ShowText(lblDetailMore_, v.lblDetailMore.caption);
    Place(fraCheckBoxes_, v.fraCheckBoxes);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kItemBoxes); ++k) {
        QCheckBox* box = boxes_.at(k);
        const Control& c = v.chkItems.at(k);
        Place(box, c, true);
        box->setText(ToQ(c.caption));
        // A click ticks the box before the logic hears of it. Setting it from the model puts back
        // a tick the logic did not take over, and does so without signals.
        const QSignalBlocker quiet(box);
        box->setChecked(c.value != 0);
    }
    Place(lblStatus_, v.lblStatus);
    lblStatus_->ShowText(v.lblStatus.caption);
    Place(lblTerrainDescription_, v.lblTerrainDescription);
    ShowText(lblTerrainDescription_, v.lblTerrainDescription.caption);
    Place(fraQuickDetails_, v.fraQuickDetails);
    fraQuickDetails_->setTitle(ToQ(v.fraQuickDetails.caption));
    Place(lblSummary_, v.lblSummary, true);
    ShowText(lblSummary_, v.lblSummary.caption);
    Place(shpHighlight_, v.shpHighlight);
    Place(shpSideMarks_, v.shpSideMarks);
    Place(lblSideKey_, v.lblSideKey);
}

void GameForm::RenderMenus() {
    for (const MenuLayout& menuLayout : BoardMenus()) {
        QMenu* menu = menus_.at(menuLayout.name);
        const Control& top = w_.v.*menuLayout.control;
        menu->setTitle(ToQ(top.caption));
        // A menu with nothing to show is no use on the menu bar.
        const bool anyEntry = std::any_of(
            menuLayout.entries.begin(), menuLayout.entries.end(),
            [this](const MenuItemLayout& entry) { return (w_.v.*entry.control).visible; });
        menu->menuAction()->setVisible(top.visible && anyEntry);
        menu->menuAction()->setEnabled(top.enabled);
        // The menu's own state is handed down, and each submenu adds its own: an enabled entry in
        // an enabled submenu is still disabled when the menu at the top is.
        RenderMenuEntries(menuLayout.entries, top.enabled);
    }
}

void GameForm::RenderMenuEntries(const std::vector<MenuItemLayout>& entries, bool menuEnabled) {
    for (const MenuItemLayout& entry : entries) {
        const Control& c = w_.v.*entry.control;
        if (!entry.submenu.empty()) {
            QMenu* submenu = menus_.at(entry.name);
            submenu->setTitle(ToQ(c.caption));
            submenu->menuAction()->setVisible(c.visible);
            submenu->menuAction()->setEnabled(c.enabled && menuEnabled);
            RenderMenuEntries(entry.submenu, c.enabled && menuEnabled);
            continue;
        }
        QAction* action = actions_.at(entry.name);
        action->setText(ToQ(c.caption));
        action->setVisible(c.visible);
        // A disabled menu takes its entries' shortcuts with it.
        action->setEnabled(c.enabled && menuEnabled);
        if (entry.checkable) {
            action->setChecked(c.checked);
        }
    }
}

void GameForm::RenderTimer() {
    const Control& timer = w_.v.tmrAI;
    const int interval = timer.value > 0 ? timer.value : kDefaultTimerInterval;
    // Setting the interval of a running QTimer starts its wait afresh. Done at each Render, that
    // would put the tick off with every event.
    if (tmrAI_.interval() != interval) {
        tmrAI_.setInterval(interval);
    }
    // Starting an active timer would likewise begin its wait again, so it is started and stopped
    // only when the model and the timer disagree.
    if (timer.enabled && !tmrAI_.isActive()) {
        tmrAI_.start();
    } else if (!timer.enabled && tmrAI_.isActive()) {
        tmrAI_.stop();
    }
}

// Follows each focus request of the model once, so that a person tabbing
// through the controls is not pulled back between requests.
void GameForm::RenderFocus() {
    if (w_.v.focusRequests == focusRequestsShown_) {
        return;
    }
    // Noted before the focus moves, and also when the name has no widget: such a request counts as
    // followed and is not tried again at the next Render.
    focusRequestsShown_ = w_.v.focusRequests;
    if (QWidget* target = Widget(w_.v.focus)) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

void GameForm::RenderTabOrder() {
    const BoardView& v = w_.v;
    // The board comes first, as it stands first in the window.
    std::vector<std::pair<int, QWidget*>> order = {{-1, board_}};
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTerrainCount); ++k) {
        order.emplace_back(v.cmdSeeTerDet.at(k).tabIndex, keyButtons_.at(k));
    }
    order.emplace_back(v.cmdSquareDetails.tabIndex, cmdSquareDetails_);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kItemBoxes); ++k) {
        order.emplace_back(v.chkItems.at(k).tabIndex, boxes_.at(k));
    }
    order.emplace_back(v.cmdDoneSel.tabIndex, cmdDoneSel_);
    order.emplace_back(v.cmdMove.tabIndex, cmdMove_);
    order.emplace_back(v.cmdAttack.tabIndex, cmdAttack_);
    // Stable, so controls with the same tabIndex keep the order in which they were listed above.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string signature;
    for (const auto& [index, widget] : order) {
        signature += std::to_string(index) + ',';
    }
    if (signature == tabOrderShown_) {
        return;
    }
    tabOrderShown_ = signature;
    // Goes from front to back, since setTabOrder puts its second widget directly behind the first:
    // each pair builds on the one before.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1].second, order[i].second);
    }
}

void GameForm::closeEvent(QCloseEvent* event) {
    if (!closing_ && !w_.closed && !w_.ended) {
        // Every close goes through the logic, which saves the game.
        closing_ = true;
        // closing_ is set by now, so Deliver does not call close() from inside this event when the
        // logic agrees to close.
        Deliver([this] { return inputs_.close(w_); });
        if (!w_.closed && !w_.ended) {
            // The save failed and the player chose to go back to the game.
            closing_ = false;
            event->ignore();
            return;
        }
    }
    // Reached once the game is closed or ended, or when Deliver itself asked for the close; no
    // tick may follow.
    tmrAI_.stop();
    event->accept();
}

// Enter presses the button that has the focus, else the default button.
void GameForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, which is taken out here so that it
    // counts as plain. With Ctrl, Shift or Alt held, the key goes on to QMainWindow.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // click() sends the button's clicked signal, so the press takes the same way through Press and
    // Deliver as one made with the mouse.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
        return;
    }
    if (const std::string_view button = DefaultButton(); !button.empty()) {
        Press(std::string(button));  // the press may change it
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Done Selecting, while it is shown, is the button Enter presses: the
// casualty choice names no default of its own, and the one an earlier move
// named would leave Enter to the game's history.
std::string_view GameForm::DefaultButton() const {
    // The view is good only as long as the model's name stays unchanged; a caller that lets the
    // logic run needs a copy.
    return w_.v.cmdDoneSel.visible ? std::string_view("cmdDoneSel")
                                   : std::string_view(w_.v.defaultButton);
}

CellWidget* GameForm::Cell(int x, int y) const {
    // x and y count from 1. Slot 0 exists but holds no cell, so 0 gives a null pointer rather than
    // the exception at() throws past the end.
    return cells_.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
}

QWidget* GameForm::Widget(std::string_view name, int index) const {
    const bool inKey = index >= 0 && index < kTerrainCount;
    // Finds the widget behind a control's name, and gives nullptr for an unknown name or an index
    // out of range. Names that stand for several widgets come first, since they need the index;
    // the others are looked up by name alone.
    if (name == "cmdSeeTerDet") {
        return inKey ? keyButtons_.at(static_cast<std::size_t>(index)) : nullptr;
    }
    if (name == "lblTerrKey") {
        return inKey ? keys_.at(static_cast<std::size_t>(index)) : nullptr;
    }
    if (name == "chkItems") {
        return index >= 1 && index <= kItemBoxes ? boxes_.at(static_cast<std::size_t>(index))
                                                 : nullptr;
    }
    // Here the number is part of the name and index is ignored: "chkItems(3)" finds the same box
    // as "chkItems" with index 3.
    if (const int box = BoxNumber(name); box > 0) {
        return boxes_.at(static_cast<std::size_t>(box));
    }
    if (const auto it = buttons_.find(name); it != buttons_.end()) {
        return it->second;
    }
    const std::pair<std::string_view, QWidget*> others[] = {
        {"lblDetailMore", lblDetailMore_}, {"fraCheckBoxes", fraCheckBoxes_},
        {"lblStatus", lblStatus_},         {"fraQuickDetails", fraQuickDetails_},
        {"lblSummary", lblSummary_},       {"lblTerrainDescription", lblTerrainDescription_},
        {"shpHighlight", shpHighlight_},   {"shpSideMarks", shpSideMarks_},
        {"lblSideKey", lblSideKey_},
    };
    for (const auto& [known, widget] : others) {
        if (known == name) {
            return widget;
        }
    }
    return nullptr;
}

QAction* GameForm::Action(std::string_view name) const {
    // Holds only entries that can be triggered. An entry that opens a submenu has no place here
    // and is found through Menu.
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* GameForm::Menu(std::string_view name) const {
    // Finds menus of the bar and submenus alike, as both were entered under their names when they
    // were built.
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

}  // namespace qm::ui
