// The desktop program told to end by a signal, from the outside: the real
// program on the offscreen platform with a game named on its command line.
// The game is saved as the close box saves it, and the program ends with
// the signal, also while a question of its own is open.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QProcess>
#include <csignal>
#include <cstring>
#include <string>

#include "support/temp_folder.h"

namespace qm::ui {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

std::string Crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

std::string Player(const std::string& name) {
    return name + std::string(54 - name.size(), ' ') + "False";
}

int LineCount(const std::string& text) {
    int lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

class EndSignals : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(folder.File("screen.json"),
                   R"({"screens":[{"name":"S","x":0,"y":0,"width":1024,"height":768,"dpr":1}]})");
        game = folder.File("g.qmk");
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        if (watch >= 0) {
            ::close(watch);
        }
    }

    // Starts the program on the game once inotify watches the file's reads.
    void Start() {
        watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, game.c_str(), IN_CLOSE_NOWRITE), 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = QString::fromStdString(folder.path());
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + home + "/screen.json");
        program.setProcessEnvironment(env);
        program.start(QM_PROGRAM_PATH, {QString::fromStdString(game)});
        ASSERT_TRUE(program.waitForStarted());
    }

    // Waits until the program has read its game file. The load reads it in
    // one event, so a signal is taken after that event has ended, or in the
    // loop of a question the load asks. (inotify may fold the load's two
    // reads into one event.)
    void WaitForTheLoad() {
        pollfd ready{watch, POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 40000), 1) << "the program never read its game";
        alignas(inotify_event) char buffer[4096];
        ASSERT_GT(::read(watch, buffer, sizeof buffer), 0);
    }

    void SignalAndWait(int signal) {
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(40000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "it ends by the signal";
        EXPECT_EQ(program.exitCode(), signal);
    }

    TempFolder folder;
    std::string game;
    QProcess program;
    int watch = -1;
};

class EachEndSignal : public EndSignals, public ::testing::WithParamInterface<int> {};

TEST_P(EachEndSignal, SavesTheOpenGameAndEndsTheProgram) {
    WriteBytes(game, Crlf({"GH", Player("Ann"), Player("Bob"), " 1 "}));
    Start();
    WaitForTheLoad();
    SignalAndWait(GetParam());
    const std::string saved = ReadBytes(game);
    EXPECT_EQ(LineCount(saved), 58) << "the full game, with its one special square";
    EXPECT_EQ(saved.substr(0, 4), "GH\r\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, EachEndSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// The old form of the scenario line makes the load ask a question first; a
// half-loaded game is no game to save.
TEST_F(EndSignals, DuringAQuestionOfTheLoadTheProgramEndsAndTheFileStays) {
    const std::string old = Crlf({"7", Player("Ann"), Player("Bob"), " 0 "});
    WriteBytes(game, old);
    Start();
    WaitForTheLoad();
    SignalAndWait(SIGTERM);
    EXPECT_EQ(ReadBytes(game), old);
}

}  // namespace
}  // namespace qm::ui
