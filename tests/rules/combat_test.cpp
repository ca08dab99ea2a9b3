/*
 * Checks how an attack is settled: attack and defense units are summed, terrain changes the sums,
 * and half the margin decides which faces of a five-sided roll win, tie or lose. Each board test
 * queues answers and faces, clicks the target, then compares the recorded dialogs, status texts
 * and unit positions. The terrain rule is also called directly, without a board click. Further
 * tests cover buildings that burn down without a roll, the second roll that may cost the winner a
 * character, and a win that ends the game.
 */
#include <gtest/gtest.h>

#include "rules/combat.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;
using test::UnitValues;

constexpr int kBoat = 19;
constexpr const char* kDarkpawsTurn = "It is Darkpaw's turn.";

// Builds the text shown before the roll from the tie face t. For t = 3 it promises a win on 2 or
// less, a tie on 3 and a loss from 4 up. The text is not limited to real faces: a margin of 1
// gives t = 0 and so "a -1 or less".
std::string Explanation(int t) {
    return "You will win if you roll a " + std::to_string(t - 1) + " or less, tie if you roll a " +
           std::to_string(t) + ", and lose if you roll a " + std::to_string(t + 1) +
           " and up. Select OK to roll";
}

// Faces 1..5 as the threshold table gives them: W win, T tie, L lose.
struct MarginRow {
    int margin;
    int threshold;
    const char* outcomes;
};
// The threshold is the margin divided by two and rounded down, and a face wins below it, ties on
// it and loses above it. Margin 7 gives 3: 1 and 2 win, 3 ties, 4 and 5 lose. Margins 0 and 1 lose
// on each face, and from margin 12 on each face wins, because the tie face 6 cannot be rolled.
const MarginRow kThresholdTable[] = {
    {0, 0, "LLLLL"},  {1, 0, "LLLLL"},  {2, 1, "TLLLL"},  {3, 1, "TLLLL"},  {4, 2, "WTLLL"},
    {5, 2, "WTLLL"},  {6, 3, "WWTLL"},  {7, 3, "WWTLL"},  {8, 4, "WWWTL"},  {9, 4, "WWWTL"},
    {10, 5, "WWWWT"}, {11, 5, "WWWWT"}, {12, 6, "WWWWW"}, {13, 6, "WWWWW"},
};

TEST(ResolveAttack, ThresholdTableForEveryMarginAndFace) {
    constexpr int kDefense = 5;
    for (const MarginRow& row : kThresholdTable) {
        for (int face = 1; face <= 5; ++face) {
            const char outcome = row.outcomes[face - 1];
            CraftedBoard b;
            // Without reserves on both sides a win would remove the last unit of side 2 and end
            // the game before the second roll.
            b.KeepBothSidesAlive();
            const auto attack = static_cast<std::uint8_t>(kDefense + row.margin);
            b.Put(1, {"Hare", "H", 1, 3, attack, 4}, 5, 5);
            b.Put(2, {"Stoat", "ST", 2, 3, 4, kDefense}, 6, 5);
            b.BeginAttack(5, 5);
            // The warning appears up to a margin of 2, although a margin of 2 can still tie on a
            // 1. An answer is queued only where the question is asked.
            if (row.margin <= 2) {
                b.dialogs.answers = {Answer::Yes};
            }
            // The first face settles the attack. The 2 is drawn only after a win, where it means
            // that no character is lost.
            b.QueueFaces({face, 2});
            ASSERT_EQ(b.Click(6, 5), InputResult::Done);

            SCOPED_TRACE("margin " + std::to_string(row.margin) + " face " + std::to_string(face));
            std::vector<std::string> want;
            // The recorder stores one status per dialog, the text on show when the dialog appears.
            // Both lists therefore have the same length: a win at margin 4 has three dialogs and
            // three times the same units text.
            std::vector<std::string> statuses;
            if (row.margin <= 2) {
                want.push_back("You will lose if you try to attack this group. Continue?");
                statuses.push_back("Select the square you would like to attack.");
            }
            // At margin 0 the explanation is left out, but the die is still rolled and its face
            // still reported.
            if (row.margin == 0) {
                statuses.push_back("Your attack units can not penetrate your enemy's defense.");
            } else {
                want.push_back(Explanation(row.threshold));
                const std::string units = "You have " + std::to_string(attack) +
                                          " attack units and your opponent has 5 defense units.";
                statuses.push_back(units);
                statuses.push_back(units);
            }
            const std::string rolled = "You rolled a " + std::to_string(face) + " ";
            if (outcome == 'W') {
                want.push_back(rolled + "and won the attack!");
                want.push_back("You rolled a 2 and will not lose a character.");
                statuses.push_back(statuses.back());
            } else if (outcome == 'T') {
                want.push_back(rolled + "and retreated without any losses.");
            } else {
                want.push_back(rolled + "and lost the attack.");
            }
            EXPECT_EQ(b.Messages(), want);
            EXPECT_EQ(b.recorder.statuses, statuses);
            EXPECT_EQ(b.w.g.Attack.WinBelow, row.threshold);
            EXPECT_EQ(b.w.g.LastAttackWon, outcome == 'W');
            EXPECT_EQ(b.Unit(2).X, outcome == 'W' ? 0 : 6);
            // A lost attack keeps attack mode on until the casualty is named, so the turn has not
            // passed yet. A win without a loss and a tie both hand the turn over at once.
            if (outcome == 'L') {
                EXPECT_EQ(b.Status(), "Select the character which died in the attack.");
                EXPECT_TRUE(b.w.g.AttackMode);
            } else {
                EXPECT_EQ(b.Status(), kDarkpawsTurn);
                EXPECT_FALSE(b.w.g.AttackMode);
            }
        }
    }
}

