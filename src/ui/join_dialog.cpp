/*
 * Asks for the address, port and join code of a hosted game and hands them back as a JoinChoice.
 * Ask runs the dialog modally and reads the fields through Choice only when it was accepted. While
 * the player types, Check keeps the Join button in step with the two text fields; the port needs
 * no test, as the spin box holds it between 1 and 65535.
 */
#include "ui/join_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "ui/host_windows.h"

namespace qm::ui {
namespace {

constexpr int kDialogWidth = 380;  // pixels: room for an address and its explanation

}  // namespace

JoinDialog::JoinDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Join Game");
    setMinimumWidth(kDialogWidth);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        "Type what the host's window shows: the address of the host's machine, the port and "
        "the join code.",
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    address_ = new QLineEdit(this);
    address_->setMaxLength(255);
    port_ = new QSpinBox(this);
    port_->setRange(1, 65535);
    port_->setValue(kDefaultGamePort);
    code_ = new QLineEdit(this);
    code_->setMaxLength(32);
    code_->setPlaceholderText("K7QM-4TXZ");
    form->addRow("&Address:", address_);
    form->addRow("&Port:", port_);
    form->addRow("Join &code:", code_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    join_ = buttons->addButton("&Join", QDialogButtonBox::AcceptRole);
    join_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(address_, &QLineEdit::textChanged, this, &JoinDialog::Check);
    connect(code_, &QLineEdit::textChanged, this, &JoinDialog::Check);
    // Both fields start empty and have sent no signal yet, so without this call Join would be
    // enabled on an empty form.
    Check();
}

void JoinDialog::Check() {
    // Spaces alone count as empty, which matches the trimming in Choice: an accepted dialog gives
    // no blank address or code.
    join_->setEnabled(!address_->text().trimmed().isEmpty() && !code_->text().trimmed().isEmpty());
}

JoinChoice JoinDialog::Choice() const {
    return {FromQ(address_->text().trimmed()), port_->value(), FromQ(code_->text().trimmed())};
}

std::optional<JoinChoice> JoinDialog::Ask(QWidget* parent) {
    JoinDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

}  // namespace qm::ui
