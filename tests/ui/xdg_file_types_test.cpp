/*
 * Checks how the .qmk file type is registered on an XDG desktop, from the files written to the
 * tools started afterwards. The fixture gives each test a fresh temporary root holding the data,
 * config and system folders, and hands these to XdgFileTypes together with a process runner. One
 * test uses the real tools and queries the result through xdg-mime; others use a scripted runner
 * that records command lines and fakes failures. Registration goes step by step, each step
 * reporting separately whether its key was created and its value set. The last tests cover Exec
 * line escaping and compare the shipped data files with the generated text.
 */
#include "platform/xdg_file_types.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qm::platform {
namespace {

using Step = FileTypeRegistry::Step;

// An unreadable file gives a null string instead of an error, so a missing file shows up as a
// mismatch in the caller's comparison.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Records what would have been started; answers with a fixed exit code per program.
class ScriptedRunner : public ProcessRunner {
  public:
    ProcessResult Run(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment) override {
        // The program name goes in front of its arguments, so one run compares as one flat list
        // such as {"update-mime-database", "<dataHome>/mime"}.
        runs.push_back(QStringList{program} + arguments);
        dataHomes.push_back(environment.value("XDG_DATA_HOME"));
        ProcessResult result;
        // A missing program still reports exit code 0 here, so code that looks at the exit code
        // alone would take it for a success.
        result.started = !missing.contains(program);
        result.exitCode = failing.contains(program) ? 1 : 0;
        return result;
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        runs.push_back(QStringList{program} + arguments);
        return true;
    }
    std::vector<QStringList> runs;
    QStringList dataHomes;
    QStringList failing;
    QStringList missing;
};

class XdgRegistration : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // These folders don't exist yet; whoever writes into them has to create them first.
        folders.dataHome = root.filePath("data");
        folders.configHome = root.filePath("config");
        folders.dataDirs = {root.filePath("system")};
    }
    // Stops at the first step that fails either half and returns that result. After four good
    // steps it returns a default StepResult, which callers read as success, so both of its flags
    // must default to true.
    FileTypeRegistry::StepResult RunAll(XdgFileTypes& types) {
        for (const Step step :
             {Step::ExtensionKey, Step::ClassKey, Step::DefaultIconKey, Step::CommandKey}) {
            const auto result = types.RegisterStep(step);
            if (!result.keyCreated || !result.valueSet) {
                return result;
            }
        }
        return {};
    }
    QProcessEnvironment Environment() const {
        // Starting from the system environment keeps PATH, which the tools need; the inserts then
        // redirect the lookups into the temporary root, away from the user's own associations.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", root.path());
        env.insert("XDG_DATA_HOME", folders.dataHome);
        env.insert("XDG_CONFIG_HOME", folders.configHome);
        env.insert("XDG_DATA_DIRS", folders.dataDirs.join(':'));
        return env;
    }
    QString Ask(const QStringList& arguments) const {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start("xdg-mime", arguments);
        // Waits up to a minute. A timeout isn't reported here, but the caller's comparison then
        // fails on the output. Trimming drops the newline that ends the tool's answer.
        p.waitForFinished(60000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }
    static bool HaveTools() {
        for (const char* tool : {"update-mime-database", "update-desktop-database", "xdg-mime"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                return false;
            }
        }
        return true;
    }

    QTemporaryDir root;
    XdgFolders folders;
    // The space makes the tests that use this path depend on correct quoting in the Exec line.
    QString program = "/opt/Quill Games/bin/quillmark";
};