// Attack is 6 + 5 + 4 = 15. Defense is 4 + 3 plus 2 for the forest, which makes 9. The margin of 6
// gives a tie face of 3, and the 3 rolled is a retreat. One face is enough, since a tie has no
// second roll.
TEST(ResolveAttack, TheWorkedExample) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"A", "A", 1, 3, 6, 1}, 5, 5);
    b.Put(2, {"B", "B", 1, 3, 5, 1}, 5, 5);
    b.Put(3, {"C", "C", 1, 3, 4, 1}, 5, 5);
    b.Put(4, {"D", "D", 2, 3, 1, 4}, 6, 5);
    b.Put(5, {"E", "E", 2, 3, 1, 3}, 6, 5);
    b.SetTerrain(6, 5, kForest);
    b.BeginAttack(5, 5);
    b.QueueFaces({3});
    b.Click(6, 5);
    EXPECT_EQ(b.w.g.Attack.AttackUnits, 15);
    EXPECT_EQ(b.w.g.Attack.DefenseUnits, 9);
    ASSERT_FALSE(b.Messages().empty());
    EXPECT_EQ(b.Messages().front(), Explanation(3));
    EXPECT_EQ(b.LastMessage().text, "You rolled a 3 and retreated without any losses.");
}

TEST(TerrainAttackModifier, TargetTerrain) {
    // The bonus is what the target's terrain adds to the defense. Mountain refuses attack mode
    // outright and adds 2 against a direct attack; ocean adds its 2 only against a direct attack.
    // Terrain 9 is refused both ways.
    struct Case {
        std::uint8_t terrain;
        bool direct;
        bool allowed;
        int bonus;
    };
    const Case cases[] = {
        {kPlain, false, true, 0},   {kPlain, true, true, 0},  {kMountain, false, false, 0},
        {kMountain, true, true, 2}, {kOcean, false, true, 0}, {kOcean, true, true, 2},
        {kStream, false, true, 0},  {kStream, true, true, 0}, {kSand, false, true, 1},
        {kSand, true, true, 1},     {kSwamp, false, true, 0}, {kSwamp, true, true, 0},
        {kForest, false, true, 2},  {kForest, true, true, 2}, {kFortress, false, true, 4},
        {kFortress, true, true, 4}, {kAbbey, false, true, 4}, {kAbbey, true, true, 4},
        {9, false, false, 0},       {9, true, false, 0},
    };
    CraftedBoard b(4);  // both buildings, defense 4 each
    for (const Case& c : cases) {
        b.w.g.Terrain.at(6, 5) = c.terrain;
        const TerrainModifier m = TerrainAttackModifier(b.w.g, {6, 5}, true, c.direct, 7, 10);
        EXPECT_EQ(m.allowed, c.allowed) << int(c.terrain) << " direct " << c.direct;
        // For a refused attack the defense is left unchecked, so this test makes no promise about
        // its value.
        if (c.allowed) {
            EXPECT_EQ(m.defense, 10 + c.bonus) << int(c.terrain) << " direct " << c.direct;
        }
        // Terrain under the target changes the defense alone; the attack of 7 comes back as it
        // went in.
        EXPECT_EQ(m.attack, 7);
    }
}

