// Attacks played through `quillmark-cli play` on crafted games of Gorsehold
// (scenario 7), checked as transcripts. The entries are those listed at the
// head of move_transcript_test.cpp.

#include <gtest/gtest.h>

#include "cli/transcript.h"
#include "cli/transcript_fixture.h"

namespace qm {
namespace {

using test::CraftedGame;
using test::Faces;
using test::FromLine;
using test::Placement;

// Plays short scripts on hand-placed boards and compares what the program prints, from a chosen
// echoed command to the end, with text built from the shared status constants and the Explained
// and Rolled helpers. Faces goes in front of a script to fix the rolls, and an "answer" line
// likewise comes before the click that raises the question. The exit status is asserted before a
// transcript is compared, so a failed run shows its error output first. What the transcript does
// not show, such as deaths, boxes and buttons, is read from the final state of the play.
CraftedGame Gorsehold(std::vector<Placement> units) {
    CraftedGame game;
    game.units = std::move(units);
    return game;
}

// The doubled backslash puts a literal \n into the expected text: a line break inside a status is
// printed escaped, so one status stays on one transcript line.
const std::string kAttackMode =
    "> press cmdAttack\nstatus \"You are currently in attack mode\\nSelect the attacker(s)'s "
    "square.\"\n";
const std::string kChooseTarget = "status \"Select the square you would like to attack.\"\n";
// Ends with the reply given, so it fits scripts that have put "answer Yes" before the target
// click. In these tests the question comes up at a margin of 2 or less.
const std::string kWarningYes =
    "message \"Not Enough Attack Units\" YesNo \"You will lose if you try to attack this group. "
    "Continue?\" -> Yes\n";
const std::string kSelectCasualty = "status \"Select the character which died in the attack.\"\n";

// The threshold is the face that ties, and its neighbours are printed without clamping.
// Explained(7, 3, 2) reads "1 or less", "tie 2", "3 and up"; a threshold of 1 gives "0 or less"
// and a threshold of 6 gives "7 and up". The caller supplies the totals with terrain already
// added, and nothing here checks that they agree with the threshold.
std::string Explained(int attack, int defense, int threshold) {
    return "status \"You have " + std::to_string(attack) + " attack units and your opponent has " +
           std::to_string(defense) + " defense units.\"\nmessage \"Quillmark\" OK \"You will win " +
           "if you roll a " + std::to_string(threshold - 1) + " or less, tie if you roll a " +
           std::to_string(threshold) + ", and lose if you roll a " + std::to_string(threshold + 1) +
           " and up. Select OK to roll\" -> OK\n";
}

// The outcome brings its own closing punctuation, because a win ends in an exclamation mark and
// the other outcomes in a full stop.
std::string Rolled(int face, const char* outcome) {
    return "message \"Quillmark\" OK \"You rolled a " + std::to_string(face) + " " + outcome +
           "\" -> OK\n";
}

class AttackTranscript : public test::TranscriptTest {};

// Every status text of attack mode, each where it belongs in a short attack.
TEST_F(AttackTranscript, StatusTexts) {
    // Because the expected text runs to the end of the transcript, it must also hold the bare echo
    // of commands that print nothing else.
    struct Case {
        const char* name;
        std::vector<Placement> units;
        std::string script;
        std::string expected;  // the whole transcript after the load
    };
    // Aldric on (15, 10) against Korvash on (16, 10); Glimp stays out of it.
    const std::vector<Placement> duel = {{1, 15, 10}, {2, 16, 10}, {9, 1, 2}};
    // Several cases use a last click to show which square is remembered. After the empty target
    // (14, 10), the click on (13, 10) touches that square but lies two away from (15, 10), so its
    // refusal proves the attacker is still (15, 10). In the first case the opposite holds: (16,
    // 10) is answered with the target prompt, so the earlier attacker was forgotten. In the
    // casualty case 5 + 2 against 3 gives margin 4 and threshold 2, so the 5 loses and opens the
    // choice.
    const Case cases[] = {
        {"retreat, then the next attack starts with the attacker", duel,
         "press cmdAttack\nclick 15 10\npress cmdAttack\npress cmdAttack\nclick 16 10\n",
         kAttackMode + "> click 15 10\n" + kChooseTarget +
             "> press cmdAttack\nstatus \"It is Hazel's turn.\"\n" + kAttackMode +
             "> click 16 10\n" + kChooseTarget},
        {"nobody on the first square, then anywhere again", duel,
         "press cmdAttack\nclick 3 3\nclick 16 10\n",
         kAttackMode +
             "> click 3 3\nstatus \"There is no one in the square you selected.\"\n> click 16 "
             "10\n" +
             kChooseTarget},
        {"an empty fortress is no attacker", duel, "press cmdAttack\nclick 15 4\n",
         kAttackMode + "> click 15 4\nstatus \"There is no one in the square you selected.\"\n"},
        {"boats alone do not attack",
         {{1, 15, 10}, {2, 16, 10}, {19, 15, 9}, {20, 15, 9}},
         "press cmdAttack\nclick 15 9\nclick 15 10\n",
         kAttackMode +
             "> click 15 9\nstatus \"Inanimate things can not attack another thing.\"\n> click "
             "15 10\n" +
             kChooseTarget},
        {"targets two away, diagonal and the attacker itself", duel,
         "press cmdAttack\nclick 15 10\nclick 17 10\nclick 16 9\nclick 15 10\n",
         kAttackMode + "> click 15 10\n" + kChooseTarget +
             "> click 17 10\nstatus \"You can only attack a square adjacent to your square.\"\n"
             "> click 16 9\n> click 15 10\nstatus \"You can not attack yourself.\"\n"},
        {"an empty target, then the next must touch the attacker", duel,
         "press cmdAttack\nclick 15 10\nclick 14 10\nclick 13 10\n",
         kAttackMode + "> click 15 10\n" + kChooseTarget +
             "> click 14 10\nstatus \"There is no one in the square you selected.\"\n> click 13 "
             "10\nstatus \"You can only attack a square adjacent to your square.\"\n"},
        {"boats alone are no target",
         {{1, 15, 10}, {2, 16, 10}, {19, 15, 9}},
         "press cmdAttack\nclick 15 10\nclick 15 9\nclick 14 9\n",
         kAttackMode + "> click 15 10\n" + kChooseTarget +
             "> click 15 9\nstatus \"You can not attack an inanimate thing.\"\n> click 14 9\n"
             "status \"You can only attack a square adjacent to your square.\"\n"},
        {"a mountain is no target in attack mode",
         {{1, 13, 7}, {2, 14, 7}},
         "press cmdAttack\nclick 13 7\nclick 14 7\n",
         kAttackMode + "> click 13 7\n" + kChooseTarget +
             "> click 14 7\nstatus \"You can not attack that square due to geographical "
             "barriers.\"\n"},
        {"the warning declined keeps the attacker", duel,
         "press cmdAttack\nclick 15 10\nanswer No\nclick 16 10\nclick 14 10\n",
         kAttackMode + "> click 15 10\n" + kChooseTarget +
             "> answer No\n> click 16 10\nmessage \"Not Enough Attack Units\" YesNo \"You will "
             "lose if you try to attack this group. Continue?\" -> No\n> click 14 10\nstatus "
             "\"There is no one in the square you selected.\"\n"},
        {"the casualty: two boxes, none, one",
         {{1, 15, 10}, {17, 15, 10}, {2, 16, 10}},
         Faces({5}) + "press cmdAttack\nclick 15 10\nclick 16 10\ncheck 1 1\ncheck 2 1\n"
                      "press cmdDoneSel\ncheck 1 0\ncheck 2 0\npress cmdDoneSel\ncheck 2 1\n"
                      "press cmdDoneSel\n",
         kAttackMode + "> click 15 10\n" + kChooseTarget + "> click 16 10\n" + Explained(7, 3, 2) +
             Rolled(5, "and lost the attack.") + kSelectCasualty +
             "> check 1 1\n> check 2 1\n> press cmdDoneSel\nstatus \"You can only select one "
             "item.\"\n> check 1 0\n> check 2 0\n> press cmdDoneSel\nstatus \"You did not "
             "select anyone.\"\n> check 2 1\n> press cmdDoneSel\nstatus \"It is Rook's "
             "turn.\"\n"},
    };
    // An ASSERT failure leaves the whole test, so the cases after it are not played; an EXPECT
    // failure lets the loop go on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::PlayResult r = PlayCrafted(Gorsehold(c.units), c.script);
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        // The lines for loading and for the fixed rolls come before the first press, and cutting
        // there keeps them out of the comparison.
        const std::size_t start = r.transcript.find("> press cmdAttack");
        // Must stop the test here, since substr throws when given npos as its start.
        ASSERT_NE(start, std::string::npos) << r.transcript;
        EXPECT_EQ(r.transcript.substr(start), c.expected);
    }
}

// The boxes of the casualty choice stand for everything on the attacker's
// square; a boat cannot be ticked. The entry ticked dies.
TEST_F(AttackTranscript, TheCasualtyChoiceOffersTheAttackersSquare) {
    // The order of placement on (15, 10) matters: boxes 1, 2 and 3 are expected to stand for
    // entries 1, 17 and 19.
    const CraftedGame game = Gorsehold({{1, 15, 10}, {17, 15, 10}, {19, 15, 10}, {2, 16, 10}});
    // Attack 5 + 2 against defense 3 has threshold 2, so the 5 loses. The script stops with the
    // choice open, and both plays below add their own ending to it.
    const std::string attack = Faces({5}) + "press cmdAttack\nclick 15 10\nclick 16 10\n";
    // Ending on a refused tick leaves the choice unanswered, so the boxes and buttons read below
    // are those of an open choice.
    const test::PlayResult open = PlayCrafted(game, attack + "check 3 1\n");
    ASSERT_EQ(open.status, 0) << open.err;
    // FromLine is given the command without its prompt or line break, while the text it returns
    // starts with the "> " of the echo.
    EXPECT_EQ(FromLine(open.transcript, "check 3 1"), "> check 3 1\nrefused chkItems 3\n");
    const char* captions[] = {"A  ", "AF ", "BT "};
    // Boxes count from 1 and the captions array from 0. The boat's box is shown but disabled,
    // which is why ticking it was refused rather than the box being left out.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(open.Box(k)["caption"], captions[k - 1]);
        EXPECT_EQ(open.Box(k)["visible"], true);
        EXPECT_EQ(open.Box(k)["value"], 0);
        EXPECT_EQ(open.Box(k)["enabled"], k != 3);
    }
    // Three entries stand on the square, so the fourth box has nothing to show.
    EXPECT_EQ(open.Box(4)["visible"], false);
    EXPECT_EQ(open.Control("cmdDoneSel")["visible"], true);
    EXPECT_EQ(open.Control("cmdAttack")["caption"], "Attacking...");
    EXPECT_EQ(open.Control("cmdAttack")["enabled"], false);
    EXPECT_EQ(open.Control("cmdMove")["enabled"], false);

