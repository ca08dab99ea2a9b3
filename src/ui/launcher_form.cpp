/*
 * Draws the launcher's view model as Qt widgets and feeds what the person does back into the
 * logic. Signals, key presses, focus moves and folder changes end in Deliver, which runs one logic
 * function on l_ and then calls Render to bring the widgets in line with l_.v. Build must come
 * before LayOut and the first Render, since both look widgets up by control name. depth_ marks the
 * time an event or a render runs, so that focus moves made by the form itself are not taken for
 * the person's.
 */
#include "ui/launcher_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <vector>

#include "launcher/launcher_input.h"
#include "platform/qt_text.h"
#include "ui/saved_game_delegate.h"

namespace qm::ui {
namespace {

constexpr int kWindowWidth = 680;
constexpr int kWindowHeight = 520;

// The form names its fonts; where a machine lacks them, the same kind of
// face stands in.
QFont FontOf(const Font& f, const QFont& base) {
    if (f.family.empty()) {
        return base;
    }
    QFont font(ToQ(f.family));
    const bool serif = f.family.find("Times") != std::string::npos;
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    if (f.points > 0) {
        font.setPointSize(f.points);
    }
    font.setBold(f.bold);
    return font;
}

// Only a person moves the focus like this; the rest is the window or the
// logic putting it somewhere.
bool IsPersonsFocus(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

QStringList EntriesOf(const FormControl& c) {
    QStringList entries;
    for (const std::string& e : c.entries) {
        entries << ToQ(e);
    }
    return entries;
}

QStringList EntriesOf(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->item(i)->text();
    }
    return entries;
}

// A folder that is not there yet is noticed when it appears in the
// nearest folder above it that is.
QString FolderToWatch(const std::string& folder) {
    // For /games/old/new with only /games there, the loop tries new, then old, then returns
    // /games. An empty path gives an empty result, and the root, which is its own parent, ends the
    // loop; 64 steps are the limit in any case.
    QFileInfo at(ToQ(folder));
    for (int up = 0; up < 64 && !at.filePath().isEmpty(); ++up) {
        if (at.isDir()) {
            return at.absoluteFilePath();
        }
        const QString parent = at.absolutePath();
        if (parent == at.absoluteFilePath()) {
            break;
        }
        at = QFileInfo(parent);
    }
    return {};
}

}  // namespace

LauncherForm::LauncherForm(Launcher& l, QWidget* parent) : QWidget(parent), l_(l) {
    Build();
    LayOut();
    setFixedSize(kWindowWidth, kWindowHeight);
    // A change in the folder comes in as an ordinary event; the render after it also lets
    // WatchFolder move on to a deeper folder that has just appeared.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            [this] { Deliver([this] { return FolderChanged(l_); }); });
    Render();
}

LauncherForm::~LauncherForm() = default;

void LauncherForm::Build() {
    for (const char* name :
         {"cmdNew", "cmdLoad", "cmdDelete", "cmdBrowse", "cmdBackGround", "cmdJoin", "cmdExit"}) {
        AddButton(name);
    }
    lblProgramName_ = new QLabel(this);
    lblProgramName_->setAlignment(Qt::AlignCenter);
    lblInstructions_ = new QLabel(this);
    lblInstructions_->setWordWrap(true);
    txtNewFilePath_ = new QLineEdit(this);
    txtNewFilePath_->setMaxLength(kNameFieldLength);
    lblInstructions_->setBuddy(txtNewFilePath_);
    // textEdited is raised by typing but not by setText, so the text RenderTexts writes does not
    // come back as input.
    connect(txtNewFilePath_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Deliver([this, typed = FromQ(text)] { return TypeNameText(l_, typed); });
    });
    fileLoad_ = new QListWidget(this);
    fileLoad_->setItemDelegate(new SavedGameDelegate(fileLoad_));
    fileLoad_->setAccessibleName("Saved games");
    lstScenarios_ = new QListWidget(this);
    lstScenarios_->setAccessibleName("Scenarios");
    txtBackGround_ = new QPlainTextEdit(this);
    txtBackGround_->setReadOnly(true);
    lblFolderNote_ = new QLabel(this);
    lblFolderNote_->setWordWrap(true);
    lblFolderNote_->setTextFormat(Qt::PlainText);
    lblScenarioBackground_ = new QLabel(this);
    lblScenarioBackground_->setWordWrap(true);
    lblScenarioBackground_->setTextFormat(Qt::PlainText);
    lblScenarioBackground_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblScenarioBackground_->setMinimumHeight(70);
    chkComputer_ = new QCheckBox(this);
    // clicked, unlike toggled, is not raised by setChecked, so drawing the box is not taken for a
    // press.
    connect(chkComputer_, &QCheckBox::clicked, this, [this](bool ticked) {
        Deliver([this, ticked] { return SetComputerBox(l_, ticked); });
    });
    lblYouAre_ = new QLabel(this);
    txtLocation_ = new QLineEdit(this);
    txtLocation_->setReadOnly(true);
    ConnectList(fileLoad_, "fileLoad");
    ConnectList(lstScenarios_, "lstScenarios");
    // The names tie the widgets to their controls in the view model. A name added here or in the
    // button list needs a control that FindLauncherControl finds, as RenderTexts and
    // RenderControls use its result directly.
    const std::pair<const char*, QWidget*> named[] = {
        {"lblProgramName", lblProgramName_}, {"lblInstructions", lblInstructions_},
        {"txtNewFilePath", txtNewFilePath_}, {"fileLoad", fileLoad_},
        {"lblYouAre", lblYouAre_},           {"txtLocation", txtLocation_},
        {"lblFolderNote", lblFolderNote_},   {"txtBackGround", txtBackGround_},
        {"lstScenarios", lstScenarios_},     {"lblScenarioBackground", lblScenarioBackground_},
        {"chkComputer", chkComputer_},
    };
    for (const auto& [name, widget] : named) {
        Remember(name, widget);
    }
}