TEST(TerrainAttackModifier, BuildingsWithoutDirectAttackRefuseOnlyDirectAttacks) {
    CraftedBoard b(4);
    for (const std::uint8_t building : {kFortress, kAbbey}) {
        // The flag is switched off per building type. It blocks the direct attack only, while
        // attack mode still gets the usual 10 + 4 = 14.
        b.w.g.TerrainRules[building].DirectAttack = false;
        b.w.g.Terrain.at(6, 5) = building;
        EXPECT_FALSE(TerrainAttackModifier(b.w.g, {6, 5}, true, true, 7, 10).allowed);
        EXPECT_EQ(TerrainAttackModifier(b.w.g, {6, 5}, true, false, 7, 10).defense, 14);
    }
}

TEST(TerrainAttackModifier, OnlyADirectAttackChargesDownAMountain) {
    CraftedBoard b;
    for (const std::uint8_t terrain : {kPlain, kMountain, kForest, kSand}) {
        b.w.g.Terrain.at(5, 5) = terrain;
        for (const bool direct : {false, true}) {
            // The false marks (5, 5) as the attacker's square. From a mountain a direct attack
            // goes from 7 to 10, and the defense stays as it was on the terrains tried.
            const TerrainModifier m = TerrainAttackModifier(b.w.g, {5, 5}, false, direct, 7, 10);
            EXPECT_TRUE(m.allowed);
            EXPECT_EQ(m.attack, terrain == kMountain && direct ? 10 : 7);
            EXPECT_EQ(m.defense, 10);
        }
    }
}

TEST(ResolveAttack, FromAMountainTheMoveAddsThreeButAttackModeDoesNot) {
    for (const bool direct : {false, true}) {
        CraftedBoard b;
        b.KeepBothSidesAlive();
        b.Put(1, {"Hare", "H", 1, 3, 5, 4}, 5, 5);
        b.Put(2, {"Stoat", "ST", 2, 3, 4, 5}, 6, 5);
        b.SetTerrain(5, 5, kMountain);
        // One answer serves both runs. Attack mode has 5 against 5 and uses it for the warning;
        // the direct attack has 5 + 3 = 8 against 5, a margin of 3 without a warning, and uses it
        // for the question whether to attack.
        b.dialogs.answers = {Answer::Yes};
        b.QueueFaces({5});
        if (direct) {
            b.BeginMove(5, 5);
        } else {
            b.BeginAttack(5, 5);
        }
        b.Click(6, 5);
        // The bonus changes the course of the attack: margin 3 has a tie face of 1 and gets an
        // explanation, while margin 0 cannot get through at all.
        EXPECT_EQ(b.w.g.Attack.AttackUnits, direct ? 8 : 5);
        if (direct) {
            EXPECT_EQ(b.recorder.statuses.at(1),
                      "You have 8 attack units and your opponent has 5 defense units.");
            EXPECT_EQ(b.Messages().at(1), Explanation(1));
        } else {
            EXPECT_EQ(b.recorder.statuses.at(1),
                      "Your attack units can not penetrate your enemy's defense.");
        }
    }
}

TEST(ResolveAttack, AMountainTargetIsRefusedInAttackMode) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 20, 4}, 5, 5);
    b.Put(2, {"Mole", "M", 2, 3, 4, 4}, 6, 5);
    b.Put(3, {"Stoat", "ST", 2, 3, 4, 4}, 5, 6);
    b.SetTerrain(6, 5, kMountain);
    b.BeginAttack(5, 5);
    // The refusal comes before any dialog or roll, so nothing has been queued for this click.
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), "You can not attack that square due to geographical barriers.");
    EXPECT_EQ(b.w.g.AttackAtX, 5);
    EXPECT_TRUE(b.w.g.AttackMode);
    EXPECT_TRUE(b.Messages().empty());
    EXPECT_FALSE(b.w.g.LastAttackWon);
    // The attacker stays chosen; the next target must be its neighbour.
    b.Click(7, 5);
    // (7, 5) is next to the refused mountain but two steps from the hare, so this text shows that
    // the hare is still the attacker.
    EXPECT_EQ(b.Status(), "You can only attack a square adjacent to your square.");
    b.QueueFaces({1, 2});
    b.Click(5, 6);
    EXPECT_EQ(b.Unit(3).X, 0);
}