    // Starts over from the same crafted game instead of continuing the first play, so the refused
    // tick has no effect here. Box 2 names entry 17.
    const test::PlayResult confirmed = PlayCrafted(game, attack + "check 2 1\npress cmdDoneSel\n");
    ASSERT_EQ(confirmed.status, 0) << confirmed.err;
    // A dead unit is recognised by an x of 0, a column that no placed unit uses.
    EXPECT_EQ(confirmed.Unit(17)["x"], 0) << "Aldric's Friends died";
    EXPECT_EQ(confirmed.Unit(1)["x"], 15);
    // Cells are indexed by row and then column, both from 0, so (15, 10) is cells[9][14]. Each
    // remaining entry takes five characters, padded with spaces.
    EXPECT_EQ(confirmed.state["cells"][9][14]["text"], "A    BT   ");
    EXPECT_EQ(confirmed.Box(1)["visible"], false);
    EXPECT_EQ(confirmed.Control("cmdDoneSel")["visible"], false);
    EXPECT_EQ(confirmed.Control("cmdAttack")["caption"], "&Attack");
    EXPECT_EQ(confirmed.state["currentSide"], 2);
    // One unit per side: Aldric and Korvash. The boat is still on the board but is not counted.
    EXPECT_EQ(confirmed.state["unitsOnBoard"], (nlohmann::json{1, 1}));
}

