/*
 * Checks the wording that describes pieces and squares, and which squares count as chosen while a
 * move or an attack is under way. The tests lay out pieces and terrain on a CraftedBoard, then
 * either ask for a description at once or first drive the board with Press, Click and Tick. Those
 * inputs build on one another through the board's shared state, so their order decides what is
 * expected.
 */
#include "rules/square_description.h"

#include <gtest/gtest.h>

#include "rules/chosen_squares.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;
using test::UnitValues;

// Roster entries of the two transports. Place needs just an entry and a square, while Put also
// supplies the name, code, side and values.
constexpr int kCart = 18;
constexpr int kBoat = 19;

// The braces passed to Put run name, code, side, mobility, attack, defense, so {"Hazel", "HZ", 1,
// 3, 5, 4} must read back as mobility 3, attack 5, defense 4.
TEST(SquareDescription, PiecesAreNamedWithTheirSideAndKind) {
    CraftedBoard b;
    b.Put(1, {"Hazel", "HZ", 1, 3, 5, 4}, 5, 3);
    b.Put(2, {"Sea Rats", "SR", 2, 4, 6, 2}, 6, 3);
    b.Place(kCart, 7, 3);
    b.Place(kBoat, 7, 3);
    struct Case {
        int entry;
        const char* name;
        const char* details;
    };
    const Case cases[] = {
        {1, "Hazel, brightpaw character",
         "Hazel: brightpaw character, mobility 3, attack 5, defense 4"},
        {2, "Sea Rats, darkpaw character",
         "Sea Rats: darkpaw character, mobility 4, attack 6, defense 2"},
        {kCart, "Cart", "Cart: cart of no side, mobility 6, attack 0, defense 4"},
        {kBoat, "Boat", "Boat: boat of no side, mobility 0, attack 0, defense 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PieceName(b.Unit(c.entry)), c.name);
        EXPECT_EQ(PieceDetails(b.Unit(c.entry)), c.details);
    }
}

TEST(SquareDescription, ASquareIsNamedByPlaceTerrainAndPiecesInRosterOrder) {
    CraftedBoard b;
    b.SetTerrain(5, 3, kForest);
    b.SetTerrain(15, 4, kFortress);
    // Placed before Hazel yet expected after her, because entry 1 precedes entry 19 whatever the
    // order of placing.
    b.Place(kBoat, 5, 3);
    b.Put(1, {"Hazel", "HZ", 1}, 5, 3);
    b.Put(2, {"Sea Rats", "SR", 2}, 15, 4);
    b.Put(3, {"Sea Rats", "SR", 2}, 15, 4);

    EXPECT_EQ(SquareName(b.w.g, b.w.v, 5, 3), "(5, 3) Forest: Hazel, brightpaw character; Boat");
    EXPECT_EQ(SquareName(b.w.g, b.w.v, 15, 4),
              "(15, 4) Duskrock: Sea Rats, darkpaw character; Sea Rats, darkpaw character")
        << "the key's caption names a scenario's building";
    EXPECT_EQ(SquareName(b.w.g, b.w.v, 18, 10), "(18, 10) Plain, empty");
    // The value 9 has no terrain name, so the fallback wording is expected in its place.
    b.SetTerrain(1, 1, 9);
    EXPECT_EQ(SquarePlace(b.w.g, b.w.v, 1, 1), "(1, 1) unknown terrain");

    const std::vector<std::string> details = SquarePieceDetails(b.w.g, 5, 3);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0], "Hazel: brightpaw character, mobility 3, attack 4, defense 4");
    EXPECT_EQ(details[1], "Boat: boat of no side, mobility 0, attack 0, defense 0");
    EXPECT_TRUE(SquarePieceDetails(b.w.g, 18, 10).empty());
}

// The flags stand for brightpaw, darkpaw and transport of no side, in that order. Square 1 holds
// Hazel and the boat, giving {true, false, true}; square 4 is empty, so all three are false and so
// is Any().
TEST(SquareDescription, HoldersAreTheSidesPresentAndTransportOfNoSide) {
    CraftedBoard b;
    b.Put(1, {"Hazel", "HZ", 1}, 1, 1);
    b.Place(kBoat, 1, 1);
    b.Put(2, {"Stoat", "ST", 2}, 2, 1);
    b.Place(kCart, 3, 1);
    struct Case {
        int x;
        SquareHolders holders;
    };
    const Case cases[] = {
        {1, {true, false, true}},
        {2, {false, true, false}},
        {3, {false, false, true}},
        {4, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoldersOf(b.w.g, c.x, 1), c.holders) << "square " << c.x;
        EXPECT_EQ(HoldersOf(b.w.g, c.x, 1).Any(), c.x != 4) << "square " << c.x;
    }
}

