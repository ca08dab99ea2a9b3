/*
 * Follows a move through the handlers, from pressing Move to passing the turn. The order is fixed:
 * Move, a start square, the ticked items, Done Selecting, any number of steps, then Move again,
 * whose caption by then reads Done Moving. MoveMode and SelectingItems take turns during this, and
 * together with the enabled flags they decide whether a click is a start, a step or nothing.
 * Refusals must leave the move where it stood, so many tests go on playing after one.
 */
#include <gtest/gtest.h>

#include "rules/move_mode.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;
using test::UnitValues;

constexpr int kCart = 18;
constexpr int kBoat = 19;
// Side 1, with mobility 3, attack 10 and defense 4. The mobility is the budget that most step
// counts below start from.
const UnitValues kHare{"Hare", "H", 1, 3, 10, 4};
const UnitValues kStoat{"Stoat", "ST", 2, 3, 4, 4};
constexpr const char* kChooseStart =
    "You are currently in move mode.\nSelect the square you will be starting your move from.";

// Until a start square is chosen the move cannot be finished, swapped for an attack or interrupted
// by saving, so those controls must refuse and not merely look disabled.
TEST(MoveMode, PressingMoveWaitsForTheStartSquare) {
    CraftedBoard b;
    ASSERT_EQ(b.Press("cmdMove"), InputResult::Done);
    EXPECT_TRUE(b.w.g.MoveMode);
    EXPECT_EQ(b.w.v.cmdMove.caption, "Done &Moving");
    EXPECT_FALSE(b.w.v.cmdMove.enabled);
    EXPECT_FALSE(b.w.v.cmdAttack.enabled);
    EXPECT_FALSE(b.w.v.File.enabled);
    EXPECT_EQ(b.w.v.defaultButton, "cmdDoneSel");
    EXPECT_EQ(b.Status(), kChooseStart);
    EXPECT_EQ(b.Press("cmdMove"), InputResult::Refused);
    EXPECT_EQ(b.Press("cmdAttack"), InputResult::Refused);
    EXPECT_EQ(b.Press("mnuSave"), InputResult::Refused) << "the File menu is off";
}

TEST(MoveMode, PressedInDetailsModeTheStatusSaysSo) {
    CraftedBoard b;
    b.Press("cmdSquareDetails");
    // Details mode disables the button, so Press would refuse it. Calling the handler directly
    // gets past that check.
    cmdMove_Click(b.w);  // as the computer presses it
    EXPECT_EQ(b.Status(),
              "You are currently in details mode.\nTo resume moving click on &Details.");
}

// A refused start leaves StartChosen false and MoveMode true, so the next click is again read as a
// start square. On (9, 9) the stoat is listed before a hare of the moving side, and the square
// still counts as the opponent's.
TEST(MoveMode, StartSquareRefusals) {
    struct Case {
        int x, y;
        const char* status;
    };
    const Case cases[] = {
        {7, 7, "There is no one here.\nSelect the square you will be starting your move from."},
        {8, 8,
         "The cart and/or boat can not go on its own.\nSelect the square you will be starting "
         "your move from."},
        {9, 9, "You can not move your opponent's pieces."},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.Put(1, kHare, 5, 5);
        b.Place(kCart, 8, 8);
        b.Place(kBoat, 8, 8);
        b.Put(2, kStoat, 9, 9);
        b.Put(3, kHare, 9, 9);
        b.Press("cmdMove");
        b.Click(c.x, c.y);
        EXPECT_EQ(b.Status(), c.status);
        EXPECT_FALSE(b.w.g.StartChosen);
        EXPECT_TRUE(b.w.g.MoveMode);
        EXPECT_FALSE(b.w.v.cmdDoneSel.visible);
        // The player may try another square at once.
        b.Click(5, 5);
        EXPECT_EQ(b.Status(), "Choose the item(s) you would like to move.");
    }
}