// The threshold T = Int(M / 2) for the margin M of attack over defense:
// faces below T win, T ties, above T lose. Each margin is rolled with every
// face; a won attack's second roll is a 1.
TEST_F(AttackTranscript, ThresholdForEveryMarginAndFace) {
    // The margin is attack minus defense and is stated separately because it selects the warning,
    // the wording and the threshold. The two strings hold face digits, and a face found in neither
    // of them loses.
    struct Margin {
        int margin;
        std::vector<int> attackers;  // on (15, 10)
        int defender;                // on (16, 10)
        int attack, defense;
        const char* wins;  // faces, as the threshold table lists them
        const char* ties;
    };
    // For margin 7, 12 against 5 gives T = 3: faces 1 and 2 win, 3 ties, 4 and 5 lose. At margins
    // 2 and 3 T is 1, so no face can win. At margin 12 T is 6, which is above the highest face
    // rolled here, so the tie column is empty and 1 to 5 all win.
    const Margin margins[] = {
        {0, {1}, 7, 5, 5, "", ""},
        {1, {4}, 15, 7, 6, "", ""},
        {2, {1}, 2, 5, 3, "", "1"},
        {3, {4}, 10, 7, 4, "", "1"},
        {4, {4}, 2, 7, 3, "1", "2"},
        {5, {6}, 2, 8, 3, "1", "2"},
        {6, {4, 17}, 2, 9, 3, "12", "3"},
        {7, {1, 4}, 7, 12, 5, "12", "3"},
        {8, {1, 4}, 10, 12, 4, "123", "4"},
        {9, {1, 4}, 2, 12, 3, "123", "4"},
        {10, {4, 5}, 10, 14, 4, "1234", "5"},
        {11, {4, 5}, 2, 14, 3, "1234", "5"},
        {12, {4, 5, 17}, 10, 16, 4, "12345", ""},
    };
    for (const Margin& m : margins) {
        // Faces run from 1 to 5, so the 13 margins make 65 separate plays.
        for (int face = 1; face <= 5; ++face) {
            SCOPED_TRACE("margin " + std::to_string(m.margin) + ", face " + std::to_string(face));
            // Glimp stands far away to keep the defending side on the board. Without him a win
            // would take its last unit and end the game before the second roll.
            std::vector<Placement> units = {{m.defender, 16, 10}, {9, 1, 2}};
            for (int a : m.attackers) {
                units.push_back({a, 15, 10});
            }
            // Turns the face into its digit character and looks it up in the string; an empty
            // string matches no face.
            const bool win = std::string(m.wins).find(char('0' + face)) != std::string::npos;
            const bool tie = std::string(m.ties).find(char('0' + face)) != std::string::npos;
            // The second face is used up by a win alone; after a tie or a loss it stays unrolled.
            // The answer is supplied just for the margins at which the warning is asked.
            const test::PlayResult r = PlayCrafted(
                Gorsehold(units), Faces({face, 1}) + (m.margin <= 2 ? "answer Yes\n" : "") +
                                      "press cmdAttack\nclick 15 10\nclick 16 10\n");
            ASSERT_EQ(r.status, 0) << r.err << r.transcript;
            std::string expected = "> click 16 10\n";
            if (m.margin <= 2) {
                expected += kWarningYes;
            }
            // With no margin the odds are not explained at all: one status replaces both the
            // totals and the threshold message, and the roll still follows.
            if (m.margin == 0) {
                expected +=
                    "status \"Your attack units can not penetrate your enemy's defense.\"\n";
            } else {
                // Integer division supplies the Int of the rule: margins 4 and 5 both give
                // threshold 2.
                expected += Explained(m.attack, m.defense, m.margin / 2);
            }
            if (win) {
                expected += Rolled(face, "and won the attack!") +
                            "message \"Quillmark\" OK \"You rolled a 1 and will not lose a "
                            "character.\" -> OK\nstatus \"It is Rook's turn.\"\n";
            } else if (tie) {
                expected += Rolled(face, "and retreated without any losses.") +
                            "status \"It is Rook's turn.\"\n";
            } else {
                // The script ends here with the casualty choice open, so no turn change is
                // expected after a loss.
                expected += Rolled(face, "and lost the attack.") + kSelectCasualty;
            }
            EXPECT_EQ(FromLine(r.transcript, "click 16 10"), expected);
            // Checks the board as well as the text: the defender is gone after a win and still on
            // column 16 after a tie or a loss.
            EXPECT_EQ(r.Unit(m.defender)["x"], win ? 0 : 16);
        }
    }
}