TEST_F(XdgRegistration, RealToolsAssociateTheTypeAndItReadsBack) {
    if (!HaveTools()) {
        GTEST_SKIP() << "shared-mime-info, desktop-file-utils or xdg-utils not installed";
    }
    QtProcessRunner runner;
    XdgFileTypes types(folders, program, runner);
    EXPECT_FALSE(types.IsFileTypeRegistered());

    const auto result = RunAll(types);
    EXPECT_TRUE(result.keyCreated);
    EXPECT_TRUE(result.valueSet);
    EXPECT_TRUE(types.IsFileTypeRegistered());
    EXPECT_EQ(ReadAll(folders.dataHome + "/mime/packages/quillmark-qmk_ext.xml"),
              XdgFileTypes::MimePackageXml());
    EXPECT_EQ(ReadAll(folders.dataHome + "/applications/quillmark.desktop"),
              XdgFileTypes::DesktopEntry(program));
    EXPECT_TRUE(QFile::exists(folders.dataHome +
                              "/icons/hicolor/scalable/mimetypes/application-x-qmk_ext.svg"));
    EXPECT_TRUE(QFile::exists(folders.dataHome + "/icons/hicolor/scalable/apps/quillmark.svg"));

    QFile game(root.filePath("some.qmk"));
    ASSERT_TRUE(game.open(QIODevice::WriteOnly));
    game.write("GH\r\n");
    // Closing flushes the content to disk before another process looks at the file.
    game.close();
    EXPECT_EQ(Ask({"query", "filetype", game.fileName()}), "application/x-qmk_ext");
    EXPECT_EQ(Ask({"query", "default", "application/x-qmk_ext"}), "quillmark.desktop");
    EXPECT_TRUE(ReadAll(folders.configHome + "/mimeapps.list")
                    .contains("application/x-qmk_ext=quillmark.desktop"));

    // A second registration over the first changes nothing and still works.
    EXPECT_TRUE(RunAll(types).valueSet);
    EXPECT_TRUE(types.IsFileTypeRegistered());
}

TEST_F(XdgRegistration, GeneratedDesktopEntryIsValid) {
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) {
        GTEST_SKIP() << "desktop-file-validate not installed";
    }
    const QString path = root.filePath("quillmark.desktop");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Unescaped, the path reads /opt/50% "odd" $HOME/quill\mark, which puts a percent sign,
    // quotes, a dollar sign and a backslash into one Exec line.
    file.write(XdgFileTypes::DesktopEntry("/opt/50% \"odd\" $HOME/quill\\mark").toUtf8());
    file.close();
    QProcess p;
    p.start(validator, {path});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
}

TEST_F(XdgRegistration, StepsStartTheToolsWithArgumentLists) {
    ScriptedRunner runner;
    XdgFileTypes types(folders, program, runner);
    const auto result = RunAll(types);
    EXPECT_TRUE(result.valueSet);
    // Order matters: the first run belongs to ClassKey, the other two to CommandKey, as the
    // failure table below also expects. The remaining two steps start nothing.
    const std::vector<QStringList> wanted = {
        {"update-mime-database", folders.dataHome + "/mime"},
        {"update-desktop-database", folders.dataHome + "/applications"},
        {"xdg-mime", "default", "quillmark.desktop", "application/x-qmk_ext"},
    };
    EXPECT_EQ(runner.runs, wanted);
    for (const QString& home : runner.dataHomes) {
        EXPECT_EQ(home, folders.dataHome);
    }
}

// One broken tool and the single step whose value must fail for it. With missing set the tool
// doesn't start; otherwise it starts and exits with 1.
struct ToolFailure {
    const char* name;
    const char* program;
    bool missing;
    Step failingStep;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const ToolFailure& c, std::ostream* os) {
    *os << c.name;
}

class FailingTool : public XdgRegistration, public ::testing::WithParamInterface<ToolFailure> {};

