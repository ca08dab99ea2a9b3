/*
 * Exercises the details mode, the item list and summary frame it fills, the terrain descriptions
 * and the help pages. A test builds a board, presses controls by name or clicks squares, and then
 * reads the controls in b.w.v and the game state in b.w.g. Order matters: the mode must be on
 * before a click is taken as a look rather than a step or an attack, and the summary option is
 * read at the moment of the click. A second press of the details control ends the mode and puts
 * back what the first one saved.
 */
#include <gtest/gtest.h>

#include "rules/details_mode.h"
#include "rules/quick_info.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;
using test::UnitValues;

// Entry number of the first boat. Tests count upward from it when they need further pieces that
// list after the characters.
constexpr int kBoat = 19;
constexpr const char* kResume = "Click on the Square Information button to resume playing.";

// Groups the three enabled flags so that one EXPECT_EQ compares them together. The defaulted
// equality needs the same member order in the braces of every expected value: move, attack, done
// selecting.
struct Buttons3 {
    bool move, attack, doneSel;
    friend bool operator==(const Buttons3&, const Buttons3&) = default;
};
// Copies the flags by value, so the result is a snapshot that later presses do not alter.
Buttons3 Enabled(const CraftedBoard& b) {
    return {b.w.v.cmdMove.enabled, b.w.v.cmdAttack.enabled, b.w.v.cmdDoneSel.enabled};
}

// The button and the menu item must lead to the same state, so both run through the same checks,
// each on a fresh board. The refused press at the end shows that the cleared enabled flag really
// blocks the player and is not just a display matter.
TEST(DetailsMode, SwitchingOnDisablesTheModeButtons) {
    for (const char* control : {"cmdSquareDetails", "mnuPeopleDetails"}) {
        CraftedBoard b;
        ASSERT_EQ(b.Press(control), InputResult::Done);
        EXPECT_TRUE(b.w.g.DetailsMode);
        EXPECT_TRUE(b.w.v.mnuPeopleDetails.checked);
        EXPECT_EQ(Enabled(b), (Buttons3{false, false, false}));
        EXPECT_EQ(b.Status(), kResume);
        EXPECT_EQ(b.w.v.lblDetailMore.caption,
                  "Click on the square(s) you would like more information on.");
        EXPECT_EQ(b.Press("cmdMove"), InputResult::Refused);
    }
}

// Turns the mode on through the menu handler and off through the button handler, which proves that
// the two share one saved state. Leaving must bring back the buttons as they were, not simply
// enable them.
TEST(DetailsMode, TogglingTwiceRestoresButtonsAndStatus) {
    struct Case {
        Buttons3 before;
    };
    // The mixed patterns matter most: with {false, true, false}, a version that enabled everything
    // on leaving would pass the first case and fail here.
    const Case cases[] = {{{true, true, true}}, {{false, true, false}}, {{true, false, true}}};
    for (const Case& c : cases) {
        CraftedBoard b;
        b.w.v.cmdMove.enabled = c.before.move;
        b.w.v.cmdAttack.enabled = c.before.attack;
        b.w.v.cmdDoneSel.enabled = c.before.doneSel;
        // A status of two lines shows that the saved text comes back whole, line break included.
        SetStatus(b.w, "Line one\nline two");
        mnuPeopleDetails_Click(b.w);
        cmdSquareDetails_Click(b.w);
        EXPECT_EQ(Enabled(b), c.before);
        EXPECT_EQ(b.Status(), "Line one\nline two");
        EXPECT_FALSE(b.w.g.DetailsMode);
        EXPECT_FALSE(b.w.v.mnuPeopleDetails.checked);
        // The saved copy is emptied on leaving, so no old status lingers for the next time the
        // mode is entered.
        EXPECT_TRUE(b.w.detailsSaved.status.empty());
        EXPECT_EQ(b.w.v.lblDetailMore.caption,
                  "Click on the square(s) you would like more information on.")
            << "keeps its last text";
    }
}