// Defense above the attack is cut down to it: the attack cannot get
// through and the roll always loses.
TEST_F(AttackTranscript, DefenseAboveTheAttackAlwaysLoses) {
    // Aldric's Friends bring 2 against a defense of 5. Face 1 is used because it wins wherever the
    // threshold is 2 or more, so losing on it shows that the roll cannot help. The expected text
    // is the same as for margin 0.
    const test::PlayResult r =
        PlayCrafted(Gorsehold({{17, 15, 10}, {7, 16, 10}}),
                    Faces({1}) + "answer Yes\npress cmdAttack\nclick 15 10\nclick 16 10\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine(r.transcript, "click 16 10"),
              "> click 16 10\n" + kWarningYes +
                  "status \"Your attack units can not penetrate your enemy's defense.\"\n" +
                  Rolled(1, "and lost the attack.") + kSelectCasualty);
}

// Forest adds 2 to the defense of the units it holds, in attack mode too.
// Pigmy Shrews, Shrews and Aldric (Attack 7, 7, 5) against Korvash and
// Glimp (Defense 3, 3) on Forest: 19 against 8, threshold 5.
TEST_F(AttackTranscript, ForestDefendsInAttackMode) {
    // The bonus counts once for the square, not once per unit: 3 + 3 + 2 = 8. Counted per unit it
    // would be 10, the threshold would drop to 4, and the 5 rolled here would lose instead of tie.
    const test::PlayResult r =
        PlayCrafted(Gorsehold({{4, 8, 6}, {5, 8, 6}, {1, 8, 6}, {2, 7, 6}, {9, 7, 6}, {7, 1, 2}}),
                    Faces({5, 2}) + "press cmdAttack\nclick 8 6\nclick 7 6\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine(r.transcript, "click 7 6"),
              "> click 7 6\n" + Explained(19, 8, 5) +
                  Rolled(5, "and retreated without any losses.") +
                  "status \"It is Rook's turn.\"\n");
}

