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
const std::string kLooks = "click 16 10\nclick 18 10\nclick 1 2\n";
const std::string kLooked = "> click 16 10\n> click 18 10\n> click 1 2\n";

class DetailsTranscript : public test::TranscriptTest {};

TEST_F(DetailsTranscript, AMoveGoesOnAsIfNothingHappened) {
    const std::string move = "press cmdMove\nclick 15 10\npress cmdDoneSel\nclick 15 9\n";
    const test::PlayResult r = PlayCrafted(
        Board(), move + "press cmdSquareDetails\n" + kLooks +
                     "press cmdMove\npress cmdAttack\npress mnuPeopleDetails\nclick 16 9\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::FromLine(r.transcript, "press cmdSquareDetails"),
              "> press cmdSquareDetails\n" + kDetailsOn + kLooked +
                  "> press cmdMove\nrefused cmdMove\n> press cmdAttack\nrefused cmdAttack\n"
                  "> press mnuPeopleDetails\nstatus \"You have 6 mobility units left.\"\n"
                  "> click 16 9\nstatus \"You have 5 mobility units left.\"\n");
    EXPECT_EQ(r.Unit(4)["x"], 16);
    EXPECT_EQ(r.Unit(4)["y"], 9);
    EXPECT_EQ(r.Control("cmdMove")["enabled"], true);
    EXPECT_EQ(r.Control("cmdAttack")["enabled"], false);
    EXPECT_EQ(r.Control("mnuPeopleDetails")["checked"], false);
    EXPECT_EQ(r.Control("fraQuickDetails")["visible"], false);
    EXPECT_EQ(r.Control("lblDetailMore")["caption"], "Current Items: Glimp");

    // Still in details mode: the last look is on show.
    const test::PlayResult looking =
        PlayCrafted(Board(), move + "press cmdSquareDetails\n" + kLooks + "click 15 9\n");
    ASSERT_EQ(looking.status, 0) << looking.err;
    EXPECT_EQ(looking.Control("lblDetailMore")["caption"], "Current Items: Pigmy Shrews, Shrews");
    EXPECT_EQ(looking.Control("lblSummary")["caption"],
              "Location: (15, 9)\nMobility: 7\nAttack: 14\nDefense: 12");
    EXPECT_EQ(looking.Control("fraQuickDetails")["visible"], true);
    EXPECT_EQ(looking.Control("mnuPeopleDetails")["checked"], true);
    EXPECT_EQ(looking.Control("cmdMove")["enabled"], false);
}

TEST_F(DetailsTranscript, AnAttackGoesOnAsIfNothingHappened) {
    const test::PlayResult r =
        PlayCrafted(Board(), Faces({5}) + "press cmdAttack\nclick 15 10\npress mnuPeopleDetails\n" +
                                 kLooks + "press cmdSquareDetails\nclick 16 10\n");
    ASSERT_EQ(r.status, 0) << r.err;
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
    const Case cases[] = {
        {15, 10, 720 * 15 + 130, 960 * 10 - 2060,
         "Location: (15, 10)\nMobility: 7\nAttack: 14\nDefense: 12"},
        {16, 10, 720 * 16 + 130, 960 * 10 - 2060,
         "Location: (16, 10)\nMobility: 3\nAttack: 3\nDefense: 3"},
        {17, 10, 720 * 17 - 2180, 960 * 10 - 2060,
         "Location: (17, 10)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {18, 10, 720 * 18 - 2180, 960 * 10 - 2060,
         "Location: (18, 10)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {17, 9, 720 * 17 - 2180, 960 * 9 + 130,
         "Location: (17, 9)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {18, 1, 720 * 18 - 2180, 960 * 1 + 130,
         "Location: (18, 1)\nMobility: 0\nAttack: 0\nDefense: 0"},
        {1, 2, 720 * 1 + 130, 960 * 2 + 130,
         "Location: (1, 2)\nMobility: 3\nAttack: 3\nDefense: 3"},
        {16, 9, 720 * 16 + 130, 960 * 9 + 130,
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
    const test::PlayResult r =
        PlayCrafted(Board(), "press mnuSummary\npress cmdSquareDetails\nclick 16 10\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Control("mnuSummary")["checked"], false);
    EXPECT_EQ(r.Control("fraQuickDetails")["visible"], false);
    EXPECT_EQ(r.Control("lblDetailMore")["caption"], "Current Items: Korvash");
}

}  // namespace
}  // namespace qm
