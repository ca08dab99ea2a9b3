/*
 * Converts game files whose first line is a scenario number into files that name the scenario by
 * letters, by pressing mnuConvertFile on a board opened from a real file. Inside that one press
 * the scenario steps on and a question follows, again and again until the answer is Yes, so the
 * answers have to be queued beforehand. The tests then compare the bytes on disk with the game in
 * memory.
 */
#include <gtest/gtest.h>

#include "board/board_files_fixture.h"
#include "board/lifecycle.h"
#include "files/game_file_reader.h"
#include "files/game_file_samples.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

using test::FullGameLines;
using test::JoinCrLf;
using test::PlayerLine;
using test::ReadBytes;

// A text without a line break comes back whole, because find then gives npos.
std::string FirstLine(const std::string& bytes) {
    return bytes.substr(0, bytes.find("\r\n"));
}

class ConvertFileTest : public test::BoardFilesTest {
  protected:
    // Counts by title, since opening a numbered file has already put its own warning into the same
    // list of messages.
    std::size_t Questions() const {
        return static_cast<std::size_t>(std::count_if(
            fb.dialogs.messages.begin(), fb.dialogs.messages.end(),
            [](const MessageRequest& m) { return m.title == "Convert To Right Scenario"; }));
    }
};

TEST_F(ConvertFileTest, StepsThroughTheScenariosUntilTheAnswerIsYes) {
    Put("old.qmk", JoinCrLf(FullGameLines("3", {{5, 3, 0}})));
    ASSERT_EQ(Open("old.qmk"), InputResult::Done);
    // Copied before the conversion, as the reference for the loop below: the units must stay where
    // the saved game had them.
    const auto units = w.g.Units;
    // From 3 the first step tries 4 and gets No, the second tries 5 and gets Yes: two questions,
    // ending at scenario 5.
    fb.dialogs.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(PressControl(w, "mnuConvertFile"), InputResult::Done);
    EXPECT_EQ(Questions(), 2u);
    const MessageRequest& ask = fb.dialogs.messages.back();
    EXPECT_EQ(ask.text, "Did this convert to the right scenario?");
    EXPECT_EQ(ask.buttons, Buttons::YesNo);

    EXPECT_FALSE(w.ended);
    EXPECT_FALSE(w.closed);
    EXPECT_EQ(w.g.ScenarioId, 5);
    EXPECT_EQ(w.v.caption, "Elder Thornwood Quillmark - old.qmk (Hazel vs. Rook)");
    EXPECT_FALSE(w.v.mnuConvertFile.visible) << "the file now names its scenario";
    const std::string bytes = ReadBytes(dir.File("old.qmk"));
    EXPECT_EQ(FirstLine(bytes), "ET");
    GameFileContents c;
    ASSERT_FALSE(ReadGameFile(bytes, c));
    EXPECT_EQ(c.currentSide, 2);
    EXPECT_EQ(c.saved->unitsOnBoard[2], 4);
    for (std::size_t k = 1; k <= kRosterSize; ++k) {
        EXPECT_EQ(w.g.Units[k].X, units[k].X) << "entry " << k;
        EXPECT_EQ(w.g.Units[k].Y, units[k].Y) << "entry " << k;
    }
    // Its special squares are as the set-up of scenario 5 makes them.
    ASSERT_EQ(c.saved->specialSquares.size(), 4u);
    for (const SpecialSquareValue& sq : c.saved->specialSquares) {
        EXPECT_EQ(sq.code, kFortress);
    }
}

TEST_F(ConvertFileTest, ANewGameFileStaysANewGameAndTwelveWrapsToOne) {
    Put("old.qmk", JoinCrLf({"9", PlayerLine("A", false), PlayerLine("B", true), " 0 "}));
    ASSERT_EQ(Open("old.qmk"), InputResult::Done);
    // The steps from 9 are 10, 11, 12 and then 1, which takes three times No and one Yes.
    fb.dialogs.answers = {Answer::No, Answer::No, Answer::No, Answer::Yes};
    EXPECT_EQ(PressControl(w, "mnuConvertFile"), InputResult::Done);
    EXPECT_EQ(w.g.ScenarioId, 1);
    EXPECT_EQ(ReadBytes(dir.File("old.qmk")),
              JoinCrLf({"AL", PlayerLine("A", false), PlayerLine("B", true), " 0 "}));
    EXPECT_TRUE(w.newGameFile);
    // Units counts from 1 and the roster from 0, so entry 1 is compared with roster[0].
    EXPECT_EQ(w.g.Units[1].X, FindScenario(1)->roster[0].x);
}

TEST_F(ConvertFileTest, AFileThatCannotBeWrittenStopsTheConversion) {
    Put("old.qmk", JoinCrLf(FullGameLines("0", {})));
    ASSERT_EQ(Open("old.qmk"), InputResult::Done);
    // Set after the load, so that reading works and the writing is what fails.
    w.g.PlayerName[1] = "\u65E5";  // the file cannot hold this name
    EXPECT_EQ(PressControl(w, "mnuConvertFile"), InputResult::Done);
    EXPECT_EQ(Questions(), 0u);
    EXPECT_NE(fb.dialogs.messages.back().text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(FirstLine(ReadBytes(dir.File("old.qmk"))), "0");
    EXPECT_EQ(w.g.ScenarioId, 0);
}

}  // namespace
}  // namespace qm
