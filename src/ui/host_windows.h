#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qm::ui {

// A port a firewall can be told about once; any other may be typed.
constexpr int kDefaultGamePort = 47911;

struct HostChoice {
    std::uint8_t remoteSide = 2;  // the side the other player takes
    int port = kDefaultGamePort;
};

// "Host This Game...": which side the other player takes, and the port.
class HostDialog : public QDialog {
    Q_OBJECT
  public:
    // names: the players of sides 1 and 2; suggested: the side offered first.
    HostDialog(QWidget* parent, const std::array<std::string, 3>& names, std::uint8_t suggested);
    HostChoice Choice() const;

    static std::optional<HostChoice> Ask(QWidget* parent, const std::array<std::string, 3>& names,
                                         std::uint8_t suggested);

  private:
    QRadioButton* side1_ = nullptr;
    QRadioButton* side2_ = nullptr;
    QSpinBox* port_ = nullptr;
};

// What the host tells the other player, and how the hosting stands. It
// stays open beside the board as long as the host likes; closing it does
// not stop the hosting.
class HostingWindow : public QDialog {
    Q_OBJECT
  public:
    HostingWindow(QWidget* parent, const std::string& addresses, int port, const std::string& code,
                  const std::string& sideName);
    void SetState(const std::string& text);
    QPushButton* stopButton() const { return stop_; }
    QPushButton* computerButton() const { return computer_; }
    QString StateText() const;

  private:
    QLabel* state_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* computer_ = nullptr;
};

// Shown over the board while the other player answers a question of the
// rules: the host waits and sees for what, or, should the other player not
// come back to it, stops hosting and answers the question here.
class AnswerWaitNotice : public QDialog {
    Q_OBJECT
  public:
    AnswerWaitNotice(QWidget* parent, std::function<void()> stopHosting);
    void Show(const std::string& question);
    QPushButton* stopButton() const { return stop_; }

  protected:
    void reject() override {}  // Escape does not hurry the other player
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* text_ = nullptr;
    QPushButton* stop_ = nullptr;
};

// The addresses of this machine that another one may reach, one a line;
// the loopback is left out.
std::string ThisMachinesAddresses();

}  // namespace qm::ui
