/*
 * Checks the About window's text and layout, its link to the board's menu, and how a tune is
 * handed to an outside player. The window is built alone for its text and layout. For the menu it
 * is opened through QtDesktop, which the board reaches as a port, and its closing is passed back
 * through the form. Music tests give QtDesktop a runner that only records, so no outside program
 * is started.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "board_form_fixture.h"
#include "launcher/list_names.h"
#include "ui/about_window.h"
#include "ui/qt_desktop.h"

namespace qm::ui::test {
namespace {

class Recorder : public platform::ProcessRunner {
  public:
    platform::ProcessResult Run(const QString&, const QStringList&,
                                const QProcessEnvironment&) override {
        // Nothing is run; the caller gets a default result.
        return {};
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        // Each start becomes one list, the program first and its arguments after it, so a test
        // sees exactly how they were split.
        started.push_back(QStringList{program} + arguments);
        return true;
    }
    std::vector<QStringList> started;
};

// Puts each label on a line of its own, so a search cannot match across two labels by accident.
QString AllText(QWidget* window) {
    QString text;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        text += label->text() + '\n';
    }
    return text;
}

TEST(AboutWindow, ShowsNameVersionCreditsAndTheQuotedScenarios) {
    AboutWindow about;
    const QString text = AllText(&about);
    EXPECT_TRUE(text.contains("Quillmark"));
    EXPECT_TRUE(text.contains(QString("Version ") + QM_VERSION_FOR_TESTS));
    EXPECT_TRUE(text.contains("developers"));
    std::string quoted;
    ListNames(true, quoted);
    // The last character of the list is left out of the search, so the window need not show it.
    EXPECT_TRUE(text.contains(QString::fromStdString(quoted.substr(0, quoted.size() - 1))));
    EXPECT_FALSE(about.isModal());
}

// Every paragraph shows all its lines, at the size the window opens with
// and at a larger font.
TEST(AboutWindow, ShowsEveryLineOfItsParagraphs) {
    // 0 keeps the window's own font. The others are set before show, so the first layout already
    // uses them.
    for (const int pixels : {0, 15, 21}) {
        AboutWindow about;
        if (pixels > 0) {
            QFont font = about.font();
            font.setPixelSize(pixels);
            about.setFont(font);
        }
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        int paragraphs = 0;
        for (QLabel* label : about.findChildren<QLabel*>()) {
            if (label->wordWrap()) {
                ++paragraphs;
                EXPECT_EQ(Cut(label), "") << label->text().toStdString() << " at " << pixels;
                EXPECT_TRUE(Inside(label, &about)) << label->text().toStdString();
            }
        }
        // Word wrap is what marks a label as a paragraph. The count keeps the test from passing
        // when the loop found none to check.
        EXPECT_EQ(paragraphs, 3);
    }
}

class AboutFromTheMenu : public BoardForm {
  protected:
    void SetUp() override {
        // The form does not exist yet, so the desktop gets a function that looks it up when
        // called, not a pointer that would be null.
        desktop = std::make_unique<ui::QtDesktop>(runner, [this] { return form.get(); });
        b.w.ports.desktop = desktop.get();
        // Closing the window goes through Deliver to CloseAboutWindow, which changes the board's
        // view; the menu entry is then enabled from there.
        desktop->onAboutClosed = [this] {
            form->Deliver([this] { return CloseAboutWindow(b.w); });
        };
        Open();
    }
    // Declared before desktop, which uses it, so it is destroyed after it.
    Recorder runner;
    std::unique_ptr<ui::QtDesktop> desktop;
};

TEST_F(AboutFromTheMenu, EntryIsDisabledUntilTheWindowCloses) {
    form->Action("mnuAbout")->trigger();
    ASSERT_NE(desktop->About(), nullptr);
    EXPECT_TRUE(desktop->About()->isVisible());
    EXPECT_FALSE(form->Action("mnuAbout")->isEnabled());
    desktop->About()->close();
    // The window is let go only once the event loop has run, so the test waits for the pointer to
    // become null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop->About() == nullptr; }, 10000));
    EXPECT_TRUE(form->Action("mnuAbout")->isEnabled());
    EXPECT_TRUE(b.w.v.mnuAbout.enabled);
}

TEST(MusicPlayer, GetsTheFileAsOneFileUrl) {
    QTemporaryDir folder;
    // Spaces, quotes, a semicolon and leading dashes would split the name or pass for an option if
    // it went through a shell or was given bare. As a file URL it stays one argument, and
    // toLocalFile must give back the same path.
    const QString tune = folder.filePath("--help; rm -rf ~ 'song'.ogg");
    QFile file(tune);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Recorder runner;
    ui::QtDesktop desktop(runner, nullptr);
    EXPECT_TRUE(desktop.PlayMusic(tune.toStdString()));
    ASSERT_EQ(runner.started.size(), 1u);
    const QStringList& run = runner.started.front();
    ASSERT_EQ(run.size(), 2);
    EXPECT_EQ(run.at(0), "xdg-open");
    EXPECT_TRUE(run.at(1).startsWith("file:///"));
    EXPECT_EQ(QUrl(run.at(1)).toLocalFile(), tune);
}

TEST(MusicPlayer, NoFileNoPlayer) {
    Recorder runner;
    ui::QtDesktop desktop(runner, nullptr);
    EXPECT_FALSE(desktop.PlayMusic("/nonexistent/tune.ogg"));
    // A folder exists but is not a file, so it must be refused just like a missing path.
    EXPECT_FALSE(desktop.PlayMusic(QDir::tempPath().toStdString()));
    EXPECT_TRUE(runner.started.empty());
}

}  // namespace
}  // namespace qm::ui::test
