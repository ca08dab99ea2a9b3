// Moves played through `quillmark-cli play` on crafted games of Gorsehold
// (scenario 7), checked as transcripts.
//
// Gorsehold's entries used here: 1 Aldric (Mobility 3, Attack 5, Defense 5),
// 2 Korvash (3, 3, 3), 3 Fernwhisk Squirrels (5, 8, 9, climber), 4 Pigmy
// Shrews (3, 7, 6), 5 Shrews (4, 7, 6), 6 Korvash's Slaves (4, 8, 5), 9 Glimp
// (3, 3, 3), 12 Brannoc and 13 Hulwyn (3, 3, 5, fliers), 16 Tamlin (4, 4, 4,
// climber), 17 Aldric's Friends (3, 2, 2), 18 the cart (Mobility 6,
// Defense 4), 19..24 boats.

#include <gtest/gtest.h>

#include "cli/transcript_fixture.h"

namespace qm {
namespace {

using test::CraftedGame;
using test::Faces;
using test::FromLine;
using test::Placement;

// Glimp far away keeps the darkpaw side on the board.
constexpr Placement kDarkpawKeeper{9, 1, 2};

// Leaves the boxes as they come up, all ticked, so everything on the square that can be chosen
// goes along. It stops after Done Selecting, with the budget set and no step taken. A test adds
// its own steps and, to end the move and pass the turn, a second press of cmdMove.
std::string MoveFrom(int x, int y) {
    return "press cmdMove\nclick " + std::to_string(x) + " " + std::to_string(y) +
           "\npress cmdDoneSel\n";
}

// The keeper is added to each position, so a case that kills Korvash, or has no darkpaw unit of
// its own, still leaves Glimp on (1, 2) for that side. The list is taken by value, so the case's
// own units stay as they are.
CraftedGame Gorsehold(std::vector<Placement> units, int side = 1) {
    units.push_back(kDarkpawKeeper);
    CraftedGame game;
    game.units = std::move(units);
    game.currentSide = side;
    return game;
}

class MoveTranscript : public test::TranscriptTest {};

// The expected text runs from fromLine to the end of the transcript, not just over that line's own
// output. Clicks after it are therefore checked too, and one that has no effect on the status line
// appears as its bare "> " line.
struct StepCase {
    const char* name;
    std::vector<Placement> units;
    std::string script;
    std::string fromLine;  // the script line whose output is checked
    std::string expected;
};

// One case per step result; result 5 needs more than 7 transport pieces on
// one square, more than any scenario has.
TEST_F(MoveTranscript, EveryStepResultShowsItsText) {
    const std::string askAttack =
        "message \"Move\" YesNo \"You will have to initiate a direct attack to proceed.  Do you "
        "want to attack?\" -> ";
    // The 12 is Aldric's Attack 5 plus the 7 of Pigmy Shrews, the 3 is Korvash's Defense. At these
    // odds faces 1 to 3 win, 4 ties and 5 or more loses, which is why the cases roll 1, 4 and 5.
    // Changing who stands on either square changes this text and the faces needed.
    const std::string explained =
        "status \"You have 12 attack units and your opponent has 3 defense units.\"\n"
        "message \"Quillmark\" OK \"You will win if you roll a 3 or less, tie if you roll a 4, "
        "and lose if you roll a 5 and up. Select OK to roll\" -> OK\n";
    // Aldric alone has a budget of 3, and steps onto columns 16, 17 and 18 leave 2, 1 and 0.
    // Refused steps cost nothing: from (3, 9) two accepted steps bring 3 down to 1 with two
    // refusals between them. A won attack uses two faces, one for the attack and one for the loss
    // of a character, while a tie or a defeat uses one. Aldric's 5 alone against Korvash's 3
    // brings the warning about too few attack units; the 12 of Aldric and Pigmy Shrews does not.
    const StepCase cases[] = {
        {"0 accepted",
         {{1, 15, 10}},
         MoveFrom(15, 10) + "click 16 10\n",
         "click 16 10",
         "> click 16 10\nstatus \"You have 2 mobility units left.\"\n"},
        {"0 accepted, the last unit spent",
         {{1, 15, 10}},
         MoveFrom(15, 10) + "click 16 10\nclick 17 10\nclick 18 10\nclick 18 9\npress cmdMove\n",
         "click 18 10",
         "> click 18 10\nstatus \"You have 0 mobility units left.\\nClick Done &Moving\"\n"
         "> click 18 9\n> press cmdMove\nstatus \"It is Rook's turn.\"\n"},
        {"1 joined own units",
         {{1, 15, 10}, {4, 16, 10}},
         MoveFrom(15, 10) + "click 16 10\nclick 17 10\npress cmdMove\n",
         "click 16 10",
         "> click 16 10\nstatus \"You stepped into a square with characters from your "
         "side.\\nYour move is finished. Click Done &Moving.\"\n"
         "> click 17 10\n> press cmdMove\nstatus \"It is Rook's turn.\"\n"},
        {"2 direct attack won",
         {{1, 15, 10}, {4, 15, 10}, {2, 16, 10}},
         Faces({1, 1}) + MoveFrom(15, 10) + "answer Yes\nclick 16 10\n",
         "click 16 10",
         "> click 16 10\n" + askAttack + "Yes\n" + explained +
             "message \"Quillmark\" OK \"You rolled a 1 and won the attack!\" -> OK\n"
             "message \"Quillmark\" OK \"You rolled a 1 and will not lose a character.\" -> OK\n"
             "status \"You won the attack.\\nYour move is finished. Click Done &Moving.\"\n"},
        {"3 diagonal, same square, two away",
         {{1, 15, 10}},
         MoveFrom(15, 10) + "click 16 9\nclick 15 10\nclick 17 10\n",
         "click 16 9",
         "> click 16 9\nstatus \"It is physically imposible to go there.\\nPick another "
         "destination.\"\n> click 15 10\n> click 17 10\n"},
        {"3 an enemy diagonally next to the group",
         {{1, 15, 10}, {2, 16, 9}},
         MoveFrom(15, 10) + "click 16 9\n",
         "click 16 9",
         "> click 16 9\nstatus \"It is physically imposible to go there.\\nPick another "
         "destination.\"\n"},
        {"4 budget too small, and the budget stays",
         {{1, 3, 9}},
         MoveFrom(3, 9) + "click 3 10\nclick 2 10\nclick 4 10\nclick 3 9\n",
         "click 2 10",
         "> click 2 10\nstatus \"You do not have enough mobility units to go there.\\nPick "
         "another destination.\"\n> click 4 10\nstatus \"You can not go on water without a "
         "boat.\\nPick another destination.\"\n> click 3 9\nstatus \"You have 1 mobility units "
         "left.\"\n"},
        {"6 too many characters",
         {{1, 15, 10}, {17, 15, 10}, {4, 16, 10}, {5, 16, 10}, {6, 16, 10}},
         MoveFrom(15, 10) + "click 16 10\n",
         "click 16 10",
         "> click 16 10\nstatus \"There will be more than 4 characters in that unit.\\nPick "
         "another destination.\"\n"},
        {"7 water without a boat",
         {{1, 9, 10}},
         MoveFrom(9, 10) + "click 8 10\n",
         "click 8 10",
         "> click 8 10\nstatus \"You can not go on water without a boat.\\nPick another "
         "destination.\"\n"},
        {"8 direct attack tied",
         {{1, 15, 10}, {4, 15, 10}, {2, 16, 10}},
         Faces({4}) + MoveFrom(15, 10) + "answer Yes\nclick 16 10\n",
         "click 16 10",
         "> click 16 10\n" + askAttack + "Yes\n" + explained +
             "message \"Quillmark\" OK \"You rolled a 4 and retreated without any losses.\" -> "
             "OK\nstatus \"The attack was a draw.\\nYour move is finished. Click Done "
             "&Moving.\"\n"},
        {"9 direct attack lost",
         {{1, 15, 10}, {4, 15, 10}, {2, 16, 10}},
         Faces({5}) + MoveFrom(15, 10) + "answer Yes\nclick 16 10\n",
         "click 16 10",
         "> click 16 10\n" + askAttack + "Yes\n" + explained +
             "message \"Quillmark\" OK \"You rolled a 5 and lost the attack.\" -> OK\n"
             "status \"Select the character which died in the attack.\"\n"},
        {"10 direct attack declined",
         {{1, 15, 10}, {2, 16, 10}},
         MoveFrom(15, 10) + "answer No\nclick 16 10\nclick 15 9\n",
         "click 16 10",
         "> click 16 10\n" + askAttack +
             "No\nstatus \"The attack was canceled.\\nPick another destination.\"\n"
             "> click 15 9\nstatus \"You have 2 mobility units left.\"\n"},
        {"10 direct attack given up at the warning",
         {{1, 15, 10}, {2, 16, 10}},
         MoveFrom(15, 10) + "answer Yes No\nclick 16 10\n",
         "click 16 10",
         "> click 16 10\n" + askAttack +
             "Yes\nstatus \"Select the square you would like to attack.\"\n"
             "message \"Not Enough Attack Units\" YesNo \"You will lose if you try to "
             "attack this group. Continue?\" -> No\nstatus \"The attack was canceled.\\nPick "
             "another destination.\"\n"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plays a game of its own, so no budget, die or answer carries over to the next.
        const test::PlayResult r = PlayCrafted(Gorsehold(c.units), c.script);
        // A script that fails ends the test here, with the tool's error and transcript, before a
        // cut-off transcript is compared.
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(FromLine(r.transcript, c.fromLine), c.expected);
    }
}

// Where the group stands after each kind of step, and what the buttons say.
TEST_F(MoveTranscript, OnlyAcceptedStepsMoveTheGroup) {
    struct Case {
        const char* name;
        std::string faces;
        std::string answers;
        int aldricX;
        int korvashX;  // 0: killed
        const char* moveCaption;
        bool moveEnabled;
        bool attackEnabled;
    };
    // All four start with Aldric and Pigmy Shrews on column 15 and Korvash on 16. A win takes the
    // pair to 16 and sets Korvash's x to 0; the other outcomes leave all three where they were.
    // After a defeat Done Moving is greyed, as the character that died is still to be chosen.
    const Case cases[] = {
        {"won", Faces({1, 1}), "Yes", 16, 0, "Done &Moving", true, false},
        {"tied", Faces({4}), "Yes", 15, 16, "Done &Moving", true, false},
        {"lost", Faces({5}), "Yes", 15, 16, "Done &Moving", false, false},
        {"declined", "", "No", 15, 16, "Done &Moving", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script ends with the attacking click, so the state read below is that of a move
        // still under way: the button still says Done Moving and attacking is not offered.
        const test::PlayResult r =
            PlayCrafted(Gorsehold({{1, 15, 10}, {4, 15, 10}, {2, 16, 10}}),
                        c.faces + MoveFrom(15, 10) + "answer " + c.answers + "\nclick 16 10\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(r.Unit(1)["x"], c.aldricX);
        EXPECT_EQ(r.Unit(4)["x"], c.aldricX) << "the group moves as one";
        EXPECT_EQ(r.Unit(2)["x"], c.korvashX);
        EXPECT_EQ(r.Control("cmdMove")["caption"], c.moveCaption);
        EXPECT_EQ(r.Control("cmdMove")["enabled"], c.moveEnabled);
        EXPECT_EQ(r.Control("cmdAttack")["enabled"], c.attackEnabled);
        EXPECT_EQ(r.state["currentSide"], 1) << "a direct attack does not pass the turn";
    }
}

// The start square, the choice of items and the budget, as the status line
// reports them.
TEST_F(MoveTranscript, StartAndSelectionTexts) {
    struct Case {
        const char* name;
        std::vector<Placement> units;
        std::string script;
        std::string expected;  // the whole transcript after the load
    };
    const std::string moveMode =
        "> press cmdMove\nstatus \"You are currently in move mode.\\nSelect the square you will "
        "be starting your move from.\"\n";
    const std::string choose = "status \"Choose the item(s) you would like to move.\"\n";
    // In the case with nobody ticked, box 1 is Aldric, box 2 the cart and box 3 the boat. With
    // cart and boat both ticked and nobody else, the text about the boat is the one shown. Once
    // Aldric is ticked too, the budget is 9: his 3 and the cart's 6, with nothing from the boat.
    // In the last case the same click on (16, 10) does nothing before Done Selecting and costs 1
    // after it.
    const Case cases[] = {
        {"nobody there, then an accepted square",
         {{1, 15, 10}},
         "press cmdMove\nclick 14 10\nclick 15 10\n",
         moveMode +
             "> click 14 10\nstatus \"There is no one here.\\nSelect the square you will be "
             "starting your move from.\"\n> click 15 10\n" +
             choose},
        {"boats alone",
         {{1, 15, 10}, {19, 14, 10}, {20, 14, 10}},
         "press cmdMove\nclick 14 10\n",
         moveMode +
             "> click 14 10\nstatus \"The cart and/or boat can not go on its own.\\nSelect the "
             "square you will be starting your move from.\"\n"},
        {"the opponent's pieces",
         {{1, 15, 10}, {2, 14, 10}},
         "press cmdMove\nclick 14 10\n",
         moveMode + "> click 14 10\nstatus \"You can not move your opponent's pieces.\"\n"},
        {"nobody ticked, then the boat alone, then the cart alone",
         {{1, 15, 10}, {18, 15, 10}, {19, 15, 10}},
         "press cmdMove\nclick 15 10\ncheck 1 0\ncheck 2 0\ncheck 3 0\npress cmdDoneSel\n"
         "check 3 1\npress cmdDoneSel\ncheck 3 0\ncheck 2 1\npress cmdDoneSel\ncheck 3 1\n"
         "press cmdDoneSel\ncheck 1 1\npress cmdDoneSel\n",
         moveMode + "> click 15 10\n" + choose +
             "> check 1 0\n> check 2 0\n> check 3 0\n> press cmdDoneSel\nstatus \"You did not "
             "select anyone.\"\n> check 3 1\n> press cmdDoneSel\nstatus \"You must have someone "
             "going with the boat.\"\n> check 3 0\n> check 2 1\n> press cmdDoneSel\nstatus \"You "
             "must have someone going with the cart.\"\n> check 3 1\n> press cmdDoneSel\nstatus "
             "\"You must have someone going with the boat.\"\n> check 1 1\n> press cmdDoneSel\n"
             "status \"You have 9 mobility units.\\nSelect your destination.\"\n"},
        {"Done Moving before any step passes the turn",
         {{1, 15, 10}},
         MoveFrom(15, 10) + "press cmdMove\n",
         moveMode + "> click 15 10\n" + choose +
             "> press cmdDoneSel\nstatus \"You have 3 mobility units.\\nSelect your "
             "destination.\"\n> press cmdMove\nstatus \"It is Rook's turn.\"\n"},
        {"square clicks while the items are chosen reach no rule",
         {{1, 15, 10}},
         "press cmdMove\nclick 15 10\nclick 16 10\npress cmdDoneSel\nclick 16 10\n",
         moveMode + "> click 15 10\n" + choose +
             "> click 16 10\n> press cmdDoneSel\nstatus \"You have 3 mobility units.\\nSelect "
             "your destination.\"\n> click 16 10\nstatus \"You have 2 mobility units left.\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::PlayResult r = PlayCrafted(Gorsehold(c.units), c.script);
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        // Loading the game prints the first line. The rest is compared whole, so a status line too
        // many fails a case just as a missing one does.
        EXPECT_EQ(r.transcript, "status \"It is Hazel's turn.\"\n" + c.expected);
    }
}

// The check boxes come up ticked, one per item on the square in roster
// order; during the move they stay up, greyed, until Done Moving.
TEST_F(MoveTranscript, TheItemBoxesFollowTheMove) {
    using Boxes = std::vector<std::tuple<std::string, bool, int>>;  // caption, enabled, value
    // Collects the visible boxes alone, in their order on the form, so an empty list means that
    // the choice of items is over.
    const auto boxes = [](const test::PlayResult& r) {
        Boxes shown;
        for (const auto& box : r.state["controls"]["chkItems"]) {
            if (box["visible"].get<bool>()) {
                shown.emplace_back(box["caption"], box["enabled"], box["value"]);
            }
        }
        return shown;
    };
    // The boat is placed first on purpose for the order check: the boxes still come out as entries
    // 1, 17 and 19, not in the order of placing.
    const std::vector<Placement> units = {{19, 15, 10}, {1, 15, 10}, {17, 15, 10}};
    const auto choosing = PlayCrafted(Gorsehold(units), "press cmdMove\nclick 15 10\n");
    EXPECT_EQ(boxes(choosing), (Boxes{{"A  ", true, 1}, {"AF ", true, 1}, {"BT ", true, 1}}));
    EXPECT_EQ(choosing.Control("cmdDoneSel")["visible"], true);
    EXPECT_EQ(choosing.state["controls"]["cmdMove"]["enabled"], false);

    // Box 2 is Aldric's Friends, entry 17. Unticking it before Done Selecting leaves that unit
    // behind, and its greyed box keeps the value 0 while the other two keep 1.
    const auto moving = PlayCrafted(Gorsehold(units),
                                    "press cmdMove\nclick 15 10\ncheck 2 0\npress cmdDoneSel\n"
                                    "click 16 10\n");
    EXPECT_EQ(boxes(moving), (Boxes{{"A  ", false, 1}, {"AF ", false, 0}, {"BT ", false, 1}}));
    EXPECT_EQ(moving.Control("cmdDoneSel")["visible"], false);
    EXPECT_EQ(moving.Unit(17)["x"], 15) << "the unticked item stays";
    // Cells are indexed by row and then column, both from 0, so [9][14] is the square (15, 10) and
    // [9][15] is (16, 10). Each code takes five characters there, three for the padded code and
    // two blanks, which gives "A    BT   " for Aldric and the boat.
    EXPECT_EQ(moving.state["cells"][9][14]["text"], "AF   ");
    EXPECT_EQ(moving.state["cells"][9][15]["text"], "A    BT   ");

    // Here all boxes stay ticked, and the second press of cmdMove ends the move without a step;
    // that alone has to take the boxes away.
    const auto done = PlayCrafted(Gorsehold(units), MoveFrom(15, 10) + "press cmdMove\n");
    EXPECT_EQ(boxes(done), Boxes{});
}

// Step costs of one flier (811) or one climber (961) moving alone, and of
// groups, which always pay the terrain's cost.
TEST_F(MoveTranscript, FliersAndClimbersPayTheirOwnCostOnlyAlone) {
    struct Case {
        const char* name;
        std::vector<Placement> units;
        std::string ticks;  // unticks before Done Selecting
        int fromX, fromY, toX, toY;
        int budget, left;
    };
    // The cost of a step is budget less left. A flier alone pays 1 on each terrain here. Two
    // fliers have 3 + 3 = 6 and pay 5 for Mountain, leaving 1, and 3 for Sand, leaving 3. Tamlin
    // alone pays 2 for Mountain and 1 for Forest; with Fernwhisk Squirrels the budget is 5 + 4 = 9
    // and the same steps cost 5 and 2. A boat makes a flier a group as well: it adds no Mobility,
    // and Swamp then costs 2 instead of 1.
    const Case cases[] = {
        // Brannoc, a flier with Mobility 3.
        {"flier into Mountain", {{12, 8, 6}}, "", 8, 6, 8, 5, 3, 2},
        {"flier into Forest", {{12, 8, 6}}, "", 8, 6, 7, 6, 3, 2},
        {"flier into Swamp", {{12, 13, 7}}, "", 13, 7, 12, 7, 3, 2},
        {"flier into Sand", {{12, 2, 7}}, "", 2, 7, 1, 7, 3, 2},
        {"flier into Plain", {{12, 8, 6}}, "", 8, 6, 8, 7, 3, 2},
        {"flier into the fortress", {{12, 15, 5}}, "", 15, 5, 15, 4, 3, 2},
        // Brannoc with Hulwyn: two fliers are a group.
        {"two fliers into Mountain", {{12, 8, 6}, {13, 8, 6}}, "", 8, 6, 8, 5, 6, 1},
        {"two fliers into Forest", {{12, 8, 6}, {13, 8, 6}}, "", 8, 6, 7, 6, 6, 4},
        {"two fliers into Sand", {{12, 2, 7}, {13, 2, 7}}, "", 2, 7, 1, 7, 6, 3},
        {"a flier and a boat into Swamp", {{12, 13, 7}, {19, 13, 7}}, "", 13, 7, 12, 7, 3, 1},
        // A flier whose companion stays behind moves alone.
        {"flier leaving Aldric behind", {{1, 8, 6}, {12, 8, 6}}, "check 1 0\n", 8, 6, 8, 5, 3, 2},
        // Tamlin, a climber with Mobility 4.
        {"climber into Mountain", {{16, 8, 6}}, "", 8, 6, 8, 5, 4, 2},
        {"climber into Forest", {{16, 8, 6}}, "", 8, 6, 7, 6, 4, 3},
        {"climber into Swamp", {{16, 13, 7}}, "", 13, 7, 12, 7, 4, 2},
        {"climber into Sand", {{16, 2, 7}}, "", 2, 7, 1, 7, 4, 1},
        {"climber into Plain", {{16, 8, 6}}, "", 8, 6, 8, 7, 4, 3},
        // Fernwhisk Squirrels with Tamlin: two climbers are a group.
        {"two climbers into Mountain", {{3, 8, 6}, {16, 8, 6}}, "", 8, 6, 8, 5, 9, 4},
        {"two climbers into Forest", {{3, 8, 6}, {16, 8, 6}}, "", 8, 6, 7, 6, 9, 7},
        {"a climber and Aldric into Forest", {{1, 8, 6}, {16, 8, 6}}, "", 8, 6, 7, 6, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text is played as a script line and expected in the transcript, so the two
        // cannot drift apart.
        const std::string to = "click " + std::to_string(c.toX) + " " + std::to_string(c.toY);
        const test::PlayResult r =
            PlayCrafted(Gorsehold(c.units), "press cmdMove\nclick " + std::to_string(c.fromX) +
                                                " " + std::to_string(c.fromY) + "\n" + c.ticks +
                                                "press cmdDoneSel\n" + to + "\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        // Starting at Done Selecting puts the budget and what is left after the step into one
        // comparison. A wrong sum of Mobility and a wrong step cost therefore both show.
        EXPECT_EQ(FromLine(r.transcript, "press cmdDoneSel"),
                  "> press cmdDoneSel\nstatus \"You have " + std::to_string(c.budget) +
                      " mobility units.\\nSelect your destination.\"\n> " + to +
                      "\nstatus \"You have " + std::to_string(c.left) +
                      " mobility units left.\"\n");
    }
}

// A square takes at most 4 characters and 7 transport pieces of one side;
// a square of transport pieces alone takes any group.
TEST_F(MoveTranscript, StackingLimits) {
    const std::string joined =
        "status \"You stepped into a square with characters from your side.\\nYour move is "
        "finished. Click Done &Moving.\"\n";
    const std::string tooMany =
        "status \"There will be more than 4 characters in that unit.\\nPick another "
        "destination.\"\n";
    struct Case {
        const char* name;
        std::vector<Placement> units;
        std::string expected;
    };
    // Characters are counted over both squares: 1 + 3 and 2 + 2 make 4 and are accepted, 2 + 3
    // make 5 and are refused. For transport, the cart and two boats meet four boats, which is 7
    // and still allowed. Five characters onto a lone boat do not count as joining: the move goes
    // on, and the budget of 3 + 3 + 3 + 4 + 4 = 17 falls to 16.
    const Case cases[] = {
        {"one character to three", {{1, 15, 10}, {4, 16, 10}, {5, 16, 10}, {6, 16, 10}}, joined},
        {"two characters to three",
         {{1, 15, 10}, {17, 15, 10}, {4, 16, 10}, {5, 16, 10}, {6, 16, 10}},
         tooMany},
        {"two characters to two", {{1, 15, 10}, {17, 15, 10}, {4, 16, 10}, {5, 16, 10}}, joined},
        {"every transport piece on one square",
         {{1, 15, 10},
          {18, 15, 10},
          {19, 15, 10},
          {20, 15, 10},
          {4, 16, 10},
          {21, 16, 10},
          {22, 16, 10},
          {23, 16, 10},
          {24, 16, 10}},
         joined},
        {"five characters onto boats alone",
         {{1, 15, 10}, {17, 15, 10}, {4, 15, 10}, {5, 15, 10}, {6, 15, 10}, {19, 16, 10}},
         "status \"You have 16 mobility units left.\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::PlayResult r =
            PlayCrafted(Gorsehold(c.units), MoveFrom(15, 10) + "click 16 10\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(FromLine(r.transcript, "click 16 10"), "> click 16 10\n" + c.expected);
    }
}

// Ocean and Stream need a boat among the moving items; a cart is no boat.
TEST_F(MoveTranscript, WaterNeedsABoat) {
    const std::string noBoat =
        "status \"You can not go on water without a boat.\\nPick another destination.\"\n";
    struct Case {
        const char* name;
        std::vector<Placement> units;
        int toX, toY;
        std::string expected;
    };
    // A boat opens the water but adds nothing to the budget: Aldric's 3 becomes 2 after the step.
    // With the cart as well it is 3 + 6 = 9, and 8 are left. The flier in the last row is refused
    // although its own step cost would be 1, because the rule about boats holds for fliers too.
    const Case cases[] = {
        {"Stream on foot", {{1, 5, 6}}, 6, 6, noBoat},
        {"Stream with the cart", {{1, 5, 6}, {18, 5, 6}}, 6, 6, noBoat},
        {"Stream with a boat",
         {{1, 5, 6}, {19, 5, 6}},
         6,
         6,
         "status \"You have 2 mobility units left.\"\n"},
        {"Stream with a boat and the cart",
         {{1, 5, 6}, {18, 5, 6}, {19, 5, 6}},
         6,
         6,
         "status \"You have 8 mobility units left.\"\n"},
        {"Ocean on foot", {{1, 14, 1}}, 15, 1, noBoat},
        {"Ocean with the cart", {{1, 14, 1}, {18, 14, 1}}, 15, 1, noBoat},
        {"Ocean with a boat",
         {{1, 14, 1}, {19, 14, 1}},
         15,
         1,
         "status \"You have 2 mobility units left.\"\n"},
        {"Ocean for a flier alone", {{12, 14, 1}}, 15, 1, noBoat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The move starts where the first placed unit stands, so each case has to list a unit on
        // the starting square first; in these cases the others stand there with it.
        const std::string from =
            "click " + std::to_string(c.units.front().x) + " " + std::to_string(c.units.front().y);
        const std::string to = "click " + std::to_string(c.toX) + " " + std::to_string(c.toY);
        const test::PlayResult r = PlayCrafted(
            Gorsehold(c.units), "press cmdMove\n" + from + "\npress cmdDoneSel\n" + to + "\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(FromLine(r.transcript, to), "> " + to + "\n" + c.expected);
    }
}

// The turn passes with the possessive of the name that follows: "'" after
// a final s or S; at the start of play always "'s".
TEST_F(MoveTranscript, TheTurnNamesThePlayer) {
    struct Case {
        const char* first;
        const char* second;
        const char* atLoad;
        const char* afterPass;
    };
    // The first name is seen at load and the second after the pass, so the names take both places:
    // Otters gives "Otters's" at load and "Otters'" when the turn passes to them. MOLES covers the
    // capital S, and Hare, with no final s, keeps "'s" in both places.
    const Case cases[] = {
        {"Hare", "Otters", "It is Hare's turn.", "It is Otters' turn."},
        {"Otters", "MOLES", "It is Otters's turn.", "It is MOLES' turn."},
        {"Moss", "Hare", "It is Moss's turn.", "It is Hare's turn."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Side 1 is to move by default, which makes player1 the one named at load and player2 the
        // one named after the pass.
        CraftedGame game = Gorsehold({{1, 15, 10}});
        game.player1 = c.first;
        game.player2 = c.second;
        const test::PlayResult r = PlayCrafted(game, MoveFrom(15, 10) + "press cmdMove\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.transcript.substr(0, r.transcript.find('\n')),
                  std::string("status \"") + c.atLoad + "\"");
        // The script presses cmdMove twice, to begin the move and to end it. The text expected
        // here is that of the second press, so FromLine has to start at the last line that
        // matches, not at the first.
        EXPECT_EQ(FromLine(r.transcript, "press cmdMove"),
                  std::string("> press cmdMove\nstatus \"") + c.afterPass + "\"\n");
    }
}

}  // namespace
}  // namespace qm