// Only neighbours with equal names are folded into a count, and the count appears from two upward.
// Hares, Boat, Hares therefore stays three items, while two Sea Rats in a row become "Sea Rats
// (2)". An empty square leaves the bare heading with its trailing space.
TEST(ShowSquareDetails, NamesRunsOfEqualNames) {
    struct Case {
        std::vector<std::string> names;  // "Boat" is the boat of scenario 7
        const char* line;
    };
    const Case cases[] = {
        {{"Sea Rats", "Sea Rats", "Boat"}, "Current Items: Sea Rats (2), Boat"},
        {{"Hares", "Boat", "Hares"}, "Current Items: Hares, Boat, Hares"},
        {{}, "Current Items: "},
        {{"Stoat"}, "Current Items: Stoat"},
        {{"Otters", "Otters", "Otters", "Hare"}, "Current Items: Otters (3), Hare"},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        // Characters take entries from 1 and transport pieces from 19. For Hares, Boat, Hares the
        // entries are 1, 19 and 20, so the listing order matches the order of the names.
        int entry = 1;
        int boat = kBoat;
        // Characters come first in a roster: a name after the boat goes to a
        // piece of no side.
        for (const std::string& name : c.names) {
            if (name == "Boat") {
                b.Place(boat++, 5, 5);
            } else if (boat != kBoat) {
                b.Put(boat++, {name, "X", 0, 0, 0, 0}, 5, 5);
            } else {
                // Sides alternate, entry 1 getting side 2 and entry 2 side 1. The two Sea Rats
                // thus belong to different sides and must still be counted as one run.
                const auto side = static_cast<std::uint8_t>(entry % 2 + 1);
                b.Put(entry++, {name, "X", side}, 5, 5);
            }
        }
        // With the summary option off, a click fills the item line alone and the frame stays
        // hidden.
        b.w.v.mnuSummary.checked = false;
        b.Press("cmdSquareDetails");
        b.Click(5, 5);
        EXPECT_EQ(b.w.v.lblDetailMore.caption, c.line);
        EXPECT_FALSE(b.w.v.fraQuickDetails.visible);
        EXPECT_EQ(b.Status(), kResume);
    }
}

// The frame normally goes right of and below the square, at 720 * x + 135 and 960 * y + 135. From
// column 17 it flips to the left, and at row 10 it flips upward. Square (18, 10) does both: 12960
// - 2415 = 10545 and 9600 - 2055 = 7545. Columns 16 and 17 and rows 9 and 10 pin the two turning
// points.
TEST(ShowQuickInfo, SumsAndPlacesTheFrameBesideTheSquare) {
    struct Case {
        int x, y;
        int left, top;
    };
    const Case cases[] = {
        {4, 7, 720 * 4 + 135, 960 * 7 + 135},
        {1, 1, 855, 1095},
        {16, 9, 720 * 16 + 135, 960 * 9 + 135},
        {17, 5, 720 * 17 - 2415, 960 * 5 + 135},
        {18, 3, 720 * 18 - 2415, 960 * 3 + 135},
        {6, 10, 720 * 6 + 135, 960 * 10 - 2055},
        {18, 10, 10545, 7545},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        // After name, code and side come mobility, attack and defense, here 3, 4 and 2, which
        // return in that order in the summary text.
        b.Put(1, {"Hare", "H", 1, 3, 4, 2}, c.x, c.y);
        b.w.v.mnuSummary.checked = true;
        b.Press("cmdSquareDetails");
        b.Click(c.x, c.y);
        const std::string want = "Location: (" + std::to_string(c.x) + ", " + std::to_string(c.y) +
                                 ")\nMobility: 3\nAttack: 4\nDefense: 2";
        EXPECT_EQ(b.w.v.lblSummary.caption, want);
        EXPECT_TRUE(b.w.v.fraQuickDetails.visible);
        EXPECT_EQ(b.w.v.fraQuickDetails.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(b.w.v.fraQuickDetails.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(b.w.v.fraQuickDetails.caption, "Quick Info");
    }
}

// Sweeps the whole board, so the flip points hold for every square and not just for the sampled
// ones above. One board serves all clicks, since details mode stays on between them.
TEST(ShowQuickInfo, TheFrameNeverCoversItsSquareAndStaysInTheWindow) {
    CraftedBoard b;
    b.w.v.mnuSummary.checked = true;
    b.Press("cmdSquareDetails");
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            b.Click(x, y);
            const Control& f = b.w.v.fraQuickDetails;
            // Two rectangles are apart when one lies wholly to the right, left, below or above the
            // other. Shared edges count as apart, hence >= and <=.
            const bool apart = f.left >= CellLeft(x) + kCellWidth ||
                               f.left + f.width <= CellLeft(x) ||
                               f.top >= CellTop(y) + kCellHeight || f.top + f.height <= CellTop(y);
            EXPECT_TRUE(apart) << x << ", " << y;
            EXPECT_GE(f.left, 0) << x << ", " << y;
            EXPECT_GE(f.top, 0) << x << ", " << y;
            EXPECT_LE(f.left + f.width, kClientWidth) << x << ", " << y;
            EXPECT_LE(f.top + f.height, kClientHeight) << x << ", " << y;
        }
    }
}

