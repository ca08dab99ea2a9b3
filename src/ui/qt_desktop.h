#pragma once

#include <QPointer>
#include <functional>

#include "core/ports/desktop.h"
#include "platform/process_runner.h"
#include "ui/about_window.h"

namespace qm::ui {

// The about window, the greeting's author window and the media player.
class QtDesktop : public Desktop {
  public:
    QtDesktop(platform::ProcessRunner& runner, std::function<QWidget*()> parent);
    ~QtDesktop() override;

    void ShowAbout() override;
    void ShowAuthor() override;
    // The desktop's default player gets the file as one file URL, which no
    // program can mistake for an option.
    bool PlayMusic(const std::string& path) override;

    std::function<void()> onAboutClosed;
    AboutWindow* About() const { return about_; }

  private:
    platform::ProcessRunner& runner_;
    std::function<QWidget*()> parent_;
    QPointer<AboutWindow> about_;
};

}  // namespace qm::ui