// A won attack kills every character on the target and recounts; only then
// does a second roll of 3 cost the winner a character. A win that takes a
// side's last unit ends the game before that roll.
TEST_F(AttackTranscript, TheSecondRollComesAfterTheDefendersDie) {
    const std::string attack = "press cmdAttack\nclick 15 10\nclick 16 10\n";
    // Both plays share this beginning: 14 against 3 is margin 11, threshold 5, so the 1 wins. They
    // differ in what follows the winning roll.
    const std::string won =
        "> click 16 10\n" + Explained(14, 3, 5) + Rolled(1, "and won the attack!");
    // The boat on the target square is there to show that winning kills characters and leaves
    // boats. Korvash is the single character of his side in this list.
    const std::vector<Placement> fight = {{4, 15, 10}, {5, 15, 10}, {2, 16, 10}, {19, 16, 10}};

    std::vector<Placement> withKeeper = fight;
    // With Glimp on the board the side survives Korvash's death, so the game goes on to the second
    // roll.
    withKeeper.push_back({9, 1, 2});
    const test::PlayResult three = PlayCrafted(Gorsehold(withKeeper), Faces({1, 3}) + attack);
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(FromLine(three.transcript, "click 16 10"),
              won +
                  "message \"Quillmark\" OK \"You rolled a three and lost one character.\" -> "
                  "OK\n" +
                  kSelectCasualty);
    EXPECT_EQ(three.Unit(2)["x"], 0) << "Korvash died before the casualty was asked";
    EXPECT_EQ(three.Unit(19)["x"], 16) << "the boat stays";
    // Index 15 is column 16, the target square, where the boat's text alone remains.
    EXPECT_EQ(three.state["cells"][9][15]["text"], "BT   ");
    // The two shrews on one side and Glimp on the other; Korvash has already been taken off the
    // count while the casualty is still open.
    EXPECT_EQ(three.state["unitsOnBoard"], (nlohmann::json{2, 1})) << "recounted";
    // The boxes list the winners' square, so the character to give up comes from the attackers
    // although they won.
    EXPECT_EQ(three.Box(1)["caption"], "PS ");
    EXPECT_EQ(three.Box(2)["caption"], "S  ");
    EXPECT_TRUE(three.fileLeft);

    // The same rolls and script without Glimp. The 3 is still supplied, but the expected text has
    // no message for it, as the game is over after the first roll.
    const test::PlayResult last = PlayCrafted(Gorsehold(fight), Faces({1, 3}) + attack);
    ASSERT_EQ(last.status, 0) << last.err;
    // Needed before the lookups below, because indexing a JSON value by key throws when it is not
    // an object.
    ASSERT_TRUE(last.state.is_object());
    // The text is taken from the play's own state, so the test checks that the winner's message is
    // shown and at which point, not how it is worded.
    const std::string victory = last.state["victoryText"][0];
    EXPECT_EQ(FromLine(last.transcript, "click 16 10"),
              won + "message \"Quillmark\" OK " + cli::Quoted(victory) + " -> OK\nended\n");
    EXPECT_FALSE(last.fileLeft) << "the finished game's file is deleted";
    EXPECT_EQ(last.state["ended"], true);
}

