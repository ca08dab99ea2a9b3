// Details mode through `quillmark-cli play`: looking at squares in the middle
// of a move or an attack changes neither, and the Quick Info frame stands
// by the square looked at.

#include <gtest/gtest.h>

#include "cli/transcript_fixture.h"

namespace qm {
namespace {

using test::CraftedGame;
using test::Faces;
using test::Placement;

// Gorsehold: the Pigmy Shrews and the Shrews (Mobility 3 + 4, Attack 7 + 7,
// Defense 6 + 6) on (15, 10), Korvash (3, 3, 3) on (16, 10), Glimp far off.
CraftedGame Board() {
    CraftedGame game;
    game.units = {{4, 15, 10}, {5, 15, 10}, {2, 16, 10}, {9, 1, 2}};
    return game;
}

const std::string kDetailsOn =
    "status \"Click on the Square Information button to resume playing.\"\n";
// The looks cover an occupied square beside the movers, an empty one and one far away. In details
// mode a click prints no status, so kLooked holds just the echoed commands.
const std::string kLooks = "click 16 10\nclick 18 10\nclick 1 2\n";
const std::string kLooked = "> click 16 10\n> click 18 10\n> click 1 2\n";

class DetailsTranscript : public test::TranscriptTest {};

TEST_F(DetailsTranscript, AMoveGoesOnAsIfNothingHappened) {
    // The move is stopped halfway: both units have gone one step, from (15, 10) to (15, 9), and
    // have 6 of their 7 mobility units left.
    const std::string move = "press cmdMove\nclick 15 10\npress cmdDoneSel\nclick 15 9\n";
    const test::PlayResult r = PlayCrafted(
        Board(), move + "press cmdSquareDetails\n" + kLooks +
                     "press cmdMove\npress cmdAttack\npress mnuPeopleDetails\nclick 16 9\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Leaving details mode brings back the status of the interrupted move, still with 6 units. The
    // next click is then an ordinary step and leaves 5, so the three looks cost nothing.
    EXPECT_EQ(test::FromLine(r.transcript, "press cmdSquareDetails"),
              "> press cmdSquareDetails\n" + kDetailsOn + kLooked +
                  "> press cmdMove\nrefused cmdMove\n> press cmdAttack\nrefused cmdAttack\n"
                  "> press mnuPeopleDetails\nstatus \"You have 6 mobility units left.\"\n"
                  "> click 16 9\nstatus \"You have 5 mobility units left.\"\n");
    EXPECT_EQ(r.Unit(4)["x"], 16);
    EXPECT_EQ(r.Unit(4)["y"], 9);
    // Move was refused during details mode and is enabled again after it, while Attack remains
    // disabled in the middle of the move.
    EXPECT_EQ(r.Control("cmdMove")["enabled"], true);
    EXPECT_EQ(r.Control("cmdAttack")["enabled"], false);
    EXPECT_EQ(r.Control("mnuPeopleDetails")["checked"], false);
    EXPECT_EQ(r.Control("fraQuickDetails")["visible"], false);
    // The list keeps the last square looked at, (1, 2), even after the mode is left and the frame
    // is hidden.
    EXPECT_EQ(r.Control("lblDetailMore")["caption"], "Current Items: Glimp");

    // Still in details mode: the last look is on show.
    const test::PlayResult looking =
        PlayCrafted(Board(), move + "press cmdSquareDetails\n" + kLooks + "click 15 9\n");
    ASSERT_EQ(looking.status, 0) << looking.err;
    // The look at (15, 9) finds the units where the unfinished move has brought them, not on the
    // square they started from.
    EXPECT_EQ(looking.Control("lblDetailMore")["caption"], "Current Items: Pigmy Shrews, Shrews");
    // The sums are 3 + 4, 7 + 7 and 6 + 6. Mobility is the units' full 7, although the move has
    // already spent 1.
    EXPECT_EQ(looking.Control("lblSummary")["caption"],
              "Location: (15, 9)\nMobility: 7\nAttack: 14\nDefense: 12");
    EXPECT_EQ(looking.Control("fraQuickDetails")["visible"], true);
    EXPECT_EQ(looking.Control("mnuPeopleDetails")["checked"], true);
    EXPECT_EQ(looking.Control("cmdMove")["enabled"], false);
}

TEST_F(DetailsTranscript, AnAttackGoesOnAsIfNothingHappened) {
    // The mode is entered by the menu item and left by the button, the reverse of the move test,
    // so the two tests together show that either control can open or close it.
    const test::PlayResult r =
        PlayCrafted(Board(), Faces({5}) + "press cmdAttack\nclick 15 10\npress mnuPeopleDetails\n" +
                                 kLooks + "press cmdSquareDetails\nclick 16 10\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The attacking square chosen before the looks is remembered, so the prompt for a target
    // returns and the click on (16, 10) attacks at once. The roll of 5 is exactly the tie number,
    // so nobody is lost and the turn passes to Rook.
    EXPECT_EQ(test::FromLine(r.transcript, "press mnuPeopleDetails"),
              "> press mnuPeopleDetails\n" + kDetailsOn + kLooked +
                  "> press cmdSquareDetails\nstatus \"Select the square you would like to "
                  "attack.\"\n> click 16 10\nstatus \"You have 14 attack units and your "
                  "opponent has 3 defense units.\"\nmessage \"Quillmark\" OK \"You will win if "
                  "you roll a 4 or less, tie if you roll a 5, and lose if you roll a 6 and up. "
                  "Select OK to roll\" -> OK\nmessage \"Quillmark\" OK \"You rolled a 5 and "
                  "retreated without any losses.\" -> OK\nstatus \"It is Rook's turn.\"\n");
}

// Right of and below the square, except in columns 17 and 18 (left of it)
// and in row 10 (above it).
TEST_F(DetailsTranscript, TheQuickInfoFrameStandsByTheSquare) {
    struct Case {
        int x, y;
        int left, top;
        const char* summary;
    };
    // The cases stand on both sides of each border: columns 16 and 17, rows 9 and 10. For (16, 9)
    // the frame is at 11520 + 135 = 11655 and 8640 + 135 = 8775; for (17, 10) it is at 12240 -
    // 2415 = 9825 and 9600 - 2055 = 7545. Empty squares get a frame too, with zeros in the
    // summary.
    const Case cases[] = {
        {15, 10, 720 * 15 + 135, 960 * 10 - 2055,
         "Location: (15, 10)\nMobility: 7\nAttack: 14\nDefense: 12"},
        {16, 10, 720 * 16 + 135, 960 * 10 - 2055,
         "Location: (16, 10)\nMobility: 3\nAttack: 3\nDefense: 3"},
        {17, 10, 720 * 17 - 2415, 960 * 10 - 2055,
         "Location: (17, 10)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {18, 10, 720 * 18 - 2415, 960 * 10 - 2055,
         "Location: (18, 10)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {17, 9, 720 * 17 - 2415, 960 * 9 + 135,
         "Location: (17, 9)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {18, 1, 720 * 18 - 2415, 960 * 1 + 135,
         "Location: (18, 1)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {1, 2, 720 * 1 + 135, 960 * 2 + 135,
         "Location: (1, 2)\nMobility: 3\nAttack: 3\nDefense: 3"},
        {16, 9, 720 * 16 + 135, 960 * 9 + 135,
         "Location: (16, 9)\nMobility: 0\nAttack: 0\nDefense: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const test::PlayResult r =
            PlayCrafted(Board(), "press cmdSquareDetails\nclick " + std::to_string(c.x) + " " +
                                     std::to_string(c.y) + "\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto& frame = r.Control("fraQuickDetails");
        EXPECT_EQ(frame["visible"], true);
        EXPECT_EQ(frame["left"], c.left);
        EXPECT_EQ(frame["top"], c.top);
        EXPECT_EQ(r.Control("lblSummary")["caption"], c.summary);
    }
}

// With Display Summary off, a look changes only the list of items.
TEST_F(DetailsTranscript, WithoutTheSummaryOnlyTheListChanges) {
    // The summary is on at the start, so one press of mnuSummary turns it off.
    const test::PlayResult r =
        PlayCrafted(Board(), "press mnuSummary\npress cmdSquareDetails\nclick 16 10\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Control("mnuSummary")["checked"], false);
    EXPECT_EQ(r.Control("fraQuickDetails")["visible"], false);
    EXPECT_EQ(r.Control("lblDetailMore")["caption"], "Current Items: Korvash");
}

// The "..." button beside each key opens that terrain's rules beside it; the
// other buttons wait until it is closed. Gorsehold shows no abbey key.
TEST_F(DetailsTranscript, TheTerrainKeyDescribesEachTerrain) {
    struct Case {
        int code;
        const char* text;
    };
    // The code is at once the index of the button and of the entry in terrainKey, so the cases
    // must keep the numbers the tool uses.
    const Case cases[] = {
        {0, "Plain\nMobility: 1\nAttack: 0\nDefense: 0\nComments: 1 To move"},
        {1,
         "Mountain\nMobility: 5\nAttack: 3\nDefense: 2\nComments: 5 to move, no indirect attack, "
         "+3 to attack down, 2 for defense, and no indirect attack"},
        {2,
         "Ocean\nMobility: 1\nAttack: 0\nDefense: 2\nComments: 1 to move, 2 for defense, and "
         "requires a boat"},
        {3, "Stream\nMobility: 1\nAttack: 0\nDefense: 0\nComments: 1 to move and requires a boat"},
        {4, "Sand\nMobility: 3\nAttack: 0\nDefense: 1\nComments: 3 to move and 1 for defense"},
        {5, "Swamp\nMobility: 2\nAttack: 0\nDefense: 0\nComments: 2 to move"},
        {6, "Forest\nMobility: 2\nAttack: 0\nDefense: 2\nComments: 2 to move and 2 for defense"},
        {7, "Duskrock\nMobility: 1\nAttack: 0\nDefense: 3\nComments: 1 to move and 3 defense"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The same command opens a description and, pressed again, closes it, which is why the
        // closing run below is simply this line twice.
        const std::string open = "press cmdSeeTerDet " + std::to_string(c.code) + "\n";
        // The second button must differ from the open one, or it would close the description: it
        // is 0, or 1 when 0 is open. The newline is left off because the text is also used to
        // build the expected transcript.
        const std::string other = "press cmdSeeTerDet " + std::to_string(c.code == 0 ? 1 : 0);
        const test::PlayResult r = PlayCrafted(Board(), open + other + "\npress cmdSeeTerDet 8\n");
        ASSERT_EQ(r.status, 0) << r.err;
        // substr(6) drops "press ", since a refusal names only the control and its index, as in
        // "refused cmdSeeTerDet 0". Button 8 is refused as well.
        EXPECT_EQ(test::FromLine(r.transcript, other),
                  "> " + other + "\nrefused " + other.substr(6) +
                      "\n> press cmdSeeTerDet 8\nrefused cmdSeeTerDet 8\n");
        const auto& label = r.Control("lblTerrainDescription");
        EXPECT_EQ(label["caption"], c.text);
        EXPECT_EQ(label["visible"], true);
        // The label is level with its own key, and that key's button now shows an X for closing.
        EXPECT_EQ(label["top"], r.state["terrainKey"][c.code]["top"]);
        EXPECT_EQ(r.state["terrainKey"][c.code]["buttonCaption"], "&X");

        const test::PlayResult closed = PlayCrafted(Board(), open + open);
        ASSERT_EQ(closed.status, 0) << closed.err;
        EXPECT_EQ(closed.Control("lblTerrainDescription")["visible"], false);
        EXPECT_EQ(closed.Control("lblTerrainDescription")["caption"], "");
        // Closing must restore all eight buttons, not only the one pressed. The loop ends at 7
        // because this board has no key 8.
        for (int k = 0; k <= 7; ++k) {
            EXPECT_EQ(closed.state["terrainKey"][k]["buttonEnabled"], true) << k;
            EXPECT_EQ(closed.state["terrainKey"][k]["buttonCaption"], "...") << k;
        }
    }
}

}  // namespace
}  // namespace qm
