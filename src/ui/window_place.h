#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace qm::ui {

// Keeps where a window stood and how large it was, for the user, from one
// game to the next: restored when the place is made, written whenever the
// window is hidden (closed, or left for the launcher).
class WindowPlace : public QObject {
    Q_OBJECT
  public:
    WindowPlace(QWidget* window, QString name);

    // The settings file of window places, apart from the game's settings.
    static constexpr const char* kSettingsName = "Windows";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QString key_;
};

// Puts a window that is about to be shown in the middle of its screen. A
// window shown while another still stands is otherwise put wherever the
// window manager finds room, often at the screen's edge.
void CentreOnScreen(QWidget* window);

}  // namespace qm::ui
