#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qm::ui {

struct JoinChoice {
    std::string address;
    int port = 0;
    std::string code;
};

// "Join Game...": where the hosted game is and its join code, as the
// host's window shows them.
class JoinDialog : public QDialog {
    Q_OBJECT
  public:
    explicit JoinDialog(QWidget* parent);
    JoinChoice Choice() const;
    QLineEdit* addressField() const { return address_; }
    QLineEdit* codeField() const { return code_; }
    QSpinBox* portField() const { return port_; }

    static std::optional<JoinChoice> Ask(QWidget* parent);

  private:
    void Check();
    QLineEdit* address_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit* code_ = nullptr;
    QPushButton* join_ = nullptr;
};

}  // namespace qm::ui