// Boxes are filled in entry order and come up ticked, so pressing Done Selecting at once takes
// everyone. Box numbers and entry numbers differ: box 3 stands for entry 19.
TEST(MoveMode, TheItemChoiceComesUpTicked) {
    CraftedBoard b;
    b.Put(1, kHare, 5, 5);
    b.Put(2, {"Otters", "OTR", 1}, 5, 5);
    b.Place(kBoat, 5, 5);
    b.Press("cmdMove");
    b.Click(5, 5);
    EXPECT_EQ(b.Status(), "Choose the item(s) you would like to move.");
    // Captions are padded to three characters.
    const char* codes[] = {"H  ", "OTR", "BT "};
    for (int k = 1; k <= 3; ++k) {
        const Control& box = b.w.v.chkItems[k];
        EXPECT_TRUE(box.visible) << k;
        EXPECT_TRUE(box.enabled) << k;
        EXPECT_EQ(box.value, 1) << k;
        EXPECT_EQ(box.caption, codes[k - 1]) << k;
    }
    for (int k = 4; k <= kItemBoxes; ++k) {
        EXPECT_FALSE(b.w.v.chkItems[k].visible) << k;
    }
    EXPECT_TRUE(b.w.v.cmdDoneSel.visible);
    EXPECT_TRUE(b.w.v.cmdDoneSel.enabled);
    EXPECT_EQ(b.w.v.focus, "chkItems(1)");
    // MoveMode goes off while items are being chosen and comes back with Done Selecting, so a
    // square click in between cannot be taken for a step.
    EXPECT_FALSE(b.w.g.MoveMode);
    EXPECT_TRUE(b.w.g.SelectingItems);
    EXPECT_EQ(b.w.g.SelectionSquare, (Square{5, 5}));

    // Square clicks reach no rule while the choice is open.
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), "Choose the item(s) you would like to move.");
    EXPECT_EQ(b.Unit(1).X, 5);

    ASSERT_EQ(b.Press("cmdDoneSel"), InputResult::Done);
    EXPECT_EQ(b.w.g.SelectedUnits, (std::vector<std::uint8_t>{1, 2, kBoat}));
    EXPECT_EQ(b.w.g.SelectedCount, 3);
    // The hare and the otters bring 3 each, and the boat adds nothing.
    EXPECT_EQ(b.Status(), "You have 6 mobility units.\nSelect your destination.");
    EXPECT_FALSE(b.w.v.cmdDoneSel.visible);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(b.w.v.chkItems[k].visible) << "kept as a reminder";
        EXPECT_FALSE(b.w.v.chkItems[k].enabled);
        EXPECT_EQ(b.w.v.chkItems[k].value, 1);
    }
    EXPECT_TRUE(b.w.v.cmdMove.enabled);
    EXPECT_TRUE(b.w.g.MoveMode);
    EXPECT_FALSE(b.w.g.SelectingItems);
}

// Boats are judged before carts: with just the hare unticked, both transport pieces remain and the
// message names the boat. The cart is named once the boat is unticked too. A refusal keeps the
// choice open with its boxes still usable.
TEST(MoveMode, RefusedChoicesStayOpen) {
    struct Case {
        std::vector<int> untick;
        const char* status;
    };
    // Entries on the square: hare (box 1), cart (box 2), boat (box 3).
    const Case cases[] = {
        {{1, 2, 3}, "You did not select anyone."},
        {{1, 2}, "You must have someone going with the boat."},
        {{1}, "You must have someone going with the boat."},
        {{1, 3}, "You must have someone going with the cart."},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.Put(1, kHare, 5, 5);
        b.Place(kCart, 5, 5);
        b.Place(kBoat, 5, 5);
        b.Press("cmdMove");
        b.Click(5, 5);
        // Opening the choice already put the focus on box 1. Clearing it shows that the refusal
        // sets it again.
        b.w.v.focus.clear();
        for (int k : c.untick) {
            b.Tick(k, false);
        }
        b.Press("cmdDoneSel");
        EXPECT_EQ(b.Status(), c.status);
        EXPECT_TRUE(b.w.v.cmdDoneSel.visible);
        EXPECT_FALSE(b.w.g.MoveMode);
        EXPECT_TRUE(b.w.g.SelectingItems);
        if (c.untick.size() == 3) {
            EXPECT_EQ(b.w.v.focus, "chkItems(1)");
        }
        // A valid choice is still accepted afterwards.
        b.Tick(1, true);
        b.Press("cmdDoneSel");
        EXPECT_TRUE(b.w.g.MoveMode) << b.Status();
    }
}

