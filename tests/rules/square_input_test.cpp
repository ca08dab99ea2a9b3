/*
 * Checks how a click on a square is handled under each input mode: details mode takes it first,
 * then move mode, then attack mode, and with no mode on the square is merely recorded. AttackGuard
 * is set by the first click and decides whether an attack mode already on survives it.
 */
#include <gtest/gtest.h>

#include "rules/square_input.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;

TEST(SquareInput, AClickWithNoModeOnlyRecordsTheSquare) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1}, 5, 5);
    const GameState before = b.w.g;
    ASSERT_FALSE(before.AttackGuard);
    b.Click(5, 5);
    EXPECT_EQ(b.w.g.ClickX, 5);
    EXPECT_EQ(b.w.g.ClickY, 5);
    EXPECT_TRUE(b.w.g.AttackGuard);
    EXPECT_EQ(b.w.g.SavedClick, before.SavedClick);
    EXPECT_EQ(b.w.g.Units, before.Units);
    EXPECT_EQ(b.Status(), "It is Brightpaw's turn.");
    EXPECT_TRUE(b.Messages().empty());
}

TEST(SquareInput, TheFirstClickAfterLoadingEndsAnUnguardedAttackMode) {
    CraftedBoard b;
    b.w.g.AttackMode = true;
    b.Click(5, 5);
    EXPECT_FALSE(b.w.g.AttackMode);
    EXPECT_TRUE(b.w.g.AttackGuard);
}

TEST(SquareInput, MoveModeComesBeforeAttackMode) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1}, 5, 5);
    b.Press("cmdMove");
    b.w.g.AttackMode = true;
    // With the guard still false, the click would switch attack mode off by itself, and the test
    // would not show that move mode takes precedence.
    b.w.g.AttackGuard = true;
    b.Click(5, 5);
    EXPECT_EQ(b.Status(), "Choose the item(s) you would like to move.");
    EXPECT_FALSE(b.w.g.AttackStarted);
    EXPECT_EQ(b.w.g.SavedClick, (Square{5, 5}));
}

TEST(SquareInput, DetailsModeComesFirstAndKeepsTheClickedSquare) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1}, 5, 5);
    b.Press("cmdMove");
    b.Click(5, 5);
    b.Press("cmdDoneSel");
    b.Press("cmdSquareDetails");
    b.Click(9, 9);
    EXPECT_EQ(b.w.g.ClickX, 5);
    EXPECT_EQ(b.w.g.ClickY, 5);
    EXPECT_EQ(b.w.v.lblDetailMore.caption, "Current Items: ");
}

TEST(SquareInput, OnlyBoardSquaresAreClicked) {
    CraftedBoard b;
    // Each square lies one step outside the board, whose columns run 1 to 18 and rows 1 to 10.
    // ClickX staying 0 and the guard staying false show that the click was dropped before anything
    // was recorded.
    for (const Square s : {Square{0, 5}, Square{19, 5}, Square{5, 0}, Square{5, 11}}) {
        lbl_Click(b.w, s.x, s.y);
        EXPECT_EQ(b.w.g.ClickX, 0);
        EXPECT_FALSE(b.w.g.AttackGuard);
    }
}

}  // namespace
}  // namespace qm