TEST_P(FailingTool, FailsItsStepsValue) {
    const ToolFailure& c = GetParam();
    ScriptedRunner runner;
    (c.missing ? runner.missing : runner.failing) << c.program;
    XdgFileTypes types(folders, program, runner);
    // Loops by itself because RunAll would stop at the first failure. With xdg-mime failing, the
    // first three steps must set their values and CommandKey must not, while keyCreated stays true
    // for all four.
    for (const Step step :
         {Step::ExtensionKey, Step::ClassKey, Step::DefaultIconKey, Step::CommandKey}) {
        const auto result = types.RegisterStep(step);
        EXPECT_TRUE(result.keyCreated);
        EXPECT_EQ(result.valueSet, step != c.failingStep) << static_cast<int>(step);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, FailingTool,
    ::testing::Values(ToolFailure{"MimeDatabase", "update-mime-database", false, Step::ClassKey},
                      ToolFailure{"NoMimeDatabase", "update-mime-database", true, Step::ClassKey},
                      ToolFailure{"DesktopDatabase", "update-desktop-database", false,
                                  Step::CommandKey},
                      ToolFailure{"XdgMime", "xdg-mime", false, Step::CommandKey},
                      ToolFailure{"NoXdgMime", "xdg-mime", true, Step::CommandKey}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XdgRegistration, FolderThatCannotBeMadeFailsKeyAndValue) {
    QFile blocker(root.filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path below a regular file can't be created even by root, which makes this more dependable
    // than removing permissions.
    folders.dataHome = root.filePath("plain-file/data");
    ScriptedRunner runner;
    XdgFileTypes types(folders, program, runner);
    for (const Step step : {Step::ExtensionKey, Step::DefaultIconKey, Step::CommandKey}) {
        const auto result = types.RegisterStep(step);
        EXPECT_FALSE(result.keyCreated) << static_cast<int>(step);
        EXPECT_FALSE(result.valueSet) << static_cast<int>(step);
    }
    EXPECT_TRUE(runner.runs.empty());
}

TEST_F(XdgRegistration, ProgramPathThatNoExecLineCarriesIsRefused) {
    ScriptedRunner runner;
    XdgFileTypes types(folders, "/tmp/odd\nname/quillmark", runner);
    const auto result = types.RegisterStep(Step::CommandKey);
    EXPECT_FALSE(result.keyCreated);
    EXPECT_FALSE(result.valueSet);
    EXPECT_FALSE(QFile::exists(folders.dataHome + "/applications/quillmark.desktop"));
    // Refusal has to come before any side effect: no desktop file is written and no tool started.
    EXPECT_TRUE(runner.runs.empty());
}

TEST_F(XdgRegistration, RegisteredWhenAnyDatabaseNamesTheExtension) {
    ScriptedRunner runner;
    XdgFileTypes types(folders, program, runner);
    const QString system = folders.dataDirs.first() + "/mime";
    ASSERT_TRUE(QDir().mkpath(system));
    QFile globs(system + "/globs2");
    ASSERT_TRUE(globs.open(QIODevice::WriteOnly));
    // Each globs2 line reads weight:type:pattern. A database that exists but lists just *.txt must
    // not count as registered.
    globs.write("# comment\n50:text/plain:*.txt\n");
    globs.close();
    EXPECT_FALSE(types.IsFileTypeRegistered());
    // Appending keeps the earlier lines. The same object must now answer differently, so the
    // answer can't be cached, and *.QMK must match regardless of case.
    ASSERT_TRUE(globs.open(QIODevice::Append));
    globs.write("50:application/x-other-game:*.QMK\n");  // another program's type still counts
    globs.close();
    EXPECT_TRUE(types.IsFileTypeRegistered());
}

// Expected values are the text as it stands in the desktop file, after two layers of escaping. For
// /a$b, quoting gives \$ and the string layer doubles the backslash to \\$; a backslash in the
// path therefore ends up as four. A percent sign is doubled, since a single one starts a field
// code, while characters such as ; and & need just the surrounding quotes.
TEST(DesktopExec, QuotesAndEscapesThePath) {
    const std::pair<QString, QString> cases[] = {
        {"/usr/bin/quillmark", "\"/usr/bin/quillmark\""},
        {"/opt/My Games/quillmark", "\"/opt/My Games/quillmark\""},
        {"/a\"b", "\"/a\\\\\"b\""},
        {"/a$b", "\"/a\\\\$b\""},
        {"/a`b", "\"/a\\\\`b\""},
        {"/a\\b", "\"/a\\\\\\\\b\""},
        {"/50%/q", "\"/50%%/q\""},
        {"/a'b;c&d|e", "\"/a'b;c&d|e\""},
        {"/a\nb", ""},
    };
    for (const auto& [path, exec] : cases) {
        EXPECT_EQ(XdgFileTypes::DesktopExecProgram(path), exec) << path.toStdString();
    }
}

// The files shipped for an installed program say what the registration writes.
TEST(ShippedData, MatchesWhatTheProgramRegisters) {
    EXPECT_EQ(ReadAll(QM_SOURCE_DIR "/data/quillmark-qmk_ext.xml"), XdgFileTypes::MimePackageXml());
    QStringList shipped = ReadAll(QM_SOURCE_DIR "/data/quillmark.desktop").split('\n');
    QStringList written = XdgFileTypes::DesktopEntry("quillmark").split('\n');
    // Must be fatal, because the loop indexes both lists by the shipped one's size.
    ASSERT_EQ(shipped.size(), written.size());
    for (int i = 0; i < shipped.size(); ++i) {
        // The Exec line is the one permitted difference: the shipped file has the bare name, the
        // generated one puts it in quotes.
        if (shipped[i].startsWith("Exec=")) {
            EXPECT_EQ(shipped[i], "Exec=quillmark %f");
            EXPECT_EQ(written[i], "Exec=\"quillmark\" %f");
        } else {
            EXPECT_EQ(shipped[i], written[i]);
        }
    }
}

}  // namespace
}  // namespace qm::platform