TEST(ResolveAttack, DecliningTheWarningKeepsTheAttackerChosen) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 2}, 6, 5);
    b.BeginAttack(5, 5);
    // Attack 4 against defense 2 is a margin of 2, the highest that is still warned about. No face
    // is queued, because declining must stop the attack before the roll.
    b.dialogs.answers = {Answer::No};
    b.Click(6, 5);
    ASSERT_EQ(b.dialogs.messages.size(), 1u);
    const MessageRequest& warning = b.dialogs.messages.front();
    EXPECT_EQ(warning.buttons, Buttons::YesNo);
    EXPECT_EQ(warning.title, "Not Enough Attack Units");
    EXPECT_EQ(warning.icon, Icon::None);
    EXPECT_EQ(b.w.g.AttackAtX, 5);
    EXPECT_TRUE(b.w.g.AttackStarted);
    EXPECT_TRUE(b.w.g.Attack.AttackerChosen);
    EXPECT_EQ(b.w.v.cmdAttack.caption, "&Retreat");
    EXPECT_TRUE(b.w.v.cmdAttack.enabled);
    // A margin of 3 cannot be won but is not warned about.
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 1}, 6, 5);
    b.QueueFaces({2});
    b.Click(6, 5);
    EXPECT_EQ(b.dialogs.messages.size(), 3u);
    EXPECT_EQ(b.dialogs.messages.at(1).text, Explanation(1));
}

TEST(Burning, DuskrockBurnsInScenarioSeven) {
    for (const bool direct : {false, true}) {
        CraftedBoard b(7);
        b.KeepBothSidesAlive();
        b.Put(1, {"Hare", "H", 1, 3, 9, 4}, 14, 4);
        // The fortress adds 3 to the stoat's 5, so 9 attack units meet 8. A margin of 1 is warned
        // about and would lose on each face, yet the fortress burns: here burning takes the place
        // of the roll.
        b.Put(2, {"Stoat", "ST", 2, 3, 4, 5}, 15, 4);
        b.SetTerrain(15, 4, kFortress);
        b.dialogs.answers = {Answer::Yes, Answer::Yes};
        if (direct) {
            b.BeginMove(14, 4);
            // A direct attack needs two answers, one for the question whether to attack and one
            // for the warning. Attack mode asks only the second.
            b.dialogs.answers = {Answer::Yes, Answer::Yes};
        } else {
            b.BeginAttack(14, 4);
            b.dialogs.answers = {Answer::Yes};
        }
        b.Click(15, 4);
        SCOPED_TRACE(direct ? "direct" : "attack mode");
        EXPECT_EQ(b.w.g.Attack.DefenseUnits, 8);
        EXPECT_EQ(b.LastMessage().text, "You have burned down Duskrock.");
        EXPECT_EQ(b.LastMessage().title, "Quillmark");
        // Burning turns the fortress into sand and repaints the square at once, so the terrain and
        // the colors have to agree.
        EXPECT_EQ(b.w.g.TerrainAt(15, 4), kSand);
        EXPECT_EQ(b.w.v.cell(15, 4).background, (Rgb{255, 255, 0}));
        EXPECT_EQ(b.w.v.cell(15, 4).foreground, (Rgb{64, 0, 0}));
        EXPECT_EQ(b.Unit(2).X, 15) << "burning harms nobody";
        EXPECT_EQ(b.random.QueuedCount(), 0u);
        EXPECT_TRUE(b.w.g.LastAttackWon);
        EXPECT_FALSE(b.w.g.AttackMode);
        // The hare stays on its own square because the stoat survived the fire. The move is over,
        // but the turn passes only when side 1 presses the done button; in attack mode it passes
        // immediately.
        if (direct) {
            EXPECT_EQ(b.Status(),
                      "You won the attack.\nYour move is finished. Click Done &Moving.");
            EXPECT_EQ(b.w.g.CurrentSide, 1);
            EXPECT_TRUE(b.w.v.cmdMove.enabled);
            EXPECT_EQ(b.w.v.cmdMove.caption, "Done &Moving");
            EXPECT_EQ(b.Unit(1).X, 14) << "the defenders still hold the square";
            EXPECT_EQ(b.Text(15, 4), "ST   ");
        } else {
            EXPECT_EQ(b.Status(), kDarkpawsTurn);
            EXPECT_EQ(b.Text(15, 4), "ST   ");
        }
    }
}