// The sums ignore sides and include transport: mobility 3 + 2 + 6 = 11, attack 4 + 5 = 9 as the
// cart adds none, defense 2 + 6 + 4 = 12. The empty square afterwards must show zeros, so nothing
// carries over from the previous call.
TEST(ShowQuickInfo, CountsEveryKindOfPiece) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1, 3, 4, 2}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 2, 5, 6}, 5, 5);
    b.Place(18, 5, 5);  // the cart: mobility 6, defense 4
    ShowQuickInfo(b.w, 5, 5);
    EXPECT_EQ(b.w.v.lblSummary.caption, "Location: (5, 5)\nMobility: 11\nAttack: 9\nDefense: 12");
    ShowQuickInfo(b.w, 9, 9);
    EXPECT_EQ(b.w.v.lblSummary.caption, "Location: (9, 9)\nMobility: 0\nAttack: 0\nDefense: 0");
}

// Switching the option off does not hide a frame already on show. The next click updates the item
// line but leaves the summary of (5, 5) standing, and the frame goes away when details mode ends.
TEST(ShowQuickInfo, TheOptionTurnedOffKeepsTheLastSummaryUntilDetailsEnd) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1, 3, 4, 2}, 5, 5);
    b.w.v.mnuSummary.checked = true;
    b.Press("cmdSquareDetails");
    b.Click(5, 5);
    b.w.v.mnuSummary.checked = false;
    b.Click(9, 9);
    EXPECT_EQ(b.w.v.lblDetailMore.caption, "Current Items: ");
    EXPECT_TRUE(b.w.v.fraQuickDetails.visible);
    EXPECT_EQ(b.w.v.lblSummary.caption, "Location: (5, 5)\nMobility: 3\nAttack: 4\nDefense: 2");
    b.Press("cmdSquareDetails");
    EXPECT_FALSE(b.w.v.fraQuickDetails.visible);
}

// The hare has 4 mobility and spends 1 on (6, 5). Looking at three squares, one of them the next
// legal step, must neither move it nor shift the square the move goes on from. The later step to
// (7, 5) then costs 1 again and leaves 2.
TEST(DetailsMode, ALookInTheMiddleOfAMoveChangesNothing) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1, 4}, 5, 5);
    b.BeginMove(5, 5);
    b.Click(6, 5);
    const std::string status = b.Status();
    b.Press("mnuPeopleDetails");
    b.Click(1, 1);
    b.Click(9, 9);
    b.Click(7, 5);
    EXPECT_EQ(b.Unit(1).X, 6);
    b.Press("mnuPeopleDetails");
    // The click position must still be (6, 5). Had a look overwritten it with (1, 1) or (9, 9),
    // the step to (7, 5) would not be to a neighbour and would be refused.
    EXPECT_EQ(b.w.g.ClickX, 6);
    EXPECT_EQ(b.w.g.ClickY, 5);
    EXPECT_EQ(b.Status(), status);
    EXPECT_TRUE(b.w.v.cmdMove.enabled);
    b.Click(7, 5);
    EXPECT_EQ(b.Status(), "You have 2 mobility units left.");
    EXPECT_EQ(b.Unit(1).X, 7);
}

// Clicking the enemy square in details mode must not start the fight, so no dialog appears. Once
// the mode ends, the same click attacks as if the look had not happened.
TEST(DetailsMode, ALookInTheMiddleOfAnAttackChangesNothing) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 10, 4}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 4}, 6, 5);
    b.BeginAttack(5, 5);
    b.Press("cmdSquareDetails");
    b.Click(6, 5);
    b.Click(12, 2);
    EXPECT_TRUE(b.Messages().empty());
    b.Press("cmdSquareDetails");
    EXPECT_EQ(b.Status(), "Select the square you would like to attack.");
    EXPECT_EQ(b.w.v.cmdAttack.caption, "&Retreat");
    EXPECT_TRUE(b.w.v.cmdAttack.enabled);
    b.QueueFaces({1, 2});
    b.Click(6, 5);
    // The beaten stoat ends with X at 0, which is off the board.
    EXPECT_EQ(b.Unit(2).X, 0);
}