void LauncherForm::LayOut() {
    // The saved games, the scenarios and the background text take turns
    // in one place; the notes under them likewise.
    auto* lists = new QGridLayout;
    lists->addWidget(fileLoad_, 0, 0);
    lists->addWidget(lstScenarios_, 0, 0);
    lists->addWidget(txtBackGround_, 0, 0);
    lists->addWidget(lblFolderNote_, 1, 0);
    lists->addWidget(lblScenarioBackground_, 1, 0);
    lists->setRowStretch(0, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(buttons_.at("cmdLoad"));
    side->addWidget(buttons_.at("cmdDelete"));
    side->addSpacing(12);
    side->addWidget(chkComputer_);
    side->addStretch(1);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(lblYouAre_);
    folderRow->addWidget(txtLocation_, 1);
    folderRow->addWidget(buttons_.at("cmdBrowse"));

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(buttons_.at("cmdBackGround"));
    bottomRow->addStretch(1);
    bottomRow->addWidget(buttons_.at("cmdJoin"));
    bottomRow->addWidget(buttons_.at("cmdExit"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblProgramName_, 0, 0, 1, 2);
    grid->addWidget(lblInstructions_, 1, 0, 1, 2);
    grid->addWidget(txtNewFilePath_, 2, 0);
    grid->addWidget(buttons_.at("cmdNew"), 2, 1);
    grid->addLayout(lists, 3, 0);
    grid->addLayout(side, 3, 1);
    grid->addLayout(folderRow, 4, 0, 1, 2);
    grid->addLayout(bottomRow, 5, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
}

QPushButton* LauncherForm::AddButton(const std::string& name) {
    auto* button = new QPushButton(this);
    button->setAutoDefault(false);
    // name is copied into the connection, which outlives this call; the inner function may hold a
    // reference because Deliver runs it at once.
    connect(button, &QPushButton::clicked, this,
            [this, name] { Deliver([this, &name] { return PressLauncherButton(l_, name); }); });
    buttons_[name] = button;
    Remember(name, button);
    return button;
}

void LauncherForm::Remember(const std::string& name, QWidget* widget) {
    widget->setObjectName(ToQ(name));
    widget->installEventFilter(this);
    widgets_[name] = widget;
}

// A click, a key that moves the selection, and a double click; entries
// count from 1 in the logic.
void LauncherForm::ConnectList(QListWidget* list, const std::string& name) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list, &QListWidget::currentRowChanged, this, [this, name](int row) {
        if (row >= 0) {
            Deliver([this, &name, row] { return ClickListEntry(l_, name, row + 1); });
        }
    });
    // A click on the row that is already current changes no row, so only this signal reports it; a
    // click on another row raises both.
    connect(list, &QListWidget::itemClicked, this, [this, list, name](QListWidgetItem* item) {
        // The row is taken before Deliver, since the render after the event may rebuild the list
        // and delete the item.
        const int row = list->row(item);
        Deliver([this, &name, row] { return ClickListEntry(l_, name, row + 1); });
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list, name](QListWidgetItem* item) {
        const int row = list->row(item);
        Deliver([this, &name, row] { return DoubleClickListEntry(l_, name, row + 1); });
    });
}

void LauncherForm::Deliver(const std::function<FormInput()>& event) {
    // A count rather than a flag, so that an event or render started while this one runs does not
    // mark the form as idle when it ends.
    ++depth_;
    event();
    --depth_;
    Render();
}

void LauncherForm::Render() {
    ++depth_;
    const QString caption = ToQ(l_.v.caption);
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    RenderTexts();
    RenderLists();
    RenderControls();
    RenderTabOrder();
    // Focus comes after RenderControls because a hidden or disabled widget is passed over; a
    // control shown by this same render can then take it at once.
    RenderFocus();
    WatchFolder();
    --depth_;
}

void LauncherForm::RenderTexts() {
    const LauncherView& v = l_.v;
    lblProgramName_->setFont(FontOf(v.lblProgramName.font, font()));
    lblProgramName_->setText(ToQ(v.lblProgramName.caption));
    lblInstructions_->setFont(FontOf(v.lblInstructions.font, font()));
    lblInstructions_->setText(ToQ(v.lblInstructions.caption));
    if (txtNewFilePath_->text() != ToQ(v.txtNewFilePath.caption)) {
        // What the field refused is gone; the cursor stays where it was.
        const int cursor = txtNewFilePath_->cursorPosition();
        txtNewFilePath_->setText(ToQ(v.txtNewFilePath.caption));
        // With "ab/" typed, the cursor at 3 and only "ab" kept by the logic, min(3, 2) puts the
        // cursor at the end of what is left.
        txtNewFilePath_->setCursorPosition(std::min(cursor, int(txtNewFilePath_->text().size())));
    }
    txtNewFilePath_->setReadOnly(v.txtNewFilePath.locked);
    txtLocation_->setText(ToQ(v.txtLocation.caption));
    txtLocation_->setReadOnly(v.txtLocation.locked);
    lblYouAre_->setText(ToQ(v.lblYouAre.caption));
    lblFolderNote_->setText(ToQ(v.lblFolderNote.caption));
    lblScenarioBackground_->setText(ToQ(v.lblScenarioBackground.caption));
    // Setting the text again would send the reader back to the top, so it is left alone while
    // unchanged.
    if (txtBackGround_->toPlainText() != ToQ(v.txtBackGround.caption)) {
        txtBackGround_->setPlainText(ToQ(v.txtBackGround.caption));
    }
    chkComputer_->setText(ToQ(v.chkComputer.caption));
    const QSignalBlocker quiet(chkComputer_);
    // A click has already turned the box over in the widget; this puts it back if the logic did
    // not go along.
    chkComputer_->setChecked(v.chkComputer.value != 0);
    for (const auto& [name, button] : buttons_) {
        const FormControl* c = FindLauncherControl(l_.v, name);
        button->setText(ToQ(c->caption));
        button->setDefault(name == v.defaultButton);
    }
}

void LauncherForm::RenderLists() {
    const std::pair<QListWidget*, const FormControl*> lists[] = {
        {fileLoad_, &l_.v.fileLoad},
        {lstScenarios_, &l_.v.lstScenarios},
    };
    for (const auto& [list, c] : lists) {
        // Choosing a row here would raise currentRowChanged and start a new Deliver in the middle
        // of the render.
        const QSignalBlocker quiet(list);
        const QStringList entries = EntriesOf(*c);
        // Entry 3 is row 2, and 0, nothing selected, becomes -1.
        const int row = c->selected - 1;
        if (EntriesOf(list) != entries) {
            list->clear();
            list->addItems(entries);
            // Said even with no entry chosen, so that the list does not
            // choose its first entry itself when it gets the focus.
            list->setCurrentIndex(row < 0 ? QModelIndex() : list->model()->index(row, 0));
        } else if (list->currentRow() != row) {
            list->setCurrentRow(row);
        }
        if (row < 0) {
            list->clearSelection();
        }
    }
    const auto& details = l_.v.fileLoadDetails;
    // Details go to entries by position; the shorter of the two ends the loop, so an entry without
    // a detail is passed over.
    for (int i = 0; i < fileLoad_->count() && i < static_cast<int>(details.size()); ++i) {
        SavedGameDelegate::Describe(fileLoad_->item(i), details.at(static_cast<std::size_t>(i)));
    }
}

void LauncherForm::RenderControls() {
    for (const auto& [name, widget] : widgets_) {
        const FormControl* c = FindLauncherControl(l_.v, name);
        // isVisibleTo asks whether the widget would show if the form did; isVisible would say no
        // for a child until the form itself is shown.
        if (widget->isVisibleTo(this) != c->visible) {
            widget->setVisible(c->visible);
        }
        widget->setEnabled(c->enabled);
    }
}

void LauncherForm::RenderTabOrder() {
    std::vector<QWidget*> order;
    std::string signature;
    for (const std::string& name : l_.v.tabOrder) {
        // Names with no widget here are left out. The names joined up, such as "cmdNew,cmdLoad,",
        // make a key by which an unchanged order is recognized.
        if (const auto it = widgets_.find(name); it != widgets_.end()) {
            order.push_back(it->second);
            signature += name + ',';
        }
    }
    if (signature == tabOrderShown_) {
        return;
    }
    tabOrderShown_ = signature;
    // Qt links the order in pairs: for a, b, c it is a to b, then b to c, so the pairs must go
    // from front to back.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// The window follows the logic's focus; a person's own moves reach the
// logic first (eventFilter), so they are never pulled back.
void LauncherForm::RenderFocus() {
    const auto it = widgets_.find(l_.v.focus);
    if (it == widgets_.end() || focusWidget() == it->second) {
        return;
    }
    if (it->second->isVisibleTo(this) && it->second->isEnabled()) {
        it->second->setFocus(Qt::OtherFocusReason);
    }
}

// Asked at every render: the folder may have come or gone since.
void LauncherForm::WatchFolder() {
    const QString folder = FolderToWatch(l_.v.fileLoadPath);
    const QStringList watched = watcher_.directories();
    // Already right, or nothing to watch: the watcher is left alone, since this runs at every
    // render. A watched folder that is deleted drops out of directories(), so the next render
    // picks the nearest one above it.
    if (watched == QStringList{folder} || (folder.isEmpty() && watched.isEmpty())) {
        return;
    }
    if (!watched.isEmpty()) {
        watcher_.removePaths(watched);
    }
    if (!folder.isEmpty()) {
        watcher_.addPath(folder);
    }
}

bool LauncherForm::eventFilter(QObject* watched, QEvent* event) {
    // With depth_ above 0 the focus moved because of a render or an event, for example when the
    // focused widget was hidden.
    if (event->type() == QEvent::FocusIn && depth_ == 0) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const std::string name = FromQ(watched->objectName());
        if (IsPersonsFocus(reason) && l_.v.focus != name) {
            Deliver([this, &name] { return FocusLauncherControl(l_, name); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LauncherForm::closeEvent(QCloseEvent* event) {
    // When the logic has set closed already, it is not told a second time.
    if (!l_.closed) {
        // The close box ends the program, as Exit does.
        Deliver([this] { return CloseLauncherWindow(l_); });
    }
    event->accept();
}

// Enter presses the button that has the focus, else the default button.
void LauncherForm::keyPressEvent(QKeyEvent* event) {
    // The Enter of the number pad carries KeypadModifier, which is masked out; Ctrl+Enter and the
    // like go to the base class.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        // click raises clicked, so this takes the same path through Deliver as the mouse, and a
        // disabled button does nothing.
        focused->click();
        return;
    }
    Deliver([this] { return PressDefaultButton(l_); });
}

QWidget* LauncherForm::Widget(std::string_view name) const {
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

}  // namespace qm::ui