TEST(Burning, TheAbbeyBurnsOnlyInAttackMode) {
    for (const bool occupied : {false, true}) {
        CraftedBoard b(4);
        b.KeepBothSidesAlive();
        b.Put(1, {"Hare", "H", 1, 3, 9, 4}, 5, 5);
        if (occupied) {
            b.Put(2, {"Monk", "MK", 2, 3, 1, 1}, 6, 5);
        }
        b.SetTerrain(6, 5, kAbbey);
        b.BeginAttack(5, 5);
        b.Click(6, 5);
        // The abbey has a defense of 4 of its own and the monk adds 1. An empty abbey can
        // therefore be attacked too, and burning is the only dialog in both cases.
        EXPECT_EQ(b.w.g.Attack.DefenseUnits, occupied ? 5 : 4);
        EXPECT_EQ(b.Messages(), std::vector<std::string>{"You have burned down the Abbey."});
        EXPECT_EQ(b.w.g.TerrainAt(6, 5), kPlain);
        EXPECT_EQ(b.w.v.cell(6, 5).background, (Rgb{255, 255, 255}));
        EXPECT_EQ(b.w.v.cell(6, 5).foreground, (Rgb{0, 0, 128}));
        EXPECT_EQ(b.Status(), kDarkpawsTurn);
    }
    // A move that runs into the abbey rolls instead.
    CraftedBoard b(4);
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 20, 4}, 5, 5);
    b.Put(2, {"Monk", "MK", 2, 3, 1, 1}, 6, 5);
    b.SetTerrain(6, 5, kAbbey);
    b.BeginMove(5, 5);
    b.dialogs.answers = {Answer::Yes};
    b.QueueFaces({1, 2});
    b.Click(6, 5);
    EXPECT_EQ(b.w.g.TerrainAt(6, 5), kAbbey);
    // The monk's 1 and the abbey's 4 leave a margin of 20 - 5 = 15, which makes the tie face 7.
    // The first dialog is the question whether to attack, so the explanation is the second.
    EXPECT_EQ(b.Messages().at(1), Explanation(7));
    EXPECT_EQ(b.Unit(2).X, 0);
    EXPECT_EQ(b.Unit(1).X, 6);
}

TEST(Burning, OtherFortressesAreRolledFor) {
    struct Case {
        std::uint8_t scenario;
        const char* name;
    };
    const Case cases[] = {{1, "Castle Amberlee"}, {4, "Juniper Crag"}, {9, "Corvane"}};
    for (const Case& c : cases) {
        for (const bool direct : {false, true}) {
            CraftedBoard b(c.scenario);
            // The name is asserted first, so a changed scenario table fails here and not later as
            // a puzzling burn or roll.
            ASSERT_EQ(b.w.g.FortressName, c.name);
            b.KeepBothSidesAlive();
            b.Put(1, {"Hare", "H", 1, 3, 15, 4}, 5, 5);
            b.Put(2, {"Stoat", "ST", 2, 3, 1, 1}, 6, 5);
            b.SetTerrain(6, 5, kFortress);
            b.QueueFaces({1, 2});
            if (direct) {
                b.BeginMove(5, 5);
                b.dialogs.answers = {Answer::Yes};
            } else {
                b.BeginAttack(5, 5);
            }
            b.Click(6, 5);
            EXPECT_EQ(b.w.g.TerrainAt(6, 5), kFortress) << c.name;
            // The message about the second roll shows that the attack was won by the die, in
            // attack mode and in a direct attack alike, and the fortress stays on the map.
            EXPECT_EQ(b.LastMessage().text, "You rolled a 2 and will not lose a character.")
                << c.name;
            EXPECT_EQ(b.Unit(2).X, 0) << c.name;
        }
    }
}

