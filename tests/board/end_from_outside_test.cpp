// The program told to end by the desktop or by a signal: the game is saved
// as the close box saves it, nobody is asked anything, and a handler that
// was waiting for an answer goes no further.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "board/board_files_fixture.h"
#include "files/game_file_samples.h"

namespace qm {
namespace {

using test::ReadBytes;

const std::string kGame = test::JoinCrLf(test::FullGameLines("AL", {{15, 7, 7}, {16, 7, 2}}));

// Runs `during` while the next question is open, as a signal delivered
// inside the question's event loop does.
class InterruptedDialogs : public test::FakeDialogs {
  public:
    Answer ShowMessage(const MessageRequest& request) override {
        if (auto run = std::exchange(during, nullptr)) {
            run();
        }
        return FakeDialogs::ShowMessage(request);
    }
    std::function<void()> during;
};

class EndFromOutsideTest : public test::BoardFilesTest {
  protected:
    void SetUp() override {
        w.ports.dialogs = dialogs;
        path = Put("g.qmk", kGame);
    }
    void OpenAndPlay() {
        ASSERT_EQ(Open("g.qmk"), InputResult::Done);
        w.g.Units[2].X = 9;
        w.g.Units[2].Y = 9;
    }
    // What a later load of the file finds for entry 2.
    std::pair<int, int> SavedEntry2() {
        test::FakeBoard again;
        again.w.ports.files = RealFileSystem();
        again.w.g.FileTitle = "g.qmk";
        again.w.g.GamePath = path;
        EXPECT_EQ(OpenGame(again.w), InputResult::Done);
        return {again.w.g.Units[2].X, again.w.g.Units[2].Y};
    }

    InterruptedDialogs dialogs;
    std::string path;
    std::string failure;
};

TEST_F(EndFromOutsideTest, SavesTheGameAndEndsWithoutAQuestion) {
    OpenAndPlay();
    EXPECT_EQ(EndFromOutside(w, failure), InputResult::Ended);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(fb.program.ended, 1);
    EXPECT_EQ(SavedEntry2(), std::make_pair(9, 9));
    EXPECT_EQ(PressControl(w, "cmdMove"), InputResult::Ended) << "nothing runs afterwards";
}

TEST_F(EndFromOutsideTest, AFailedSaveIsToldButAsksNothing) {
    OpenAndPlay();
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(EndFromOutside(w, failure), InputResult::Ended);
    EXPECT_EQ(failure, "the file is read-only");
    EXPECT_TRUE(dialogs.messages.empty()) << "no Retry or Cancel that nobody can answer";
    EXPECT_EQ(fb.program.ended, 1);
    EXPECT_EQ(ReadBytes(path), kGame);
}

// The signal comes while New asks whether to leave: the game is saved as it
// stands, and the Yes that the closing question returns leads nowhere.
TEST_F(EndFromOutsideTest, AHandlerWaitingForAnAnswerStopsWhenItReturns) {
    OpenAndPlay();
    dialogs.answers.push_back(Answer::Yes);
    dialogs.during = [&] { EndFromOutside(w, failure); };
    EXPECT_EQ(PressControl(w, "New"), InputResult::Ended);
    EXPECT_EQ(w.handlerDepth, 0);
    EXPECT_TRUE(fb.program.launcherShown.empty());
    EXPECT_EQ(fb.program.ended, 1);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(SavedEntry2(), std::make_pair(9, 9));
}

// Half a load is no game: the file stays as it was, and the load goes no
// further than the question it was at.
TEST_F(EndFromOutsideTest, DuringTheLoadNothingIsWritten) {
    const std::string old = test::JoinCrLf(
        {"7", test::PlayerLine("Ann", false), test::PlayerLine("Bob", false), " 0 "});
    Put("g.qmk", old);
    dialogs.during = [&] { EndFromOutside(w, failure); };
    EXPECT_EQ(Open("g.qmk"), InputResult::Ended);
    ASSERT_EQ(dialogs.messages.size(), 1u) << "the note on the old scenario line";
    EXPECT_FALSE(w.loaded);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(fb.program.ended, 1);
}

TEST_F(EndFromOutsideTest, TheSessionsEndSavesAndTheGameGoesOn) {
    OpenAndPlay();
    EXPECT_EQ(SaveForSessionEnd(w, failure), InputResult::Done);
    EXPECT_EQ(SavedEntry2(), std::make_pair(9, 9));
    EXPECT_EQ(fb.program.ended, 0);
    EXPECT_FALSE(w.ended);
    EXPECT_EQ(PressControl(w, "mnuSummary"), InputResult::Done);

    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(SaveForSessionEnd(w, failure), InputResult::Refused);
    EXPECT_EQ(failure, "the file is read-only");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EndFromOutsideTest, AGameOfNoKnownScenarioIsLeftAsItWas) {
    const std::string unknown = test::JoinCrLf(test::FullGameLines("ZZ", {}));
    Put("g.qmk", unknown);
    ASSERT_EQ(Open("g.qmk"), InputResult::Done);
    EXPECT_EQ(EndFromOutside(w, failure), InputResult::Ended);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadBytes(path), unknown);
}

}  // namespace
}  // namespace qm