// The budget is the sum over the group, 2 + 3 + 0 = 5, so the mole with no mobility is carried
// along. Swamp costs 2 and leaves 3, then three plain squares take it to 0.
TEST(MoveMode, BudgetIsAnnouncedAndSpent) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1, 2}, 5, 5);
    b.Put(2, {"Vole", "V", 1, 3}, 5, 5);
    b.Put(3, {"Mole", "M", 1, 0}, 5, 5);
    b.SetTerrain(6, 5, kSwamp);
    b.BeginMove(5, 5);
    EXPECT_EQ(b.Status(), "You have 5 mobility units.\nSelect your destination.");
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), "You have 3 mobility units left.");
    EXPECT_EQ(b.w.g.Move.Budget, 3);
    b.Click(7, 5);
    b.Click(8, 5);
    EXPECT_EQ(b.Status(), "You have 1 mobility units left.");
    b.Click(9, 5);
    EXPECT_EQ(b.Status(), "You have 0 mobility units left.\nClick Done &Moving");
    // Reaching 0 turns MoveMode off, so the click on (10, 5) is not judged as a step and the
    // status stays. Done Moving still works and passes the turn.
    EXPECT_FALSE(b.w.g.MoveMode);
    b.Click(10, 5);
    EXPECT_EQ(b.Status(), "You have 0 mobility units left.\nClick Done &Moving");
    EXPECT_EQ(b.Unit(1).X, 9);
    b.Press("cmdMove");
    EXPECT_EQ(b.Status(), "It is Darkpaw's turn.");
}

// Sand costs 3 against a budget of 2. Neither the budget nor the current square may change,
// because the next step is measured from them: (5, 6) is a neighbour of (5, 5) and leaves 1.
TEST(MoveMode, ARefusedStepKeepsTheMoveWhereItWas) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1, 2}, 5, 5);
    b.SetTerrain(6, 5, kSand);
    b.BeginMove(5, 5);
    b.Click(6, 5);
    EXPECT_EQ(b.w.g.Move.Budget, 2);
    EXPECT_EQ(b.w.g.ClickX, 5);
    EXPECT_EQ(b.w.g.ClickY, 5);
    b.Click(5, 6);
    EXPECT_EQ(b.Status(), "You have 1 mobility units left.");
}

// Each code takes five characters of a square's text. Arrivals are added behind what already
// stands there, so the waiting boat comes first although its entry number, 20, is the highest of
// the three.
TEST(MoveMode, CodesStayWithTheSquaresTheyStandOn) {
    CraftedBoard b;
    b.Put(1, kHare, 5, 5);
    b.Put(2, {"Vole", "V", 1}, 5, 5);
    b.Place(kBoat, 5, 5);
    b.Place(kBoat + 1, 6, 5);  // a boat of nobody waits on the destination
    b.Press("cmdMove");
    b.Click(5, 5);
    b.Tick(2, false);
    b.Press("cmdDoneSel");
    b.Click(6, 5);
    EXPECT_EQ(b.Text(5, 5), "V    ");
    EXPECT_EQ(b.Text(6, 5), "BT   H    BT   ");
}

// Entering a square held by the moving side ends the stepping even with mobility left. Later
// clicks change neither position nor status, and the block must not carry over into the opponent's
// turn.
TEST(MoveMode, JoiningOwnUnitsEndsTheMove) {
    CraftedBoard b;
    b.Put(1, kHare, 5, 5);
    b.Put(2, {"Mole", "M", 1}, 6, 5);
    b.Put(3, {"Mole", "M2", 1}, 9, 9);
    b.BeginMove(5, 5);
    b.Click(6, 5);
    EXPECT_TRUE(b.w.g.Move.MoveBlocked);
    EXPECT_FALSE(b.w.v.cmdAttack.enabled);
    EXPECT_EQ(b.w.v.cmdAttack.caption, "&Attack");
    EXPECT_EQ(b.Text(6, 5), "M    H    ");
    const std::string finished = b.Status();
    b.Click(7, 5);
    b.Click(5, 5);
    EXPECT_EQ(b.Status(), finished);
    EXPECT_EQ(b.Unit(1).X, 6);
    b.Press("cmdMove");
    // The other side's next move starts normally.
    b.Put(4, kStoat, 12, 5);
    b.Press("cmdMove");
    b.Click(12, 5);
    EXPECT_EQ(b.Status(), "Choose the item(s) you would like to move.");
}

// The first step leaves 2. The declined attack on (6, 6) costs nothing and keeps the hare on (5,
// 6), so the step to (5, 7) leaves 1. The buttons must return to their moving state, or the turn
// could not be finished.
TEST(MoveMode, DecliningTheDirectAttackResumesTheSameMove) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, kHare, 5, 5);
    b.Put(2, kStoat, 6, 6);
    b.BeginMove(5, 5);
    b.Click(5, 6);
    b.dialogs.answers = {Answer::No};
    b.Click(6, 6);
    EXPECT_EQ(b.Status(), "The attack was canceled.\nPick another destination.");
    EXPECT_EQ(b.w.v.cmdMove.caption, "Done &Moving");
    EXPECT_TRUE(b.w.v.cmdMove.enabled);
    EXPECT_FALSE(b.w.v.cmdAttack.enabled);
    EXPECT_EQ(b.w.v.cmdAttack.caption, "&Attack");
    EXPECT_FALSE(b.w.g.AttackMode);
    EXPECT_TRUE(b.w.g.MoveMode);
    EXPECT_EQ(b.w.g.CurrentSide, 1);
    b.Click(5, 7);
    EXPECT_EQ(b.Status(), "You have 1 mobility units left.");
}