// Dawn of Spears has an armed boat (entry 19, Attack 5). Alone on its
// square it has nobody to give up after a lost attack, so the attack ends
// there and the turn passes.
TEST_F(AttackTranscript, AnArmedBoatAloneLosesNobody) {
    // Sets the scenario itself instead of going through Gorsehold, and entry numbers mean other
    // units here than in the tests above.
    CraftedGame game;
    game.scenario = 4;
    game.units = {{19, 5, 5}, {10, 1, 1}, {1, 6, 5}, {2, 15, 9}};
    // The move command at the end is a probe: its normal status shows that no casualty choice is
    // left waiting and that the next side can act.
    const test::PlayResult r =
        PlayCrafted(game, Faces({5}) +
                              "answer Yes\npress cmdAttack\nclick 5 5\nclick 6 5\n"
                              "press cmdMove\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine(r.transcript, "click 6 5"),
              "> click 6 5\n" + kWarningYes +
                  "status \"Your attack units can not penetrate your enemy's defense.\"\n" +
                  Rolled(5, "and lost the attack.") +
                  "status \"It is Rook's turn.\"\n> press cmdMove\nstatus \"You are currently in "
                  "move mode.\\nSelect the square you will be starting your move from.\"\n");
    // The boat itself is not taken as the casualty; it keeps its column after the loss.
    EXPECT_EQ(r.Unit(19)["x"], 5);
    EXPECT_EQ(r.Control("cmdDoneSel")["visible"], false);
}

