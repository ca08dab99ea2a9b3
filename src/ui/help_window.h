#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <string>

class QHelpEngineCore;

namespace qm::ui {

// Shows pages of the compiled help file, whose links stay inside it.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser(QHelpEngineCore* engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    // Pages of the help file open here; anything else in the desktop's browser.
    void Follow(const QUrl& link);

    QHelpEngineCore* engine_;
};

// The program's own help viewer: one window, reused for every page.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // collection: the ".qhc" file made by qhelpgenerator.
    explicit HelpWindow(const QString& collection, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // page "" is the start page; "Page.htm#Anchor" scrolls to the anchor.
    // Shows and raises the window and gives it the focus; never waits.
    void ShowPage(const std::string& page);
    bool HasHelpFile() const { return !namespace_.isEmpty(); }
    QUrl PageUrl(const std::string& page) const;
    HelpBrowser* Browser() const { return browser_; }

    static constexpr const char* kStartPage = "index.htm";

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::unique_ptr<QHelpEngineCore> engine_;
    QString collection_;
    QString namespace_;
    HelpBrowser* browser_ = nullptr;
};

}  // namespace qm::ui
