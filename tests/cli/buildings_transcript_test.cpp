// The fortress and the abbey through `quillmark-cli play`: what burns, what
// is rolled for, and where the darkpaw side may not stand.

#include <gtest/gtest.h>

#include "cli/transcript_fixture.h"

namespace qm {
namespace {

using test::CraftedGame;
using test::Faces;
using test::FromLine;
using test::Placement;

CraftedGame Game(int scenario, std::vector<Placement> units, int side = 1) {
    CraftedGame game;
    game.scenario = scenario;
    game.units = std::move(units);
    game.currentSide = side;
    return game;
}

const std::string kWarningYes =
    "message \"Not Enough Attack Units\" YesNo \"You will lose if you try to attack this group. "
    "Continue?\" -> Yes\n";
const std::string kAskAttackYes =
    "message \"Move\" YesNo \"You will have to initiate a direct attack to proceed.  Do you want "
    "to attack?\" -> Yes\n";
const std::string kChooseTarget = "status \"Select the square you would like to attack.\"\n";
const std::string kWonMove =
    "status \"You won the attack.\\nYour move is finished. Click Done &Moving.\"\n";

// The saved line triple of a special square: X, Y and its terrain code.
std::string SavedSquare(int x, int y, int code) {
    return " " + std::to_string(x) + " \r\n " + std::to_string(y) + " \r\n " +
           std::to_string(code) + " \r\n";
}

class BuildingsTranscript : public test::TranscriptTest {};

// Gorsehold's Duskrock (15, 4), Defense 3: the Pigmy Shrews and Aldric's
// Friends (Attack 7 + 2) against one of Korvash's army (Defense 5) standing
// in it: 9 against 8, a warning, and the fortress burns without a roll.
TEST_F(BuildingsTranscript, DuskrockBurnsInAttackModeAndFromAMove) {
    const CraftedGame game = Game(7, {{4, 15, 5}, {17, 15, 5}, {7, 15, 4}, {9, 1, 2}});
    const std::string burned =
        "message \"Quillmark\" OK \"You have burned down Duskrock.\" -> OK\n";
    struct Case {
        const char* name;
        std::string script;
        std::string expected;
        int groupY;  // where the attackers stand afterwards
        int side;    // whose turn it is
    };
    const Case cases[] = {
        {"attack mode", "answer Yes\npress cmdAttack\nclick 15 5\nclick 15 4\n",
         "> click 15 4\n" + kWarningYes + burned + "status \"It is Rook's turn.\"\n", 5, 2},
        {"from a move", "answer Yes Yes\npress cmdMove\nclick 15 5\npress cmdDoneSel\nclick 15 4\n",
         "> click 15 4\n" + kAskAttackYes + kChooseTarget + kWarningYes + burned + kWonMove, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::PlayResult r = PlayCrafted(game, c.script);
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(FromLine(r.transcript, "click 15 4"), c.expected);
        EXPECT_EQ(r.Terrain(15, 4), 4) << "the fortress is Sand now";
        const auto& cell = r.state["cells"][3][14];
        EXPECT_EQ(cell["background"], (nlohmann::json{255, 255, 0}));
        EXPECT_EQ(cell["foreground"], (nlohmann::json{64, 0, 0}));
        EXPECT_EQ(cell["text"], "KA1  ");
        EXPECT_EQ(r.Unit(7)["x"], 15) << "burning harms nobody";
        // Burning from a move harms nobody either, so the defenders still
        // hold the square and the group stays outside it.
        EXPECT_EQ(r.Unit(4)["y"], c.groupY);
        EXPECT_EQ(r.Unit(17)["y"], c.groupY);
        EXPECT_EQ(r.state["currentSide"], c.side);
        EXPECT_NE(r.savedFile.find(" 1 \r\n" + SavedSquare(15, 4, 4)), std::string::npos)
            << "the burned square is saved";
    }
}

// The burned square is Sand from then on: 3 to enter, 1 for defense.
TEST_F(BuildingsTranscript, BurnedDuskrockIsSand) {
    CraftedGame game = Game(7, {{1, 15, 5}, {9, 1, 2}});
    game.changedTerrain = {{15, 4, 4}};
    const test::PlayResult r =
        PlayCrafted(game, "press cmdMove\nclick 15 5\npress cmdDoneSel\nclick 15 4\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine(r.transcript, "click 15 4"),
              "> click 15 4\nstatus \"You have 0 mobility units left.\\nClick Done &Moving\"\n");
    CraftedGame burned = Game(7, {{4, 15, 5}, {5, 15, 5}, {7, 15, 4}, {9, 1, 2}});
    burned.changedTerrain = {{15, 4, 4}};
    const test::PlayResult rolled =
        PlayCrafted(burned, Faces({5}) + "press cmdAttack\nclick 15 5\nclick 15 4\n");
    ASSERT_EQ(rolled.status, 0) << rolled.err;
    EXPECT_EQ(FromLine(rolled.transcript, "click 15 4"),
              "> click 15 4\nstatus \"You have 14 attack units and your opponent has 6 defense "
              "units.\"\nmessage \"Quillmark\" OK \"You will win if you roll a 3 or less, tie if "
              "you roll a 4, and lose if you roll a 5 and up. Select OK to roll\" -> OK\n"
              "message \"Quillmark\" OK \"You rolled a 5 and lost the attack.\" -> OK\n"
              "status \"Select the character which died in the attack.\"\n");
}

// Castle Amberlee, Juniper Crag and Corvane never burn: an attack on an
// empty one (Defense 4) is rolled for, and the building stays.
TEST_F(BuildingsTranscript, OtherFortressesAreRolledFor) {
    struct Case {
        const char* name;
        int scenario;
        std::vector<Placement> units;
        int fromX, fromY, atX, atY;
        int attack;
    };
    const Case cases[] = {
        {"Castle Amberlee", 1, {{16, 15, 8}, {17, 15, 8}, {1, 10, 6}}, 15, 8, 15, 7, 10},
        {"Juniper Crag", 4, {{10, 1, 8}, {1, 15, 9}}, 1, 8, 1, 9, 8},
        {"Corvane", 9, {{3, 2, 2}, {10, 18, 2}}, 2, 2, 2, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string at = "click " + std::to_string(c.atX) + " " + std::to_string(c.atY);
        const test::PlayResult r =
            PlayCrafted(Game(c.scenario, c.units), Faces({1, 2}) + "press cmdAttack\nclick " +
                                                       std::to_string(c.fromX) + " " +
                                                       std::to_string(c.fromY) + "\n" + at + "\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(r.state["fortressName"], c.name);
        const int t = (c.attack - 4) / 2;
        EXPECT_EQ(FromLine(r.transcript, at),
                  "> " + at + "\nstatus \"You have " + std::to_string(c.attack) +
                      " attack units and your opponent has 4 defense units.\"\nmessage "
                      "\"Quillmark\" OK \"You will win if you roll a " +
                      std::to_string(t - 1) + " or less, tie if you roll a " + std::to_string(t) +
                      ", and lose if you roll a " + std::to_string(t + 1) +
                      " and up. Select OK to roll\" -> OK\nmessage \"Quillmark\" OK \"You rolled "
                      "a 1 and won the attack!\" -> OK\nmessage \"Quillmark\" OK \"You rolled a "
                      "2 and will not lose a character.\" -> OK\nstatus \"It is Rook's turn.\"\n");
        EXPECT_EQ(r.Terrain(c.atX, c.atY), 7);
    }
}

// Cinderfen's abbey (5, 3) stands in a forest. Krask Bilge and a searat
// crew (Attack 6 + 5) attack it from (5, 4); the Abbeydwellers (Defense 4)
// are at home, or not.
TEST_F(BuildingsTranscript, TheAbbeyBurnsInAttackModeOnly) {
    const std::string burned =
        "message \"Quillmark\" OK \"You have burned down the Abbey.\" -> OK\n"
        "status \"It is Hazel's turn.\"\n";
    for (const bool occupied : {false, true}) {
        SCOPED_TRACE(occupied ? "occupied" : "empty");
        std::vector<Placement> units = {{13, 5, 4}, {14, 5, 4}, {4, 2, 2}};
        if (occupied) {
            units.push_back({1, 5, 3});
        }
        const test::PlayResult r =
            PlayCrafted(Game(3, units, 2), "press cmdAttack\nclick 5 4\nclick 5 3\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(FromLine(r.transcript, "click 5 3"), "> click 5 3\n" + burned);
        EXPECT_EQ(r.Terrain(5, 3), 0);
        EXPECT_EQ(r.state["cells"][2][4]["background"], (nlohmann::json{255, 255, 255}));
        EXPECT_EQ(r.state["cells"][2][4]["foreground"], (nlohmann::json{0, 0, 128}));
        EXPECT_EQ(r.Unit(1)["x"], occupied ? 5 : 0);
        EXPECT_NE(r.savedFile.find(" 1 \r\n" + SavedSquare(5, 3, 0)), std::string::npos);
    }
}

// A move that runs into the abbey is rolled for, whichever side attacks;
// the darkpaw winners stay where they were.
TEST_F(BuildingsTranscript, ADirectAttackOnTheAbbeyIsRolled) {
    struct Case {
        const char* name;
        int side;
        std::vector<Placement> units;
        int attack, defense;
        int winnerX, winnerY;  // where the first attacker stands afterwards
    };
    const Case cases[] = {
        // Krask Bilge and three searat crews against the Abbeydwellers.
        {"darkpaw",
         2,
         {{13, 5, 4}, {14, 5, 4}, {15, 5, 4}, {16, 5, 4}, {1, 5, 3}, {4, 2, 2}},
         21,
         8,
         5,
         4},
        // Tolliver and Nettle, Kestra Flintarrow and the Otters against
        // Morgrath's army.
        {"brightpaw", 1, {{2, 5, 4}, {6, 5, 4}, {8, 5, 4}, {11, 5, 3}, {12, 3, 7}}, 19, 8, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::PlayResult r =
            PlayCrafted(Game(3, c.units, c.side), Faces({1, 1}) +
                                                      "answer Yes\npress cmdMove\nclick 5 4\npress "
                                                      "cmdDoneSel\nclick 5 3\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        const int t = (c.attack - c.defense) / 2;
        EXPECT_EQ(FromLine(r.transcript, "click 5 3"),
                  "> click 5 3\n" + kAskAttackYes + "status \"You have " +
                      std::to_string(c.attack) + " attack units and your opponent has " +
                      std::to_string(c.defense) +
                      " defense units.\"\nmessage \"Quillmark\" OK \"You will win if you roll a " +
                      std::to_string(t - 1) + " or less, tie if you roll a " + std::to_string(t) +
                      ", and lose if you roll a " + std::to_string(t + 1) +
                      " and up. Select OK to roll\" -> OK\nmessage \"Quillmark\" OK \"You rolled "
                      "a 1 and won the attack!\" -> OK\nmessage \"Quillmark\" OK \"You rolled a "
                      "1 and will not lose a character.\" -> OK\n" +
                      kWonMove);
        EXPECT_EQ(r.Terrain(5, 3), 8) << "never burned from a move";
        const int defender = c.units.at(c.units.size() - 2).entry;
        EXPECT_EQ(r.Unit(defender)["x"], 0);
        const int attacker = c.units.front().entry;
        EXPECT_EQ(r.Unit(attacker)["x"], c.winnerX);
        EXPECT_EQ(r.Unit(attacker)["y"], c.winnerY);
    }
}

// Stepping onto the abbey: the brightpaw side may, the darkpaw side never
// ends a step there, not even to join its own units.
TEST_F(BuildingsTranscript, TheAbbeyRuleForEachSide) {
    struct Case {
        const char* name;
        int side;
        std::vector<Placement> units;
        std::string answers;
        std::string expected;
        int moverY;  // row of the moving entry, the first placed, afterwards
    };
    const Case cases[] = {
        {"brightpaw onto the empty abbey",
         1,
         {{4, 5, 4}, {11, 2, 2}},
         "",
         "status \"You have 1 mobility units left.\"\n",
         3},
        {"darkpaw onto the empty abbey",
         2,
         {{11, 5, 4}, {4, 2, 2}},
         "",
         "status \"It is physically imposible to go there.\\nPick another destination.\"\n",
         4},
        {"darkpaw onto its own units in the abbey",
         2,
         {{11, 5, 4}, {12, 5, 3}, {4, 2, 2}},
         "",
         "status \"You stepped into a square with characters from your side.\\nYour move is "
         "finished. Click Done &Moving.\"\n",
         4},
        {"darkpaw gives up at the warning",
         2,
         {{11, 5, 4}, {1, 5, 3}, {4, 2, 2}},
         "answer Yes No\n",
         kAskAttackYes + kChooseTarget +
             "message \"Not Enough Attack Units\" YesNo \"You will lose if you try to attack "
             "this group. Continue?\" -> No\nstatus \"The attack was canceled.\\nPick another "
             "destination.\"\n",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::PlayResult r =
            PlayCrafted(Game(3, c.units, c.side),
                        c.answers + "press cmdMove\nclick 5 4\npress cmdDoneSel\nclick 5 3\n");
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_EQ(FromLine(r.transcript, "click 5 3"), "> click 5 3\n" + c.expected);
        EXPECT_EQ(r.Unit(c.units.front().entry)["y"], c.moverY);
        EXPECT_EQ(r.Terrain(5, 3), 8);
    }
}

}  // namespace
}  // namespace qm
