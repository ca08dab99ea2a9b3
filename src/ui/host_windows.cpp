/*
 * Holds the dialogs for hosting a game and the list of addresses another player can use.
 * HostDialog runs modally and returns a side and port, or nothing when cancelled. HostingWindow
 * shows what the other player must type, along with a changing state line, and leaves the work
 * behind its stop and computer buttons to whoever connects to them. AnswerWaitNotice stays up
 * while the other player answers a question, and its one button runs the callback it was given.
 */
#include "ui/host_windows.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt_text.h"

namespace qm::ui {
namespace {

constexpr int kLowestPort = 1024;  // below it only the system may listen
constexpr int kDialogWidth = 420;  // pixels: the explanations read in a few lines

// Plain text keeps a player's name or a question from being read as markup, which a label would
// otherwise detect by itself.
QLabel* Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString SideText(std::uint8_t side, const std::string& name) {
    const QString kind = side == 1 ? "Brightpaw" : "Darkpaw";
    return name.empty() ? kind : kind + " (" + ToQ(name) + ")";
}

}  // namespace

// The names are indexed by side number, 1 and 2; entry 0 is not used. Any suggestion other than 1
// selects side 2.
HostDialog::HostDialog(QWidget* parent, const std::array<std::string, 3>& names,
                       std::uint8_t suggested)
    : QDialog(parent) {
    setWindowTitle("Host This Game");
    setMinimumWidth(kDialogWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Text("Another player joins this game from their own machine and plays one "
             "side; you play the other here. Which side do they take?",
             this));
    // Radio buttons with the same parent exclude each other, so one of the two is always checked
    // and Choice needs to look only at the first.
    side1_ = new QRadioButton(SideText(1, names[1]), this);
    side2_ = new QRadioButton(SideText(2, names[2]), this);
    (suggested == 1 ? side1_ : side2_)->setChecked(true);
    layout->addWidget(side1_);
    layout->addWidget(side2_);
    auto* form = new QFormLayout;
    port_ = new QSpinBox(this);
    // The range must come before the value: a spin box clamps to its current range, which by
    // default ends at 99.
    port_->setRange(kLowestPort, 65535);
    port_->setValue(kDefaultGamePort);
    port_->setAccessibleName("Port");
    form->addRow("&Port:", port_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton("&Host", QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

HostChoice HostDialog::Choice() const {
    return {static_cast<std::uint8_t>(side1_->isChecked() ? 1 : 2), port_->value()};
}

// Blocks until the dialog is answered. Everything but acceptance gives an empty result, which the
// caller takes as no wish to host.
std::optional<HostChoice> HostDialog::Ask(QWidget* parent, const std::array<std::string, 3>& names,
                                          std::uint8_t suggested) {
    HostDialog dialog(parent, names, suggested);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

// The texts are fixed at construction apart from the state line, so a new port or code needs a new
// window.
HostingWindow::HostingWindow(QWidget* parent, const std::string& addresses, int port,
                             const std::string& code, const std::string& sideName)
    : QDialog(parent) {
    setWindowTitle("Hosting This Game");
    setMinimumWidth(kDialogWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text("The other player plays " + ToQ(sideName) +
                               ". In their launcher they press Join Game... and type:",
                           this));
    auto* form = new QFormLayout;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(fixed.pointSize() + 4);
    fixed.setBold(true);
    const std::pair<const char*, QString> rows[] = {
        {"Address:", ToQ(addresses)},
        {"Port:", QString::number(port)},
        {"Join code:", ToQ(code)},
    };
    for (const auto& [name, value] : rows) {
        auto* shown = new QLabel(value, this);
        // The values can be selected by mouse or keyboard, so the address and port can be copied
        // as well, though only the code has a button.
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        shown->setFont(fixed);
        // Screen readers get the label without its colon: "Port:" becomes "Port".
        shown->setAccessibleName(QString(name).chopped(1));
        form->addRow(name, shown);
    }
    layout->addLayout(form);
    layout->addWidget(Text("A firewall on this machine must let TCP connections in on port " +
                               QString::number(port) +
                               ". Across the internet, the router must forward that port to this "
                               "machine. Only someone with the join code can play.",
                           this));
    // Empty until the first SetState. The bold font is derived from the label's own, so its family
    // and size stay the same.
    state_ = Text("", this);
    QFont bold = state_->font();
    bold.setBold(true);
    state_->setFont(bold);
    layout->addWidget(state_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton("Copy the &Join Code", QDialogButtonBox::ActionRole);
    copy->setToolTip("For a message to the other player.");
    connect(copy, &QPushButton::clicked, this,
            [code = ToQ(code)] { QGuiApplication::clipboard()->setText(code); });
    // Buttons with the action role neither accept nor reject the dialog, so the window stays open
    // until the code connected to the click hides it.
    stop_ = buttons->addButton("&Stop Hosting", QDialogButtonBox::ActionRole);
    stop_->setToolTip("You play the other side yourself; nobody can join any more.");
    computer_ = buttons->addButton("Let the &Computer Play It", QDialogButtonBox::ActionRole);
    computer_->setToolTip("The computer plays the other side; nobody can join any more.");
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setToolTip("Hosting goes on; Options, Host This Game... shows this again.");
    // Close only hides the window: its state text goes on being updated and is current when it is
    // shown again.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    layout->addWidget(buttons);
}

void HostingWindow::SetState(const std::string& text) {
    state_->setText(ToQ(text));
}

QString HostingWindow::StateText() const {
    return state_->text();
}

AnswerWaitNotice::AnswerWaitNotice(QWidget* parent, std::function<void()> stopHosting)
    : QDialog(parent) {
    setWindowTitle("Quillmark");
    // Modal but opened with show, so the caller is not held up while the person is kept from using
    // the board.
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    text_ = Text("", this);
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(this);
    stop_ = buttons->addButton("&Stop Hosting and Answer Here", QDialogButtonBox::ActionRole);
    // Without this, the Enter key could press the button and end the hosting by accident.
    stop_->setAutoDefault(false);
    connect(stop_, &QPushButton::clicked, this, std::move(stopHosting));
    layout->addWidget(buttons);
}

void AnswerWaitNotice::Show(const std::string& question) {
    text_->setText("The other player is answering:\n\n" + ToQ(question));
    // Questions differ in length, so the notice is fitted to each new text before it appears.
    adjustSize();
    show();
    raise();
}

void AnswerWaitNotice::closeEvent(QCloseEvent* event) {
    // A request to close the notice is refused, since the question is still open. The owner takes
    // it down with hide, which sends no close event.
    event->ignore();
}

std::string ThisMachinesAddresses() {
    QStringList v4, v6;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        // Loopback and link-local addresses are left out because a player elsewhere could not
        // reach this machine by them.
        if (a.isLoopback() || a.isLinkLocal() || a.isNull()) {
            continue;
        }
        (a.protocol() == QAbstractSocket::IPv4Protocol ? v4 : v6).append(a.toString());
    }
    // IPv4 addresses come first, being shorter to type: one IPv6 address found before two IPv4
    // ones is still listed third. The list has one address per line, and a fixed phrase stands in
    // when none is found.
    v4.append(v6);
    return v4.isEmpty() ? "this machine's address" : FromQ(v4.join("\n"));
}

}  // namespace qm::ui