TEST(SquareDescription, TheMovedPiecesAreNamedOnTheirNewSquare) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Hazel", "HZ", 1}, 5, 3);
    b.BeginMove(5, 3);
    ASSERT_EQ(b.Click(6, 3), InputResult::Done);
    EXPECT_EQ(SquareName(b.w.g, b.w.v, 5, 3), "(5, 3) Plain, empty");
    EXPECT_EQ(SquareName(b.w.g, b.w.v, 6, 3), "(6, 3) Plain: Hazel, brightpaw character");
}

// Each check box knows the entry it stands for, even where codes repeat.
TEST(ItemBoxEntries, TheBoxesOfAMoveAndOfACasualtyNameTheirEntries) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Otters", "OT", 1, 3, 4, 4}, 5, 5);
    b.Put(2, {"Otters", "OT", 1, 3, 4, 4}, 5, 5);
    b.Place(kBoat, 5, 5);
    b.Press("cmdMove");
    b.Click(5, 5);
    // Boxes count from 1 and this array from 0, so box k is compared with moved[k - 1]. Entries 1
    // and 2 share the code OT, and only the entry number tells them apart.
    const std::uint8_t moved[] = {1, 2, kBoat};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(b.w.v.chkItemsEntry[k], moved[k - 1]) << k;
    }

    CraftedBoard lost;
    lost.KeepBothSidesAlive();
    lost.Put(3, {"Mole", "MO", 1, 3, 4, 4}, 5, 5);
    lost.Put(4, {"Mole", "MO", 1, 3, 4, 4}, 5, 5);
    lost.Place(kBoat, 5, 5);
    lost.Put(5, {"Stoat", "ST", 2, 3, 4, 2}, 6, 5);
    lost.BeginAttack(5, 5);
    // A face of 5 loses this attack, which opens the casualty choice. It has to be queued before
    // the click that rolls.
    lost.QueueFaces({5});
    ASSERT_EQ(lost.Click(6, 5), InputResult::Done);
    ASSERT_TRUE(lost.w.casualty.open);
    const std::uint8_t offered[] = {3, 4, kBoat};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(lost.w.v.chkItemsEntry[k], offered[k - 1]) << k;
    }
}

class Chosen : public ::testing::Test {
  protected:
    void SetUp() override {
        b.KeepBothSidesAlive();
        b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
        b.Put(2, {"Mole", "MO", 1, 3, 4, 4}, 5, 5);
        b.Put(3, {"Stoat", "ST", 2, 3, 4, 2}, 6, 5);
    }
    std::vector<Square> Framed() const { return ChosenSquares(b.w); }
    CraftedBoard b;
};

TEST_F(Chosen, AMovesStartSquareIsChosenFromItsAcceptanceToDoneMoving) {
    b.Press("cmdMove");
    EXPECT_TRUE(Framed().empty()) << "nothing chosen yet";
    b.Click(6, 5);
    EXPECT_TRUE(Framed().empty()) << "a refused start square is not chosen";
    b.Click(5, 5);
    EXPECT_EQ(Framed(), (std::vector<Square>{{5, 5}}));
    b.Press("cmdDoneSel");
    ASSERT_EQ(b.Click(5, 4), InputResult::Done);
    EXPECT_EQ(Framed(), (std::vector<Square>{{5, 5}})) << "the start, not where the pieces went";
    // Pressing cmdMove during a move ends it, and the start square stops being chosen.
    b.Press("cmdMove");
    EXPECT_TRUE(Framed().empty());
}

TEST_F(Chosen, TheAttackersSquareIsChosenUntilTheAttackEndsOrIsCalledOff) {
    b.Press("cmdAttack");
    b.Click(9, 9);
    EXPECT_TRUE(Framed().empty()) << "an empty square is refused";
    b.Click(5, 5);
    EXPECT_EQ(Framed(), (std::vector<Square>{{5, 5}}));
    // The same button starts an attack and calls it off: this press retreats, and the next one
    // opens a new attack with no square picked.
    b.Press("cmdAttack");
    EXPECT_TRUE(Framed().empty()) << "retreat";
    b.Press("cmdAttack");
    EXPECT_TRUE(Framed().empty()) << "the last attack's choice does not come back";

    b.Click(5, 5);
    b.QueueFaces({1});
    ASSERT_EQ(b.Click(6, 5), InputResult::Done);
    EXPECT_EQ(b.Unit(3).X, 0) << "won";
    EXPECT_TRUE(Framed().empty());
}

TEST_F(Chosen, ALostAttacksSquareStaysChosenUntilTheCasualtyIsNamed) {
    b.BeginAttack(5, 5);
    b.QueueFaces({5});
    ASSERT_EQ(b.Click(6, 5), InputResult::Done);
    ASSERT_TRUE(b.w.casualty.open) << b.Status();
    EXPECT_EQ(Framed(), (std::vector<Square>{{5, 5}}));
    // The casualty's box is ticked before cmdDoneSel confirms it; only then is the attack over and
    // its square released.
    b.Tick(1, true);
    b.Press("cmdDoneSel");
    EXPECT_TRUE(Framed().empty());
}

}  // namespace
}  // namespace qm
