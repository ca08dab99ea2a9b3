// A computer turn that ends in a direct attack, watched through
// `quillmark-cli play --json` one tick at a time: every tick is one press or
// one click, and the highlight stands over the square clicked.

#include <gtest/gtest.h>

#include "cli/transcript_fixture.h"

namespace qm {
namespace {

using test::CraftedGame;
using test::Faces;

// Gorsehold, darkpaw to move and played by the computer: two of Korvash's
// army (Mobility 3 + 3, Attack 5 + 5) on (15, 10) see Aldric's Friends
// (Defense 2) three squares east and attack them along row 10; Aldric
// keeps the brightpaw side on the board. 10 against 2: threshold 4.
CraftedGame ComputerToMove() {
    CraftedGame game;
    game.units = {{7, 15, 10}, {8, 15, 10}, {17, 18, 10}, {1, 1, 1}};
    game.currentSide = 2;
    game.computer2 = true;
    return game;
}

struct AfterTicks {
    int ticks;
    int highlightX;  // 0: hidden
    const char* status;
    int box1;  // value of check box 1
    bool doneSelecting;
    int side;
};

// The classic opponent's turns: scripts that need it say so, once the game
// is loaded, after the lines that answer the load.
class ComputerTranscript : public test::TranscriptTest {
  protected:
    test::PlayResult PlayClassic(const CraftedGame& game, const std::string& script) {
        std::size_t at = 0;
        while (script.compare(at, 7, "random ") == 0 || script.compare(at, 7, "answer ") == 0) {
            at = script.find('\n', at) + 1;
        }
        std::string classic = script;
        classic.insert(at, "press mnuStrengthClassic\n");
        return PlayCrafted(game, classic);
    }

    test::PlayResult Watch(const std::string& faces, int ticks) {
        std::string script = faces + "answer Yes\n";
        for (int t = 0; t < ticks; ++t) {
            script += "tick\n";
        }
        return PlayClassic(ComputerToMove(), script);
    }