TEST(TerrainInfo, OpensAndClosesOneDescription) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {kSand, "Sand\nMobility: 3\nAttack: 0\nDefense: 1\nComments: 3 to move and 1 for defense"},
        {kMountain,
         "Mountain\nMobility: 5\nAttack: 3\nDefense: 2\nComments: 5 to move, no indirect attack, "
         "+3 to attack down, 2 for defense, and no indirect attack"},
        {kPlain, "Plain\nMobility: 1\nAttack: 0\nDefense: 0\nComments: 1 To move"},
        {kFortress,
         "Duskrock\nMobility: 1\nAttack: 0\nDefense: 3\nComments: 1 to move and 3 defense"},
    };
    for (const Case& c : cases) {
        CraftedBoard b(7);
        // Opening a description leaves just its own button enabled, and closing it enables every
        // button. This one therefore comes back on too: closing does not restore earlier flags.
        b.w.v.cmdSeeTerDet[2].enabled = false;  // disabled for another reason
        ASSERT_EQ(b.Press("cmdSeeTerDet", c.code), InputResult::Done);
        // A reference to the live control, so the checks after the second press see the closed
        // state.
        const Control& label = b.w.v.lblTerrainDescription;
        EXPECT_EQ(label.caption, c.text);
        EXPECT_TRUE(label.visible);
        EXPECT_EQ(label.top, b.w.v.lblTerrKey[c.code].top);
        // Rows of the key are 360 apart and start at 120, so a code of 3 would sit at 1200.
        EXPECT_EQ(label.top, 120 + 360 * c.code);
        for (int k = 0; k < kTerrainCount; ++k) {
            EXPECT_EQ(b.w.v.cmdSeeTerDet[k].enabled, k == c.code) << k;
        }
        EXPECT_EQ(b.w.v.cmdSeeTerDet[c.code].caption, "&X");
        // Picks a different button and wraps at 7, so code 6 leads to 0. It is refused because one
        // description is open at a time.
        EXPECT_EQ(b.Press("cmdSeeTerDet", (c.code + 1) % 7), InputResult::Refused);

        ASSERT_EQ(b.Press("cmdSeeTerDet", c.code), InputResult::Done);
        EXPECT_EQ(b.w.v.cmdSeeTerDet[c.code].caption, "...");
        EXPECT_FALSE(label.visible);
        EXPECT_EQ(label.caption, "");
        for (int k = 0; k < kTerrainCount; ++k) {
            EXPECT_TRUE(b.w.v.cmdSeeTerDet[k].enabled) << k;
        }
    }
}

TEST(TerrainInfo, FollowsTheKeyOfTheScenario) {
    // Scenario 3 shows its abbey in the fortress's row; scenario 7 has no abbey.
    CraftedBoard abbey(3);
    abbey.Press("cmdSeeTerDet", kAbbey);
    // The description lines up with the row in which the key shows the terrain, not with the row
    // its own code would give.
    EXPECT_EQ(abbey.w.v.lblTerrainDescription.top, 120 + 360 * kFortress);
    EXPECT_EQ(
        abbey.w.v.lblTerrainDescription.caption,
        "Greyholt\nMobility: 1\nAttack: 0\nDefense: 4\nComments: 1 to move and 4 for defense");
    CraftedBoard none(7);
    EXPECT_EQ(none.Press("cmdSeeTerDet", kAbbey), InputResult::Refused);
    EXPECT_FALSE(none.w.v.lblTerrainDescription.visible);
}

TEST(HelpCommands, OpenTheirPages) {
    struct Case {
        const char* control;
        std::uint8_t scenario;
        const char* page;
    };
    const Case cases[] = {
        {"mnuHelp", 7, ""},
        {"mnuGetStarted", 7, "GettingStarted.htm"},
        {"mnuSummaryTerrain", 7, "Terrain Info.htm"},
        {"mnuItemDetails", 1, "ALdetails.htm"},
        {"mnuItemDetails", 7, "GHdetails.htm"},
        {"mnuItemDetails", 12, "LUBdetails.htm"},
        {"mnuItemDetails", 0, "details.htm"},
    };
    for (const Case& c : cases) {
        // Scenario 0 has no board of its own here, so scenario 7 is built and the id is
        // overwritten below. That reaches the page name without a scenario code.
        CraftedBoard b(c.scenario == 0 ? 7 : c.scenario);
        b.w.g.ScenarioId = c.scenario;
        ASSERT_EQ(b.Press(c.control), InputResult::Done);
        EXPECT_EQ(b.help.pages, std::vector<std::string>{c.page}) << c.control;
    }
}

}  // namespace
}  // namespace qm