TEST(Burning, AnEmptyBuildingCanBeAttackedButNotAttackFrom) {
    CraftedBoard b(7);
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 9, 4}, 5, 5);
    b.SetTerrain(6, 5, kFortress);
    b.Press("cmdAttack");
    // As a first click the empty fortress is refused, because an attacker's square needs somebody
    // in it. As a target it counts with its own defense of 3.
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), "There is no one in the square you selected.");
    EXPECT_FALSE(b.w.g.AttackStarted);
    b.Click(5, 5);
    b.Click(6, 5);
    EXPECT_EQ(b.w.g.Attack.DefenseUnits, 3);
    EXPECT_EQ(b.LastMessage().text, "You have burned down Duskrock.");
}

TEST(ResolveAttack, AWinKillsTheCharactersAndLeavesTheBoats) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 20, 4}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 4}, 6, 5);
    b.Put(3, {"Own", "OW", 1, 3, 4, 4}, 6, 5);  // sides are not looked at
    b.Place(kBoat, 6, 5);
    b.BeginAttack(5, 5);
    b.QueueFaces({1, 2});
    b.Click(6, 5);
    EXPECT_EQ(b.Unit(2).X, 0);
    EXPECT_EQ(b.Unit(2).Y, 0);
    EXPECT_EQ(b.Unit(3).X, 0);
    EXPECT_EQ(b.Unit(kBoat).X, 6);
    EXPECT_EQ(b.Text(6, 5), "BT   ");
    // One unit of side 2 is left, its reserve, and side 1 keeps the hare and its reserve. The
    // count has to fall with each death, since the end of the game hangs on it.
    EXPECT_EQ(b.w.g.UnitsOnBoard[2], 1);
    EXPECT_EQ(b.w.g.UnitsOnBoard[1], 2);
}

TEST(ResolveAttack, TheThirdFaceCostsTheWinnerACharacterAfterTheDefendersDie) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 20, 4}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 4}, 6, 5);
    b.BeginAttack(5, 5);
    b.QueueFaces({1, 3});
    // The starting value of -1 is neither a board position nor a count, so the checks below fail
    // if the dialog never appears.
    int deadAtQuestion = -1;
    int countAtQuestion = -1;
    // The hook looks at the board while the dialog is being shown. That is how the test proves
    // that the stoat was already dead and counted out before the winner's loss was announced;
    // after the click the order could no longer be seen.
    b.recorder.onMessage = [&](const MessageRequest& m) {
        if (m.text == "You rolled a three and lost one character.") {
            deadAtQuestion = b.Unit(2).X;
            countAtQuestion = b.w.g.UnitsOnBoard[2];
        }
    };
    b.Click(6, 5);
    EXPECT_EQ(b.Messages(),
              (std::vector<std::string>{Explanation(8), "You rolled a 1 and won the attack!",
                                        "You rolled a three and lost one character."}));
    EXPECT_EQ(deadAtQuestion, 0);
    EXPECT_EQ(countAtQuestion, 1);
    EXPECT_EQ(b.Status(), "Select the character which died in the attack.");
    EXPECT_TRUE(b.w.v.cmdDoneSel.visible);
}

TEST(ResolveAttack, AWinThatEmptiesASideEndsTheGameBeforeAnyCasualty) {
    CraftedBoard b;
    b.w.g.VictoryText[1] = "The brightpaws hold the valley.";
    // No reserves are placed here, so the stoat is the last unit of side 2 and its death decides
    // the game.
    b.Put(1, {"Hare", "H", 1, 3, 20, 4}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 4}, 6, 5);
    b.BeginAttack(5, 5);
    b.QueueFaces({1, 3});
    EXPECT_EQ(b.Click(6, 5), InputResult::Ended);
    EXPECT_EQ(b.Messages(),
              (std::vector<std::string>{Explanation(8), "You rolled a 1 and won the attack!",
                                        "The brightpaws hold the valley."}));
    // The 3 is still in the queue. The victory check comes between the defenders' deaths and the
    // second roll, so a side that has already won is not asked for a casualty.
    EXPECT_EQ(b.random.QueuedCount(), 1u) << "no second roll";
    EXPECT_TRUE(b.w.ended);
    EXPECT_FALSE(b.w.casualty.open);
}

}  // namespace
}  // namespace qm
