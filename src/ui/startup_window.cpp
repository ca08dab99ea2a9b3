/*
 * Shows the start-up form's view model as widgets and passes button presses and closing on to its
 * logic. Each event goes through Deliver, which runs the logic and then calls Render, so the
 * widgets follow whatever the event changed in the form. The window holds only a reference to the
 * form, which must outlive it.
 */
#include "ui/startup_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "startup/startup_input.h"
#include "ui/alert_picture.h"

namespace qm::ui {

StartupWindow::StartupWindow(StartupForm& f, QWidget* parent) : QWidget(parent), f_(f) {
    imgAlert_ = new QLabel(this);
    imgAlert_->setObjectName("imgAlert");
    imgAlert_->setPixmap(AlertPicture(48));
    imgAlert_->setAlignment(Qt::AlignTop);
    lblPrompt_ = new QLabel(this);
    lblPrompt_->setObjectName("lblPrompt");
    lblPrompt_->setWordWrap(true);
    // Plain text keeps Qt from reading characters such as "<" in the caption as markup.
    lblPrompt_->setTextFormat(Qt::PlainText);

    auto* top = new QHBoxLayout;
    top->addWidget(imgAlert_);
    top->addSpacing(8);
    top->addWidget(lblPrompt_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdYes_ = AddButton("cmdYes");
    cmdNo_ = AddButton("cmdNo");
    cmdHelp_ = AddButton("cmdHelp");
    for (QPushButton* b : {cmdYes_, cmdNo_, cmdHelp_}) {
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setTabOrder(cmdYes_, cmdNo_);
    setTabOrder(cmdNo_, cmdHelp_);
    setFixedWidth(420);
    Render();
}

QPushButton* StartupWindow::AddButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Copied into a string that the click handler owns, since the handler runs long after this
    // call has returned.
    const std::string control = name;
    // The inner lambda may capture by reference because Deliver runs it before returning.
    connect(button, &QPushButton::clicked, this,
            [this, control] { Deliver([&] { return PressStartupButton(f_, control); }); });
    return button;
}

// The event's result is dropped; only its effect on the form reaches the screen.
void StartupWindow::Deliver(const std::function<FormInput()>& event) {
    event();
    Render();
}

void StartupWindow::Render() {
    const StartupView& v = f_.v;
    setWindowTitle(ToQ(v.caption));
    imgAlert_->setVisible(v.imgAlert.visible);
    lblPrompt_->setText(ToQ(v.lblPrompt.caption));
    const std::pair<QPushButton*, const FormControl*> buttons[] = {
        {cmdYes_, &v.cmdYes}, {cmdNo_, &v.cmdNo}, {cmdHelp_, &v.cmdHelp}};
    for (const auto& [button, c] : buttons) {
        button->setText(ToQ(c->caption));
        button->setVisible(c->visible);
        button->setEnabled(c->enabled);
    }
    // An unknown focus name finds no widget and leaves the focus alone, as does a widget that
    // already has it.
    if (QWidget* focus = Widget(v.focus); focus != nullptr && focusWidget() != focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    // Render only ever hides the window; a view marked as shown does not bring it up.
    if (!v.shown && isVisible()) {
        hide();
    }
}

void StartupWindow::closeEvent(QCloseEvent* event) {
    // A form the logic has already closed is not told again, but the window closes either way.
    if (!f_.closed) {
        Deliver([this] { return CloseStartupWindow(f_); });
    }
    event->accept();
}

// Enter presses the button with the focus; Yes has it at first.
void StartupWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, so that flag is ignored; Ctrl, Shift
    // or Alt with Enter goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Maps the control names of the view model to widgets, returning null for a name it does not know.
QWidget* StartupWindow::Widget(std::string_view name) const {
    const std::pair<std::string_view, QWidget*> named[] = {{"imgAlert", imgAlert_},
                                                           {"lblPrompt", lblPrompt_},
                                                           {"cmdYes", cmdYes_},
                                                           {"cmdNo", cmdNo_},
                                                           {"cmdHelp", cmdHelp_}};
    for (const auto& [known, widget] : named) {
        if (known == name) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace qm::ui