// A direct attack lost by one item that left two behind on the move's
// start square: only the attacker's square is offered.
TEST_F(AttackTranscript, TheCasualtyChoiceHidesTheItemsLeftBehind) {
    // Unticking boxes 2 and 3 leaves entries 4 and 17 behind, and Aldric steps to (16, 10) alone.
    // The two answers serve the attack question and then the warning, since 5 against 3 is margin
    // 2. Threshold 1 makes the 5 a loss.
    const test::PlayResult r =
        PlayCrafted(Gorsehold({{1, 15, 10}, {4, 15, 10}, {17, 15, 10}, {2, 16, 9}, {9, 1, 2}}),
                    Faces({5}) +
                        "press cmdMove\nclick 15 10\ncheck 2 0\ncheck 3 0\npress cmdDoneSel\n"
                        "click 16 10\nanswer Yes Yes\nclick 16 9\ncheck 2 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Box 2 stood for the Pigmy Shrews while the move was being chosen. The refusal shows that
    // this earlier list no longer applies.
    EXPECT_EQ(FromLine(r.transcript, "check 2 1"), "> check 2 1\nrefused chkItems 2\n");
    EXPECT_EQ(r.Box(1)["caption"], "A  ");
    EXPECT_EQ(r.Box(1)["visible"], true);
    EXPECT_EQ(r.Box(2)["visible"], false);
    EXPECT_EQ(r.Box(3)["visible"], false);
}

// A square click while the casualty choice is open leaves it open: the
// casualty is still named with Done Selecting.
TEST_F(AttackTranscript, ClicksWaitForTheCasualty) {
    // Two stray clicks are tried, one on a distant unit and one on the attacker's own square,
    // since either could otherwise be taken as a new selection.
    const test::PlayResult r =
        PlayCrafted(Gorsehold({{1, 15, 10}, {17, 15, 10}, {2, 16, 10}, {9, 1, 2}}),
                    Faces({5}) +
                        "press cmdAttack\nclick 15 10\nclick 16 10\nclick 1 2\n"
                        "click 15 10\ncheck 1 1\npress cmdDoneSel\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Both clicks leave nothing but their echo, and box 1 still stands for Aldric afterwards: he
    // dies and his Friends stay on column 15.
    EXPECT_EQ(FromLine(r.transcript, "click 1 2"),
              "> click 1 2\n> click 15 10\n> check 1 1\n> press cmdDoneSel\nstatus \"It is "
              "Rook's turn.\"\n");
    EXPECT_EQ(r.Unit(1)["x"], 0);
    EXPECT_EQ(r.Unit(17)["x"], 15);
}

// The terrain adds to the units it holds: defense on the target's square
// (Ocean only against a move), attack only to a move charging down a
// mountain.
TEST_F(AttackTranscript, TheTerrainOfBothSquares) {
    // The flag chooses between a move that runs into the target and attack mode; the totals are
    // those expected after terrain has been added.
    struct Case {
        const char* name;
        std::vector<Placement> units;
        bool direct;
        int fromX, fromY, atX, atY;
        int attack, defense;
    };
    // Cases with the same units isolate one bonus. The mountain gives 8 in attack mode and 11 for
    // a move, so the charge adds 3. Korvash's 3 becomes 5 on the Ocean against a move and 4 on
    // Sand, while Stream and Swamp add nothing. The boat on (14, 1) leaves the attack at 5 + 7 =
    // 12.
    const Case cases[] = {
        // Fernwhisk Squirrels (Attack 8) on the mountain (10, 5) against
        // one of Korvash's army (Defense 5) on Plain.
        {"attack mode from a mountain", {{3, 10, 5}, {8, 11, 5}}, false, 10, 5, 11, 5, 8, 5},
        {"a move down a mountain", {{3, 10, 5}, {8, 11, 5}}, true, 10, 5, 11, 5, 11, 5},
        // Aldric and the Pigmy Shrews (Attack 12) with a boat on Sand against
        // Korvash (Defense 3) on the Ocean.
        {"attack mode onto the Ocean",
         {{1, 14, 1}, {4, 14, 1}, {19, 14, 1}, {2, 15, 1}},
         false,
         14,
         1,
         15,
         1,
         12,
         3},
        {"a move onto the Ocean",
         {{1, 14, 1}, {4, 14, 1}, {19, 14, 1}, {2, 15, 1}},
         true,
         14,
         1,
         15,
         1,
         12,
         5},
        // The same against Korvash on Sand, Stream and Swamp.
        {"attack mode onto Sand", {{1, 14, 1}, {4, 14, 1}, {2, 14, 2}}, false, 14, 1, 14, 2, 12, 4},
        {"attack mode onto a Stream",
         {{1, 4, 9}, {4, 4, 9}, {2, 4, 10}},
         false,
         4,
         9,
         4,
         10,
         12,
         3},
        {"attack mode onto Swamp",
         {{1, 13, 1}, {4, 13, 1}, {2, 12, 1}},
         false,
         13,
         1,
         12,
         1,
         12,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied because the cases are const and Glimp is added to each board.
        std::vector<Placement> units = c.units;
        units.push_back({9, 1, 2});
        const std::string from =
            "click " + std::to_string(c.fromX) + " " + std::to_string(c.fromY) + "\n";
        const std::string at = "click " + std::to_string(c.atX) + " " + std::to_string(c.atY);
        // No tick is changed before Done Selecting, so the whole group moves. One answer is enough
        // for a move, because the margins here are 3 or more and the warning does not come up.
        const std::string script =
            c.direct ? "answer Yes\npress cmdMove\n" + from + "press cmdDoneSel\n" + at + "\n"
                     : "press cmdAttack\n" + from + at + "\n";
        const test::PlayResult r = PlayCrafted(Gorsehold(units), Faces({5}) + script);
        ASSERT_EQ(r.status, 0) << r.err << r.transcript;
        const std::string explained = "status \"You have " + std::to_string(c.attack) +
                                      " attack units and your opponent has " +
                                      std::to_string(c.defense) + " defense units.\"\n";
        // Searches for the totals alone from the target click onward; threshold, roll and casualty
        // texts are left to the tests above.
        EXPECT_NE(FromLine(r.transcript, at).find(explained), std::string::npos) << r.transcript;
    }
}

}  // namespace
}  // namespace qm