    void Check(const std::string& faces, const AfterTicks& c) {
        SCOPED_TRACE(std::to_string(c.ticks) + " ticks");
        const test::PlayResult r = Watch(faces, c.ticks);
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        const auto& h = r.Control("shpHighlight");
        EXPECT_EQ(h["visible"], c.highlightX != 0);
        if (c.highlightX != 0) {
            EXPECT_EQ(h["left"], 720 * c.highlightX - 605);
            EXPECT_EQ(h["top"], 960 * 10 - 855);
        }
        EXPECT_EQ(r.state["status"], c.status);
        EXPECT_EQ(r.Box(1)["value"], c.box1);
        EXPECT_EQ(r.Control("cmdDoneSel")["visible"], c.doneSelecting);
        EXPECT_EQ(r.state["currentSide"], c.side);
    }
};

const char* const kMoveMode =
    "You are currently in move mode.\nSelect the square you will be starting your move from.";
const char* const kChoose = "Choose the item(s) you would like to move.";
const char* const kBudget = "You have 6 mobility units.\nSelect your destination.";
const char* const kCasualty = "Select the character which died in the attack.";

// The tick that decides presses Move; then the origin, Done Selecting, the
// three squares of the path, and Done Moving, one per tick.
TEST_F(ComputerTranscript, AWonAttackEndsWithDoneMoving) {
    const AfterTicks cases[] = {
        {1, 0, kMoveMode, 0, false, 2},
        {2, 15, kChoose, 1, true, 2},
        {3, 15, kBudget, 1, false, 2},
        {4, 16, "You have 5 mobility units left.", 1, false, 2},
        {5, 17, "You have 4 mobility units left.", 1, false, 2},
        {6, 18, "You won the attack.\nYour move is finished. Click Done &Moving.", 1, false, 2},
        {7, 0, "It is Hazel's turn.", 1, false, 1},
    };
    for (const AfterTicks& c : cases) {
        Check(Faces({1, 1}), c);
    }
}

// A lost attack: the tick after the last step sees the casualty choice,
// the next ticks box 1, the one after presses Done Selecting.
TEST_F(ComputerTranscript, ALostAttackNamesTheFirstBox) {
    const AfterTicks cases[] = {
        {5, 17, "You have 4 mobility units left.", 1, false, 2},
        {6, 18, kCasualty, 0, true, 2},
        {7, 0, kCasualty, 0, true, 2},
        {8, 0, kCasualty, 1, true, 2},
        {9, 0, "It is Hazel's turn.", 1, false, 1},
    };
    for (const AfterTicks& c : cases) {
        Check(Faces({5}), c);
    }
    const test::PlayResult r = Watch(Faces({5}), 10);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Unit(7)["x"], 0) << "box 1 was the first of Korvash's army";
    EXPECT_EQ(r.Unit(8)["x"], 17);
    EXPECT_EQ(r.Unit(17)["x"], 18);
    EXPECT_EQ(r.transcript,
              "> random 0.9\n> answer Yes\nstatus \"It is Rook's turn.\"\n"
              "> press mnuStrengthClassic\n> tick\nstatus \"You are currently in move "
              "mode.\\nSelect the square you will be "
              "starting your move from.\"\n"
              "> tick\nstatus \"Choose the item(s) you would like to move.\"\n"
              "> tick\nstatus \"You have 6 mobility units.\\nSelect your destination.\"\n"
              "> tick\nstatus \"You have 5 mobility units left.\"\n"
              "> tick\nstatus \"You have 4 mobility units left.\"\n"
              "> tick\nmessage \"Move\" YesNo \"You will have to initiate a direct attack to "
              "proceed.  Do you want to attack?\" -> Yes\nstatus \"You have 10 attack units and "
              "your opponent has 2 defense units.\"\nmessage \"Quillmark\" OK \"You will win if "
              "you roll a 3 or less, tie if you roll a 4, and lose if you roll a 5 and up. "
              "Select OK to roll\" -> OK\nmessage \"Quillmark\" OK \"You rolled a 5 and lost the "
              "attack.\" -> OK\nstatus \"Select the character which died in the attack.\"\n"
              "> tick\n> tick\n> tick\nstatus \"It is Hazel's turn.\"\n> tick\n");
}

// A person who left details mode on watches the computer's clicks land in
// the details view: nothing moves, and Done Moving ends the turn.
TEST_F(ComputerTranscript, DetailsModeCatchesTheComputersClicks) {
    const test::PlayResult r = PlayClassic(
        ComputerToMove(), "press cmdSquareDetails\ntick\ntick\ntick\ntick\ntick\ntick\ntick\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::FromLine(r.transcript, "press cmdSquareDetails"),
              "> press cmdSquareDetails\nstatus \"Click on the Square Information button to "
              "resume playing.\"\n> tick\nstatus \"You are currently in details mode.\\nTo "
              "resume moving click on &Details.\"\n> tick\n> tick\nstatus \"You did not select "
              "anyone.\"\n> tick\n> tick\n> tick\n> tick\nstatus \"It is Hazel's turn.\"\n");
    EXPECT_EQ(r.Unit(7)["x"], 15);
    EXPECT_EQ(r.Unit(8)["x"], 15);
    EXPECT_EQ(r.Control("lblDetailMore")["caption"], "Current Items: Aldric's Friends");
    EXPECT_EQ(r.Control("shpHighlight")["visible"], false);
    EXPECT_EQ(r.state["currentSide"], 1);
}

// Two computer sides: the tick after one side's Done Moving decides for the
// other. Glimp alone has no good move; the computer says so and passes with
// the empty move a person would make, one action a tick, and the game goes on.
TEST_F(ComputerTranscript, NoGoodMoveIsFollowedByTheEmptyMove) {
    CraftedGame game;
    game.units = {{4, 13, 10}, {5, 13, 10}, {2, 15, 10}, {9, 1, 1}};
    game.computer1 = true;
    game.computer2 = true;
    const test::PlayResult r = PlayClassic(game, Faces({1, 1}) + "answer Yes\ntick 6\ntick 5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::FromLine(r.transcript, "tick 5"),
              "> tick 5\nmessage \"Quillmark\" OK \"No good move!\" -> OK\nstatus \"You are "
              "currently in move mode.\\nSelect the square you will be starting your move "
              "from.\"\nstatus \"Choose the item(s) you would like to move.\"\nstatus \"You "
              "have 3 mobility units.\\nSelect your destination.\"\nstatus \"It is Hazel's "
              "turn.\"\n");
    EXPECT_EQ(r.Unit(9)["x"], 1) << "Glimp stays where he is";
    EXPECT_EQ(r.state["currentSide"], 1);
    EXPECT_EQ(r.Control("tmrAI")["enabled"], true) << "the brightpaw computer is woken";
}

// A person pressing and clicking between the computer's ticks: every press,
// tick and click of the person's is refused, a click in details mode still
// shows the square, and the computer's attack goes on as planned.
TEST_F(ComputerTranscript, APersonsPlayDuringTheComputersTurnIsRefused) {
    const test::PlayResult r =
        PlayClassic(ComputerToMove(), Faces({1, 1}) +
                                          "answer Yes\ntick\nclick 15 10\ntick\n"
                                          "check 1 0\npress cmdDoneSel\npress cmdAttack\n"
                                          "press cmdSquareDetails\nclick 18 10\n"
                                          "press cmdSquareDetails\ntick 5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::FromLine(r.transcript, "click 15 10"),
              "> click 15 10\nrefused click 15 10\n> tick\nstatus \"Choose the item(s) you "
              "would like to move.\"\n> check 1 0\nrefused chkItems 1\n> press cmdDoneSel\n"
              "refused cmdDoneSel\n> press cmdAttack\nrefused cmdAttack\n"
              "> press cmdSquareDetails\nstatus \"Click on the Square Information button to "
              "resume playing.\"\n> click 18 10\n> press cmdSquareDetails\n"
              "status \"Choose the item(s) you would like to move.\"\n> tick 5\n"
              "status \"You have 6 mobility units.\\nSelect your destination.\"\n"
              "status \"You have 5 mobility units left.\"\n"
              "status \"You have 4 mobility units left.\"\n"
              "message \"Move\" YesNo \"You will have to initiate a direct attack to proceed.  "
              "Do you want to attack?\" -> Yes\nstatus \"You have 10 attack units and your "
              "opponent has 2 defense units.\"\nmessage \"Quillmark\" OK \"You will win if you "
              "roll a 3 or less, tie if you roll a 4, and lose if you roll a 5 and up. Select OK "
              "to roll\" -> OK\nmessage \"Quillmark\" OK \"You rolled a 1 and won the "
              "attack!\" -> OK\nmessage \"Quillmark\" OK \"You rolled a 1 and will not lose a "
              "character.\" -> OK\nstatus \"You won the attack.\\nYour move is finished. "
              "Click Done &Moving.\"\nstatus \"It is Hazel's turn.\"\n");
    EXPECT_EQ(r.Unit(17)["x"], 0);
    EXPECT_EQ(r.Unit(7)["x"], 18);
    EXPECT_EQ(r.state["currentSide"], 1);
}

// The tool plays the opponent its settings name, the strong one when they
// name none: a script that needs the classic opponent says so.
TEST_F(ComputerTranscript, TheSettingsDecideWhichOpponentPlays) {
    CraftedGame game;
    game.units = {{9, 1, 1}, {17, 18, 10}};
    game.currentSide = 2;
    game.computer2 = true;
    Put("game.qmk", test::CraftedGameFile(game));
    const std::string settings = dir.File("settings.ini");
    ASSERT_EQ(Play("game.qmk", "press mnuStrengthClassic\n", {"--settings", settings}).status, 0);
    struct Case {
        bool classic;  // the settings file is given
        bool noGoodMove;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        Put("game.qmk", test::CraftedGameFile(game));
        std::vector<std::string> args = {"--json"};
        if (c.classic) {
            args.insert(args.end(), {"--settings", settings});
        }
        const test::CliResult r = Play("game.qmk", "tick\n", args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.find("No good move!") != std::string::npos, c.noGoodMove) << r.out;
        const auto state = nlohmann::json::parse(r.out.substr(r.out.find("\n{") + 1));
        EXPECT_EQ(state["controls"]["mnuStrengthClassic"]["checked"], c.classic);
        EXPECT_EQ(state["controls"]["mnuStrengthStrong"]["checked"], !c.classic);
    }
}

}  // namespace
}  // namespace qm
