// Symbolic links and the game file, with real files and links: where the
// game was loaded from is where it is saved, whatever is put in its place
// afterwards, and a finished game takes its file along.

#include <gtest/gtest.h>

#include <filesystem>

#include "board/board_files_fixture.h"
#include "board/lifecycle.h"
#include "files/game_file_samples.h"
#include "rules/turn_flow.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

const std::string kGame = test::JoinCrLf(test::FullGameLines("AL", {{15, 7, 7}, {16, 7, 2}}));
// Unlike anything a save writes, so a write that followed a link to this file would show.
const std::string kOther = "someone else's file\n";

class GameFileLinks : public test::BoardFilesTest {
  protected:
    // Each test starts with a game, a link to it, and an unrelated file that has to keep its bytes
    // throughout.
    void SetUp() override {
        real = Put("real.qmk", kGame);
        other = Put("other.txt", kOther);
        fs::create_symlink(real, dir.File("link.qmk"));
    }
    // A move on the board, so that a save writes something new.
    void Play() {
        w.g.Units[2].X = 9;
        w.g.Units[2].Y = 9;
    }
    // fs::remove takes away the name itself and not what a link points to. It has to come first,
    // as create_symlink fails on a name that exists.
    void SwapInLinkTo(const std::string& name, const std::string& target) {
        fs::remove(dir.File(name));
        fs::create_symlink(target, dir.File(name));
    }
    // A column of 0 takes a unit off the board. With all of side 2 gone, the recount finds the
    // game finished and leaves by throwing ProgramEnded, which is caught here so that the test can
    // look at the files.
    void WinForBrightpaw() {
        for (UnitRecord& u : w.g.Units) {
            if (u.Side == 2) {
                u.X = 0;
            }
        }
        EXPECT_THROW(RecountUnits(w), ProgramEnded);
    }
    // Looks at the name without following it. A link whose target has been removed still counts as
    // existing, where fs::exists would report it as gone.
    bool Exists(const std::string& name) const {
        return fs::symlink_status(dir.File(name)).type() != fs::file_type::not_found;
    }

    std::string real, other;
};

TEST_F(GameFileLinks, ALinkSwappedInAfterTheLoadIsReplacedNotFollowed) {
    ASSERT_EQ(Open("real.qmk"), InputResult::Done);
    Play();
    SwapInLinkTo("real.qmk", other);
    ASSERT_EQ(PressControl(w, "mnuSave"), InputResult::Done);
    EXPECT_TRUE(fb.dialogs.messages.empty());
    EXPECT_EQ(ReadBytes(other), kOther);
    // The save puts a regular file under the name, where the link had been.
    EXPECT_FALSE(fs::is_symlink(real));
    EXPECT_NE(ReadBytes(real), kGame);
    EXPECT_EQ(ReadBytes(real).substr(0, 4), "AL\r\n");
}

TEST_F(GameFileLinks, AGameOpenedThroughALinkIsSavedToItsRealFileOnly) {
    ASSERT_EQ(Open("link.qmk"), InputResult::Done);
    Play();
    ASSERT_EQ(PressControl(w, "mnuSave"), InputResult::Done);
    // The link survives the save, because the new bytes went to the file behind it.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.qmk")));
    const std::string saved = ReadBytes(real);
    EXPECT_NE(saved, kGame);

    // The link now names another file; the game stays with the one it came from.
    SwapInLinkTo("link.qmk", other);
    // Another move, so that the save made on closing differs from the bytes kept in saved.
    w.g.Units[2].X = 10;
    EXPECT_EQ(CloseWindow(w), InputResult::Ended);
    EXPECT_EQ(ReadBytes(other), kOther);
    EXPECT_NE(ReadBytes(real), saved);
    EXPECT_EQ(fs::read_symlink(dir.File("link.qmk")), other);
}

TEST_F(GameFileLinks, SaveAsToALinkWritesTheFileItNamesThen) {
    ASSERT_EQ(Open("real.qmk"), InputResult::Done);
    const std::string target = Put("target.qmk", "old");
    fs::create_symlink(target, dir.File("to-target.qmk"));
    fb.dialogs.texts.push_back(dir.File("to-target.qmk"));
    ASSERT_EQ(PressControl(w, "mnuSaveAs"), InputResult::Done);
    // No move was made since the load, so the copy and the source hold the same bytes.
    EXPECT_EQ(ReadBytes(target), ReadBytes(real));
    // The link changes after Save As has used it; the plain save that follows must not go where it
    // points now.
    SwapInLinkTo("to-target.qmk", other);
    ASSERT_EQ(PressControl(w, "mnuSave"), InputResult::Done);
    EXPECT_EQ(ReadBytes(other), kOther);
}

TEST_F(GameFileLinks, AFinishedGameOpenedThroughALinkRemovesTheFileAndTheLink) {
    ASSERT_EQ(Open("link.qmk"), InputResult::Done);
    // The game knows both names here: the link it was opened by and the file behind it. Both have
    // to go.
    WinForBrightpaw();
    EXPECT_FALSE(Exists("real.qmk")) << "it would load again at the position before the end";
    EXPECT_FALSE(Exists("link.qmk"));
    EXPECT_EQ(ReadBytes(other), kOther);
}

TEST_F(GameFileLinks, AFinishedGameRemovesALinkSwappedInButNotWhatItNames) {
    ASSERT_EQ(Open("real.qmk"), InputResult::Done);
    // The name the game was loaded from is now a link, so removing it must take the link and spare
    // other.txt.
    SwapInLinkTo("real.qmk", other);
    WinForBrightpaw();
    EXPECT_FALSE(Exists("real.qmk"));
    EXPECT_EQ(ReadBytes(other), kOther);
    EXPECT_TRUE(Exists("link.qmk")) << "another name of the file is no business of this game";
}

}  // namespace
}  // namespace qm
