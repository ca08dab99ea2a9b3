/*
 * Plays attack mode on a scripted board, from the button press to the end of the turn, and checks
 * both what the player sees and what the game state keeps. The first accepted click names the
 * attacker's square and the next one the target; a lost roll opens a choice of casualty that must
 * be confirmed before the turn passes. Dialog answers and die faces are queued before the click
 * that uses them, because the whole attack is settled inside that click. Several later tests reach
 * the same casualty choice from a move that runs into an enemy.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rules/attack_mode.h"
#include "rules/move_mode.h"
#include "rules/square_input.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;
using test::UnitValues;

// Unit numbers from 18 to 24 are used here as items, not characters: in the crowded-square test
// the boxes for 18 to 23 are disabled, while those for units 1 to 5 can be ticked.
constexpr int kCart = 18;
constexpr int kBoat = 19;
constexpr const char* kSelectCasualty = "Select the character which died in the attack.";
constexpr const char* kDarkpawsTurn = "It is Darkpaw's turn.";
// The last two values are attack 4 and defense 4. Changing the defense shifts which die faces win,
// tie or lose in the tests that attack this stoat.
const UnitValues kStoat{"Stoat", "ST", 2, 3, 4, 4};

// The button that enters attack mode also leaves it. Leaving drops an attacker already chosen,
// gives back the move button and the File menu, and does not use up the turn: side 1 is still to
// play.
TEST(AttackMode, TheButtonSwitchesAttackModeOnAndOff) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1}, 5, 5);
    ASSERT_EQ(b.Press("cmdAttack"), InputResult::Done);
    EXPECT_TRUE(b.w.g.AttackMode);
    EXPECT_FALSE(b.w.g.MoveMode);
    EXPECT_EQ(b.w.v.cmdAttack.caption, "&Retreat");
    EXPECT_FALSE(b.w.v.cmdMove.enabled);
    EXPECT_FALSE(b.w.v.File.enabled);
    EXPECT_EQ(b.Status(), "You are currently in attack mode\nSelect the attacker(s)'s square.");
    b.Click(5, 5);
    EXPECT_TRUE(b.w.g.AttackStarted);

    ASSERT_EQ(b.Press("cmdAttack"), InputResult::Done);
    EXPECT_FALSE(b.w.g.AttackMode);
    EXPECT_FALSE(b.w.g.AttackStarted);
    EXPECT_EQ(b.w.v.cmdAttack.caption, "&Attack");
    EXPECT_TRUE(b.w.v.cmdAttack.enabled);
    EXPECT_TRUE(b.w.v.cmdMove.enabled);
    EXPECT_TRUE(b.w.v.File.enabled);
    EXPECT_EQ(b.Status(), "It is Brightpaw's turn.");
    EXPECT_EQ(b.w.g.CurrentSide, 1);

    // Attacking again starts with the attacker's square.
    b.Press("cmdAttack");
    // If the earlier choice had survived the retreat, this click would count as a target and be
    // answered with "You can not attack yourself."
    b.Click(5, 5);
    EXPECT_EQ(b.Status(), "Select the square you would like to attack.");
}

TEST(AttackMode, SwitchedOnInDetailsModeTheStatusSaysHowToGoBack) {
    CraftedBoard b;
    b.w.g.DetailsMode = true;
    // The handler is called directly with the flag already set, so the test depends neither on the
    // details button nor on Press accepting the attack button.
    cmdAttack_Click(b.w);
    EXPECT_EQ(b.Status(),
              "You are currently in attack mode.\nTo resume moving press CTRL+D or select "
              "&Details from the &Details menu.");
}

// One run of clicks and the status it must end on. The attacker square is compared only when
// attackerChosen is true, so cases that end without an attacker can leave it at its default.
struct ClickCase {
    const char* name;
    std::vector<Square> clicks;
    const char* status;
    bool attackerChosen;
    Square attacker = {5, 5};
    // GoogleTest finds this function by argument-dependent lookup and prints the short case name
    // in its output instead of the bytes of the struct.
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class AttackClicks : public ::testing::TestWithParam<ClickCase> {};

// Hare on (5, 5), stoat on (6, 5), boats on (5, 6), an empty abbey on
// (4, 5) and an empty square everywhere else.
TEST_P(AttackClicks, RefusalsAndTheirTexts) {
    const ClickCase& c = GetParam();
    CraftedBoard b(4);
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 20, 4}, 5, 5);
    b.Put(2, kStoat, 6, 5);
    b.Place(20, 5, 6);
    b.Place(21, 5, 6);
    b.SetTerrain(4, 5, kAbbey);
    b.Press("cmdAttack");
    for (const Square& s : c.clicks) {
        b.Click(s.x, s.y);
    }
    EXPECT_EQ(b.Status(), c.status);
    EXPECT_EQ(b.w.g.Attack.AttackerChosen, c.attackerChosen);
    EXPECT_EQ(b.w.g.AttackStarted, c.attackerChosen);
    EXPECT_TRUE(b.w.g.AttackMode);
    // Refusals speak through the status line alone. A dialog here would mean that the attack had
    // gone on to its warning or its roll.
    EXPECT_TRUE(b.Messages().empty());
    if (c.attackerChosen) {
        EXPECT_EQ(b.w.g.AttackAtX, c.attacker.x);
        EXPECT_EQ(b.w.g.AttackAtY, c.attacker.y);
    }
}

// Adjacent means one step along a row or column, so (6, 6) is refused from (5, 5). The empty
// square (7, 5) gets the distance text, which shows that distance is tested before occupancy. In
// afterRefusalStillAdjacent, (5, 3) is next to the refused target (5, 4) but two steps from the
// attacker, so a refused target must not become the new attacker. The last case picks the stoat as
// attacker although it belongs to side 2. The names become part of the test names and must stay
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Texts, AttackClicks,
    ::testing::Values(
        ClickCase{"nobody", {{9, 9}}, "There is no one in the square you selected.", false},
        ClickCase{"emptyAbbey", {{4, 5}}, "There is no one in the square you selected.", false},
        ClickCase{"boats", {{5, 6}}, "Inanimate things can not attack another thing.", false},
        ClickCase{"chosen", {{5, 5}}, "Select the square you would like to attack.", true},
        ClickCase{"twoAway",
                  {{5, 5}, {7, 5}},
                  "You can only attack a square adjacent to your square.",
                  true},
        ClickCase{"diagonal",
                  {{5, 5}, {6, 6}},
                  "You can only attack a square adjacent to your square.",
                  true},
        ClickCase{"yourself", {{5, 5}, {5, 5}}, "You can not attack yourself.", true},
        ClickCase{
            "emptyTarget", {{5, 5}, {5, 4}}, "There is no one in the square you selected.", true},
        ClickCase{"boatTarget", {{5, 5}, {5, 6}}, "You can not attack an inanimate thing.", true},
        ClickCase{"afterRefusalStillAdjacent",
                  {{5, 5}, {5, 4}, {5, 3}},
                  "You can only attack a square adjacent to your square.",
                  true},
        ClickCase{"againAnywhere",
                  {{9, 9}, {6, 5}},
                  "Select the square you would like to attack.",
                  true,
                  {6, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hare and mole with a boat on (5, 5) lose against the stoat on (6, 5).
class LostAttack : public ::testing::Test {
  protected:
    // Hare and mole bring 4 + 4 = 8 against defense 2. That margin of 6 gives no warning to
    // answer, has 3 as its tie face, and so loses on a 5.
    void SetUp() override {
        b.KeepBothSidesAlive();
        b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
        b.Put(2, {"Mole", "MO", 1, 3, 4, 4}, 5, 5);
        b.Place(kBoat, 5, 5);
        b.Put(3, {"Stoat", "ST", 2, 3, 4, 2}, 6, 5);
        b.BeginAttack(5, 5);
        b.QueueFaces({5});
        // A fatal assertion in SetUp keeps the test body from running, so the tests of this
        // fixture can take an open casualty choice for granted.
        ASSERT_EQ(b.Click(6, 5), InputResult::Done);
        ASSERT_EQ(b.Status(), kSelectCasualty);
    }
    CraftedBoard b;
};

TEST_F(LostAttack, TheChoiceListsTheAttackersSquare) {
    // Boxes follow the unit numbers 1, 2 and 19, and captions are the codes padded to three
    // characters.
    const char* codes[] = {"H  ", "MO ", "BT "};
    for (int k = 1; k <= 3; ++k) {
        const Control& box = b.w.v.chkItems[k];
        EXPECT_TRUE(box.visible) << k;
        EXPECT_EQ(box.value, 0) << k;
        EXPECT_EQ(box.caption, codes[k - 1]) << k;
        EXPECT_EQ(box.tabIndex, k) << k;
        EXPECT_EQ(box.enabled, k != 3) << "a boat cannot die";
    }
    for (int k = 4; k <= kItemBoxes; ++k) {
        EXPECT_FALSE(b.w.v.chkItems[k].visible) << k;
    }
    EXPECT_TRUE(b.w.v.cmdDoneSel.visible);
    EXPECT_TRUE(b.w.v.cmdDoneSel.enabled);
    // With three boxes on show the done button moves up to tab position 4, directly behind the
    // last box.
    EXPECT_EQ(b.w.v.cmdDoneSel.tabIndex, 4);
    EXPECT_EQ(b.w.v.focus, "chkItems(1)");
    EXPECT_EQ(b.w.v.focusRequests, 1);
    EXPECT_EQ(b.w.v.cmdAttack.caption, "Attacking...");
    EXPECT_FALSE(b.w.v.cmdAttack.enabled);
    EXPECT_TRUE(b.w.g.AttackMode);
    EXPECT_FALSE(b.w.g.MoveMode);
    // The boat's box and both mode buttons refuse input, so the player cannot get round naming a
    // casualty by retreating or moving.
    EXPECT_EQ(b.Tick(3, true), InputResult::Refused);
    EXPECT_EQ(b.Press("cmdAttack"), InputResult::Refused);
    EXPECT_EQ(b.Press("cmdMove"), InputResult::Refused);
}

// Two ticks and no tick are both refused and leave the choice open. Opening it asked for the focus
// once, so counts of 2 and 3 show that each refusal asks again.
TEST_F(LostAttack, ExactlyOneBoxMustBeTicked) {
    b.Tick(1, true);
    b.Tick(2, true);
    b.Press("cmdDoneSel");
    EXPECT_EQ(b.Status(), "You can only select one item.");
    EXPECT_EQ(b.w.v.focus, "chkItems(1)");
    EXPECT_EQ(b.w.v.focusRequests, 2);
    b.Tick(1, false);
    b.Tick(2, false);
    // Clearing the recorded focus keeps the check below from passing on the value left by the
    // first refusal.
    b.w.v.focus.clear();
    b.Press("cmdDoneSel");
    EXPECT_EQ(b.Status(), "You did not select anyone.");
    EXPECT_EQ(b.w.v.focus, "chkItems(1)");
    EXPECT_EQ(b.w.v.focusRequests, 3);
    EXPECT_EQ(b.Unit(1).X, 5);
    EXPECT_EQ(b.Unit(2).X, 5);
    EXPECT_TRUE(b.w.v.cmdDoneSel.visible);
}

TEST_F(LostAttack, ConfirmingKillsThatEntryAndPassesTheTurn) {
    b.Tick(2, true);
    ASSERT_EQ(b.Press("cmdDoneSel"), InputResult::Done);
    // A dead unit is kept in the table at position (0, 0), which means off the board.
    EXPECT_EQ(b.Unit(2).X, 0);
    EXPECT_EQ(b.Unit(2).Y, 0);
    EXPECT_EQ(b.Unit(1).X, 5);
    // Each unit takes five characters of the square's text, so the boat closes up behind the hare
    // once the mole is gone.
    EXPECT_EQ(b.Text(5, 5), "H    BT   ");
    EXPECT_EQ(b.Status(), kDarkpawsTurn);
    EXPECT_EQ(b.w.g.CurrentSide, 2);
    EXPECT_FALSE(b.w.g.AttackMode);
    EXPECT_FALSE(b.w.g.StartChosen);
    EXPECT_EQ(b.w.v.cmdAttack.caption, "&Attack");
    EXPECT_TRUE(b.w.v.cmdAttack.enabled);
    EXPECT_TRUE(b.w.v.cmdMove.enabled);
    EXPECT_EQ(b.w.v.cmdMove.caption, "&Move");
    EXPECT_FALSE(b.w.v.cmdDoneSel.visible);
    for (int k = 1; k <= kItemBoxes; ++k) {
        EXPECT_FALSE(b.w.v.chkItems[k].visible) << k;
        EXPECT_EQ(b.w.v.chkItems[k].tabIndex, k) << k;
    }
    // The done button returns from position 4 to 12, behind all eleven boxes, and the move and
    // attack buttons follow it.
    EXPECT_EQ(b.w.v.cmdDoneSel.tabIndex, 12);
    EXPECT_EQ(b.w.v.cmdMove.tabIndex, 13);
    EXPECT_EQ(b.w.v.cmdAttack.tabIndex, 14);
    // The two are the hare and the reserve unit placed by KeepBothSidesAlive; the boat is not
    // counted.
    EXPECT_EQ(b.w.g.UnitsOnBoard[1], 2);
}

TEST_F(LostAttack, BoardClicksWaitForTheCasualty) {
    // The attack in SetUp has already shown messages, so the test compares with the count at this
    // point and not with zero.
    const auto messages = b.dialogs.messages.size();
    b.Click(9, 9);
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), kSelectCasualty);
    EXPECT_TRUE(b.w.g.AttackMode);
    EXPECT_TRUE(b.w.casualty.open);
    EXPECT_EQ(b.dialogs.messages.size(), messages) << "no new attack";
    b.Tick(1, true);
    b.Press("cmdDoneSel");
    EXPECT_EQ(b.Unit(1).X, 0) << "the casualty is recorded";
    EXPECT_EQ(b.w.g.CurrentSide, 2);
}

TEST_F(LostAttack, DetailsModeStillInspectsSquares) {
    ASSERT_EQ(b.Press("cmdSquareDetails"), InputResult::Done);
    // Details mode locks the done button, so a casualty cannot be confirmed while squares are
    // being inspected. Leaving the mode must bring back both the button and the prompt.
    EXPECT_FALSE(b.w.v.cmdDoneSel.enabled);
    b.Click(6, 5);
    EXPECT_EQ(b.w.v.lblDetailMore.caption, "Current Items: Stoat");
    b.Press("cmdSquareDetails");
    EXPECT_EQ(b.Status(), kSelectCasualty);
    EXPECT_TRUE(b.w.v.cmdDoneSel.enabled);
    b.Tick(1, true);
    b.Press("cmdDoneSel");
    EXPECT_EQ(b.Unit(1).X, 0);
}

TEST_F(LostAttack, TheLastUnitOfASideEndsTheGame) {
    b.Place(14, 0, 0);  // the brightpaw reserve
    b.Place(2, 0, 0);
    // With the reserve and the mole off the board the hare is the last unit of side 1, so
    // confirming it ends the game instead of passing the turn.
    b.Tick(1, true);
    EXPECT_EQ(b.Press("cmdDoneSel"), InputResult::Ended);
    EXPECT_TRUE(b.w.ended);
}

TEST(AttackMode, AFinishedAttackPassesTheTurnOnlyInAttackMode) {
    for (const bool direct : {false, true}) {
        CraftedBoard b;
        b.KeepBothSidesAlive();
        b.Put(1, {"Hare", "H", 1, 3, 10, 4}, 5, 5);
        b.Put(2, kStoat, 6, 5);
        if (direct) {
            b.BeginMove(5, 5);
            b.dialogs.answers = {Answer::Yes};
        } else {
            b.BeginAttack(5, 5);
        }
        // Attack 10 against defense 4 is a margin of 6, where a 3 ties. The tie ends the turn in
        // attack mode, but a direct attack is part of a move, which side 1 still has to close with
        // the done button.
        b.QueueFaces({3});
        b.Click(6, 5);
        EXPECT_EQ(b.w.g.CurrentSide, direct ? 1 : 2);
        EXPECT_FALSE(b.w.g.AttackMode);
        EXPECT_EQ(b.w.v.cmdMove.caption, direct ? "Done &Moving" : "&Move");
    }
}

TEST(CasualtyChoice, AWonDirectAttackKillsTheEntryOfTheTickedBox) {
    // The two texts are those of (5, 5) and (6, 5) after confirming. If the hare dies, the
    // destination reads in unit number order, with the vole before the boat. If the mole dies on
    // the other square, the destination keeps its order of arrival, with the boat first.
    struct Case {
        int box;
        int dies;
        const char* start;
        const char* destination;
    };
    // Boxes: mole (left behind), hare, vole; hare and vole won the step.
    const Case cases[] = {{1, 1, "", "BT   H    V    "},
                          {2, 2, "M    ", "V    BT   "},
                          {3, 3, "M    ", "H    BT   "}};
    for (const Case& c : cases) {
        CraftedBoard b;
        b.KeepBothSidesAlive();
        b.Put(1, {"Mole", "M", 1, 3, 4, 4}, 5, 5);
        b.Put(2, {"Hare", "H", 1, 3, 10, 4}, 5, 5);
        b.Put(3, {"Vole", "V", 1, 3, 10, 4}, 5, 5);
        b.Put(4, kStoat, 6, 5);
        b.Place(kBoat, 6, 5);
        b.Press("cmdMove");
        b.Click(5, 5);
        // Boxes start out ticked when a move is chosen, so unticking box 1 leaves the mole behind.
        b.Tick(1, false);
        b.Press("cmdDoneSel");
        b.dialogs.answers = {Answer::Yes};
        // The 1 wins the step, and the 3 then costs the winner one character.
        b.QueueFaces({1, 3});
        b.Click(6, 5);
        EXPECT_EQ(b.Status(),
                  "You won the attack.\nSelect the character which died in the attack.");
        EXPECT_EQ(b.Unit(2).X, 6);
        EXPECT_EQ(b.w.v.chkItems[1].caption, "M  ");
        EXPECT_TRUE(b.w.v.cmdDoneSel.enabled);
        EXPECT_EQ(b.Press("cmdMove"), InputResult::Refused);

        b.Tick(c.box, true);
        ASSERT_EQ(b.Press("cmdDoneSel"), InputResult::Done);
        for (int u = 1; u <= 3; ++u) {
            EXPECT_EQ(b.Unit(u).X == 0, u == c.dies) << "box " << c.box << " entry " << u;
        }
        EXPECT_EQ(b.Text(5, 5), c.start) << "box " << c.box;
        EXPECT_EQ(b.Text(6, 5), c.destination) << "box " << c.box;
        EXPECT_EQ(b.Status(), kDarkpawsTurn);
        EXPECT_EQ(b.w.v.cmdMove.caption, "&Move");
        EXPECT_TRUE(b.w.v.cmdMove.enabled);
        EXPECT_FALSE(b.w.g.MoveMode);
        EXPECT_FALSE(b.w.g.StartChosen);
    }
}

TEST(CasualtyChoice, ACrowdedSquareOffersItsFirstElevenEntries) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    for (int u = 1; u <= 5; ++u) {
        b.Put(u, {"Hare", "H" + std::to_string(u), 1, 3, 4, 4}, 5, 5);
    }
    // Seven items join five hares, which makes twelve entries for eleven boxes. The list is cut in
    // unit number order, so it ends with 23 and unit 24 is not offered.
    for (int u = kCart; u <= 24; ++u) {
        b.Place(u, 5, 5);
    }
    b.Put(6, {"Stoat", "ST", 2, 3, 1, 30}, 6, 5);
    b.BeginAttack(5, 5);
    // The hares bring 20 against defense 30, so the warning must be accepted, and even a 1 loses.
    b.dialogs.answers = {Answer::Yes};
    b.QueueFaces({1});
    b.Click(6, 5);
    ASSERT_EQ(b.Status(), kSelectCasualty);
    ASSERT_EQ(b.w.casualty.entries.size(), 11u);
    EXPECT_EQ(b.w.casualty.entries.back(), 23);
    for (int k = 1; k <= kItemBoxes; ++k) {
        EXPECT_TRUE(b.w.v.chkItems[k].visible) << k;
        EXPECT_EQ(b.w.v.chkItems[k].enabled, k <= 5) << k;
    }
    EXPECT_EQ(b.w.v.cmdDoneSel.tabIndex, 12);
    b.Tick(5, true);
    b.Press("cmdDoneSel");
    EXPECT_EQ(b.Unit(5).X, 0);
}

TEST(CasualtyChoice, TicksLeftFromTheMoveNeverCount) {
    // Eleven items on the start square, ten of them move and lose a direct
    // attack: box 11, which showed the one left behind, neither counts nor
    // stays up.
    CraftedBoard b;
    b.KeepBothSidesAlive();
    for (int u = 1; u <= 4; ++u) {
        b.Put(u, {"Hare", "H" + std::to_string(u), 1, 3, 4, 4}, 5, 5);
    }
    for (int u = kCart; u <= 24; ++u) {
        b.Place(u, 5, 5);
    }
    b.Put(5, {"Stoat", "ST", 2, 3, 1, 30}, 5, 7);
    b.Press("cmdMove");
    b.Click(5, 5);
    b.Tick(10, false);
    b.Press("cmdDoneSel");
    b.Click(5, 6);
    // The first answer agrees to the direct attack, the second to the warning, since the hares
    // bring 16 against defense 30.
    b.dialogs.answers = {Answer::Yes, Answer::Yes};
    b.QueueFaces({1});
    b.Click(5, 7);
    ASSERT_EQ(b.Status(), kSelectCasualty);
    ASSERT_EQ(b.w.casualty.entries.size(), 10u);
    // A tick surviving here would make two with the one set on box 2, and confirming would be
    // refused with "You can only select one item."
    EXPECT_EQ(b.w.v.chkItems[11].value, 0);
    EXPECT_FALSE(b.w.v.chkItems[11].visible);
    b.Tick(2, true);
    b.Press("cmdDoneSel");
    EXPECT_EQ(b.Unit(2).X, 0) << b.Status();
    EXPECT_EQ(b.Status(), kDarkpawsTurn);
}

TEST(CasualtyChoice, AnArmedBoatAloneHasNobodyToGiveUp) {
    for (const bool won : {false, true}) {
        CraftedBoard b(4);
        b.KeepBothSidesAlive();
        ASSERT_EQ(b.Unit(kBoat).Name, "Boat");
        b.Put(kBoat, {"Boat", "BT", 0, 3, static_cast<std::uint8_t>(won ? 20 : 5), 4}, 5, 5);
        b.Put(1, kStoat, 6, 5);
        b.BeginAttack(5, 5);
        b.dialogs.answers = {Answer::Yes};
        // Attack 20 wins on the 1, and the 3 would then cost a character; attack 5 has a margin of
        // 1 and loses on the 1. Both ways call for a casualty, but the only attacker is a boat, so
        // no choice may open and the turn has to pass at once. Otherwise the player would face a
        // list without a box to tick.
        b.QueueFaces({1, 3});
        b.Click(6, 5);
        EXPECT_EQ(b.Unit(1).X, won ? 0 : 6);
        EXPECT_FALSE(b.w.casualty.open);
        EXPECT_FALSE(b.w.v.cmdDoneSel.visible);
        EXPECT_FALSE(b.w.g.AttackMode);
        EXPECT_EQ(b.w.v.cmdAttack.caption, "&Attack");
        EXPECT_TRUE(b.w.v.cmdAttack.enabled);
        EXPECT_EQ(b.Status(), kDarkpawsTurn);
        EXPECT_EQ(b.Unit(kBoat).X, 5);
    }
}

TEST(CasualtyChoice, DoneSelectingIsUsableAfterDetailsWereLeftOn) {
    // The player leaves details mode on while the computer moves; the
    // computer's "Done Moving" switches it off without restoring.
    CraftedBoard b(7, 2);
    b.Put(1, {"Hare", "H", 1}, 5, 5);
    b.Put(2, kStoat, 9, 9);
    b.Press("cmdSquareDetails");
    // These calls play the whole turn of side 2 through the handlers: pick up the stoat, confirm
    // the selection, step to (9, 8) and finish moving.
    cmdMove_Click(b.w);
    lbl_Click(b.w, 9, 9);
    cmdDoneSel_Click(b.w);
    lbl_Click(b.w, 9, 8);
    cmdMove_Click(b.w);
    ASSERT_EQ(b.w.g.CurrentSide, 1);
    ASSERT_FALSE(b.w.g.DetailsMode);

    b.Press("cmdMove");
    b.Click(5, 5);
    EXPECT_TRUE(b.w.v.cmdDoneSel.visible);
    // Details mode disables this button. As the mode ended without giving it back, choosing a
    // start square has to enable it, or the player could not confirm the selection.
    EXPECT_TRUE(b.w.v.cmdDoneSel.enabled);
    EXPECT_EQ(b.Press("cmdDoneSel"), InputResult::Done);
    EXPECT_TRUE(b.w.g.MoveMode);
}

}  // namespace
}  // namespace qm
