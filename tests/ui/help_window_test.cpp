/*
 * Checks the help window against the help collection named at build time: pages open with the
 * right title and anchor, links inside the collection resolve, and links followed with the
 * keyboard either stay in the window or go to the desktop's browser. The page test draws its cases
 * from a table plus one page for each scenario. The tests that follow links first put a recorder
 * in place as Qt's URL handler, so an outgoing URL is noted and not launched. The remaining tests
 * cover Escape, a missing collection and the reuse of one window.
 */
#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <cctype>

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "board/file_type_commands.h"
#include "rules/help_commands.h"
#include "scenarios/scenario_catalogue.h"
#include "ui/qt_help_viewer.h"

namespace qm::ui {
namespace {

QString Collection() {
    return QM_HELP_COLLECTION;
}

struct PageCase {
    std::string page;
    QString title;
    QString anchor;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << (c.page.empty() ? std::string("start page") : c.page);
}

std::vector<PageCase> EveryPageACommandNames() {
    std::vector<PageCase> pages = {
        {"", "Quillmark Help", ""},
        {"GettingStarted.htm", "Getting Started", ""},
        {"Terrain Info.htm", "Terrain", ""},
        {"Troubleshooting.htm#ManualFix", "Troubleshooting", "ManualFix"},
        {kRemoveFileTypePage, "Troubleshooting", "Remove"},
        {ItemDetailsPage(0), "The pieces of every scenario", ""},
    };
    // Ids run from 1 to kScenarioCount inclusive; id 0 is already in the table with a title of its
    // own. The expected title is built from the catalogue, so a page and its scenario must agree
    // on the name.
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        pages.push_back(
            {ItemDetailsPage(id), QString(FindScenario(id)->title) + ": the pieces", ""});
    }
    return pages;
}

class HelpPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(HelpPage, OpensAtItsPageAndAnchor) {
    const PageCase& c = GetParam();
    HelpWindow window(Collection());
    ASSERT_TRUE(window.HasHelpFile()) << Collection().toStdString();
    window.ShowPage(c.page);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Browser()->source(), window.PageUrl(c.page));
    EXPECT_EQ(window.Browser()->documentTitle(), c.title);
    // A title can be present over an empty body, so the text is measured as well.
    EXPECT_GT(window.Browser()->document()->characterCount(), 200);
    if (!c.anchor.isEmpty()) {
        EXPECT_EQ(window.Browser()->source().fragment(), c.anchor);
        // source() repeats the fragment that was asked for even if the page has no such anchor, so
        // the anchor itself is looked for in the loaded document.
        EXPECT_TRUE(window.Browser()->document()->toHtml().contains("name=\"" + c.anchor + "\""));
    }
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique
// and not empty. Troubleshooting.htm#ManualFix becomes Troubleshooting_htm_ManualFix, and the
// empty page becomes Start.
INSTANTIATE_TEST_SUITE_P(Commands, HelpPage, ::testing::ValuesIn(EveryPageACommandNames()),
                         [](const auto& info) {
                             std::string name = info.param.page.empty() ? "Start" : "";
                             for (const char c : info.param.page) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(HelpFile, EveryLinkBetweenPagesLeadsToAPage) {
    QHelpEngineCore engine(Collection());
    ASSERT_TRUE(engine.setupData());
    const QString ns = engine.registeredDocumentations().value(0);
    const QList<QUrl> files = engine.files(ns, QString(), "htm");
    // Without a lower bound the loop would pass on an empty list and check nothing.
    ASSERT_GE(files.size(), 17);
    for (const QUrl& file : files) {
        QTextDocument page;
        page.setHtml(QString::fromUtf8(engine.fileData(file)));
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                // The prefix also matches https. Such links leave the collection, so there is no
                // file data to look up for them.
                if (href.isEmpty() || href.startsWith("http")) {
                    continue;
                }
                // Links are written relative to their page: details.htm is looked up in the folder
                // of the page that names it.
                const QUrl target = file.resolved(QUrl(href));
                EXPECT_FALSE(engine.fileData(target).isEmpty())
                    << file.toString().toStdString() << " links to " << href.toStdString();
            }
        }
    }
}

// Catches the URLs that would go to the desktop's browser.
class OutsideLinks : public QObject {
    Q_OBJECT
  public:
    OutsideLinks() {
        // qthelp is caught too, so a help page wrongly handed to the desktop shows up in opened.
        // Qt calls the slot by its name, so Open has to stay a slot that takes a QUrl.
        for (const char* scheme : {"qthelp", "https", "http"}) {
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        }
    }
    ~OutsideLinks() override {
        // The handlers are registered for the whole process; removing them limits the recording to
        // one test.
        for (const char* scheme : {"qthelp", "https", "http"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    QList<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

// Tab reaches the page's links and Enter follows one, as a reader without a
// mouse does: the pages of the help file open in the help window itself.
TEST(HelpWindowLinks, LinksBetweenPagesOpenInTheWindow) {
    OutsideLinks outside;
    HelpWindow window(Collection());
    window.ShowPage("");
    const QStringList wanted = {"GettingStarted.htm", "Terrain Info.htm", "details.htm",
                                "Network Play.htm", "Troubleshooting.htm"};
    for (int link = 0; link < wanted.size(); ++link) {
        // The link followed in the previous round left the start page, so each round begins there
        // again. Link 0 needs one Tab and link 2, details.htm, needs three.
        window.ShowPage("");
        for (int tab = 0; tab <= link; ++tab) {
            QTest::keyClick(window.Browser(), Qt::Key_Tab);
        }
        QTest::keyClick(window.Browser(), Qt::Key_Return);
        EXPECT_EQ(window.Browser()->source().fileName().toStdString(),
                  wanted.at(link).toStdString());
        EXPECT_EQ(window.Browser()->source().scheme().toStdString(), "qthelp");
    }
    // The loop ends on Troubleshooting.htm, whose first link leads back to the start page.
    QTest::keyClick(window.Browser(), Qt::Key_Tab);
    QTest::keyClick(window.Browser(), Qt::Key_Return);
    EXPECT_EQ(window.Browser()->source().fileName().toStdString(), "index.htm");
    EXPECT_TRUE(outside.opened.isEmpty());
}

TEST(HelpWindowLinks, LinksOutOfTheHelpFileGoToTheBrowser) {
    OutsideLinks outside;
    HelpWindow window(Collection());
    window.ShowPage("");
    window.Browser()->setHtml("<p><a href=\"https://example.org/rules\">rules</a></p>");
    QTest::keyClick(window.Browser(), Qt::Key_Tab);
    QTest::keyClick(window.Browser(), Qt::Key_Return);
    EXPECT_EQ(outside.opened, QList<QUrl>{QUrl("https://example.org/rules")});
}

TEST(HelpWindowLinks, EscapeClosesTheWindow) {
    HelpWindow window(Collection());
    window.ShowPage("GettingStarted.htm");
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(window.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(HelpFile, MissingFileIsSaidInTheWindow) {
    HelpWindow window("/nonexistent/quillmark.qhc");
    EXPECT_FALSE(window.HasHelpFile());
    window.ShowPage("GettingStarted.htm");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Browser()->toPlainText().contains("/nonexistent/quillmark.qhc"));
}

TEST(HelpViewer, OneWindowServesEveryPage) {
    ui::QtHelpViewer viewer(Collection());
    viewer.ShowHelpPage("GettingStarted.htm");
    HelpWindow* first = viewer.Window();
    ASSERT_NE(first, nullptr);
    viewer.ShowHelpPage(ItemDetailsPage(12));
    EXPECT_EQ(viewer.Window(), first);
    // Scenario 12 has this page; the check shows that the second call moved the existing window
    // on.
    EXPECT_TRUE(first->Browser()->source().toString().endsWith("/doc/LUBdetails.htm"));
}

}  // namespace
}  // namespace qm::ui

#include "help_window_test.moc"
