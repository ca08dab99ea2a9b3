/*
 * Shows help pages from a Qt help collection in a single window. The constructor opens the
 * collection and keeps the namespace of its first registered documentation; an empty namespace
 * later means there is no help to show. ShowPage turns a page name into a qthelp address, and the
 * browser then fetches the page through loadResource, which reads from the engine. Clicked links
 * return through Follow.
 */
#include "ui/help_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QKeyEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "ui/quill_picture.h"

namespace qm::ui {

HelpBrowser::HelpBrowser(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    // Left to itself the browser hands every link that is not a plain file
    // to the desktop, qthelp pages included.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::Follow);
}

void HelpBrowser::Follow(const QUrl& link) {
    // Links in a page are mostly relative, so they are resolved against the page on show: "B.htm"
    // clicked in "A.htm" becomes the qthelp address of B.htm beside it and stays in this window.
    const QUrl target = source().resolved(link);
    if (target.scheme() == "qthelp") {
        setSource(target);
    } else {
        QDesktopServices::openUrl(target);
    }
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == "qthelp") {
        // Without a collection file the engine is null, and the answer is empty bytes.
        return engine_ != nullptr ? engine_->fileData(name) : QByteArray();
    }
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(const QString& collection, QWidget* parent)
    : QWidget(parent, Qt::Window), collection_(collection) {
    setWindowTitle("Quillmark Help");
    setWindowIcon(QIcon(QuillPicture(64)));
    // A help engine never creates a missing collection: it only reads one.
    if (QFileInfo(collection).isFile()) {
        engine_ = std::make_unique<QHelpEngineCore>(collection);
        if (engine_->setupData() && !engine_->registeredDocumentations().isEmpty()) {
            namespace_ = engine_->registeredDocumentations().first();
        }
    }
    // The browser keeps a bare pointer to the engine, so the engine must be set up before this
    // line.
    browser_ = new HelpBrowser(engine_.get(), this);
    auto* tools = new QToolBar(this);
    tools->addAction("Back", browser_, &QTextBrowser::backward);
    tools->addAction("Forward", browser_, &QTextBrowser::forward);
    tools->addAction("Contents", this, [this] { ShowPage(""); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(browser_);
    resize(720, 600);
}

// Defined here because the unique_ptr needs the complete QHelpEngineCore type, which the header
// only declares.
HelpWindow::~HelpWindow() = default;

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QUrl HelpWindow::PageUrl(const std::string& page) const {
    const QString name = page.empty() ? QString(kStartPage) : ToQ(page);
    // The name is parsed as part of the whole address, so in "Page.htm#Anchor" the part after #
    // becomes the fragment.
    return QUrl("qthelp://" + namespace_ + "/doc/" + name);
}

void HelpWindow::ShowPage(const std::string& page) {
    if (HasHelpFile()) {
        browser_->setSource(PageUrl(page));
    } else {
        browser_->setHtml(
            "<h2>The help file is missing</h2><p>Quillmark looked for its help in "
            "<code>" +
            collection_.toHtmlEscaped() +
            "</code> and could not open it. Reinstalling the program puts it "
            "back.</p>");
    }
    show();
    raise();
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qm::ui