TEST(MoveMode, ARefusedDirectAttackAlsoResumesTheMove) {
    // Attacking down a mountain is possible, a forest in the way is not the
    // point here: the warning is declined.
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 9}, 6, 5);
    b.BeginMove(5, 5);
    // Yes accepts the question about attacking directly, and No declines the warning that follows,
    // with attack 4 facing defense 9. Two answers are needed because two dialogs appear.
    b.dialogs.answers = {Answer::Yes, Answer::No};
    b.Click(6, 5);
    ASSERT_EQ(b.Messages().size(), 2u);
    EXPECT_EQ(b.LastMessage().title, "Not Enough Attack Units");
    EXPECT_EQ(b.Status(), "The attack was canceled.\nPick another destination.");
    EXPECT_EQ(b.Press("cmdMove"), InputResult::Done);
    EXPECT_EQ(b.w.g.CurrentSide, 2);
}

TEST(MoveMode, DoneMovingPassesTheTurnAndTidiesUp) {
    CraftedBoard b;
    b.Put(1, kHare, 5, 5);
    b.BeginMove(5, 5);
    // Right after "Done Selecting": nothing moved, the turn still passes.
    ASSERT_EQ(b.Press("cmdMove"), InputResult::Done);
    EXPECT_EQ(b.Status(), "It is Darkpaw's turn.");
    EXPECT_EQ(b.w.g.CurrentSide, 2);
    EXPECT_EQ(b.Unit(1).X, 5);
    EXPECT_EQ(b.w.v.cmdMove.caption, "&Move");
    EXPECT_TRUE(b.w.v.cmdMove.enabled);
    EXPECT_TRUE(b.w.v.cmdAttack.enabled);
    EXPECT_TRUE(b.w.v.File.enabled);
    EXPECT_FALSE(b.w.g.MoveMode);
    EXPECT_FALSE(b.w.g.StartChosen);
    EXPECT_FALSE(b.w.g.DetailsMode);
    EXPECT_FALSE(b.w.v.mnuPeopleDetails.checked);
    // Boxes kept as a reminder during the move must be hidden as well, or they would show through
    // into the next turn.
    for (int k = 1; k <= kItemBoxes; ++k) {
        EXPECT_FALSE(b.w.v.chkItems[k].visible) << k;
    }
}

// Move is pressed while the boxes are open. It must refuse, otherwise the turn would pass with the
// choice left unfinished.
TEST(MoveMode, TheMoveCannotBeEndedBeforeTheItemsAreChosen) {
    CraftedBoard b;
    b.Put(1, kHare, 5, 5);
    b.Press("cmdMove");
    b.Click(5, 5);
    EXPECT_EQ(b.Press("cmdMove"), InputResult::Refused);
    EXPECT_EQ(b.w.g.CurrentSide, 1);
}

// Five hares and entries 18 to 24 make twelve pieces for eleven boxes. Boxes 6 to 11 hold entries
// 18 to 23, so entry 24 is not offered and cannot be selected.
TEST(MoveMode, MoreThanElevenEntriesOfferTheFirstEleven) {
    CraftedBoard b;
    for (int u = 1; u <= 5; ++u) {
        b.Put(u, {"Hare", "H" + std::to_string(u), 1}, 5, 5);
    }
    for (int u = 18; u <= 24; ++u) {
        b.Place(u, 5, 5);
    }
    b.Press("cmdMove");
    b.Click(5, 5);
    for (int k = 1; k <= kItemBoxes; ++k) {
        EXPECT_TRUE(b.w.v.chkItems[k].visible) << k;
    }
    EXPECT_EQ(b.w.v.chkItems[11].caption, "BT ");
    b.Press("cmdDoneSel");
    EXPECT_EQ(b.w.g.SelectedUnits.size(), 11u);
    EXPECT_EQ(b.w.g.SelectedUnits.back(), 23);
}

}  // namespace
}  // namespace qm
