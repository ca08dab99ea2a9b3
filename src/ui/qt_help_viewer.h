#pragma once

#include <QPointer>
#include <QString>

#include "core/ports/help_viewer.h"
#include "ui/help_window.h"

namespace qm::ui {

// The help file beside the program ("quillmark.qhc" with its ".qch"), or
// in the shared data folder of an installed program.
QString FindHelpCollection();

// Help pages in the program's own help window, opened without waiting.
class QtHelpViewer : public HelpViewer {
  public:
    explicit QtHelpViewer(QString collection = FindHelpCollection());
    ~QtHelpViewer() override;
    void ShowHelpPage(const std::string& page) override;
    HelpWindow* Window() const { return window_; }

    static constexpr const char* kCollectionName = "quillmark.qhc";

  private:
    QString collection_;
    QPointer<HelpWindow> window_;
};

}  // namespace qm::ui
