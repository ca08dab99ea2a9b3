/*
 * Tests the self-play command at three depths: the dialog port that answers the game's questions,
 * single games run through PlaySelfplayGame, and whole command lines sent through RunCli with
 * captured streams. The dialog tests feed message boxes straight into SelfplayDialogs and read its
 * counters back. The game tests pass in a scenario, a seed and options and judge the returned
 * GameRecord, with low turn limits to bound the run time. The command tests look at the exit
 * status and the printed text. NoAttackLeft is checked on hand-built unit tables, without a game
 * being played.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "cli/commands.h"
#include "cli/selfplay_game.h"
#include "cli/selfplay_ports.h"

namespace qm::cli {
namespace {

MessageRequest Box(const std::string& text, Buttons buttons,
                   const std::string& title = "Quillmark") {
    MessageRequest r;
    r.text = text;
    r.buttons = buttons;
    r.title = title;
    return r;
}

TEST(SelfplayDialogs, AnswersAsAWatchingPersonIsAsked) {
    const MessageRequest attack =
        Box("You will have to initiate a direct attack to proceed.  Do you want to attack?",
            Buttons::YesNo, "Move");
    const MessageRequest warning = Box("You will lose if you try to attack this group. Continue?",
                                       Buttons::YesNo, "Not Enough Attack Units");
    // The rows set the two answers independently, so a mix-up between the questions shows: with
    // {false, true} the attack box must get No while the warning still gets Yes.
    struct Case {
        SelfplayAnswers answers;
        Answer toAttack, toWarning;
    };
    const Case cases[] = {
        {{true, true}, Answer::Yes, Answer::Yes},
        {{false, true}, Answer::No, Answer::Yes},
        {{true, false}, Answer::Yes, Answer::No},
    };
    for (const Case& c : cases) {
        SelfplayDialogs d(c.answers);
        EXPECT_EQ(d.ShowMessage(attack), c.toAttack);
        EXPECT_EQ(d.ShowMessage(warning), c.toWarning);
        // An OK box is a notice, not a question, so it is answered OK and must leave
        // unexpectedQuestions at 0.
        EXPECT_EQ(d.ShowMessage(Box("You rolled a 2 and won the attack!", Buttons::OK)),
                  Answer::OK);
        EXPECT_EQ(d.unexpectedQuestions, 0);
    }
}

TEST(SelfplayDialogs, OtherQuestionsAreDeclinedAndCounted) {
    SelfplayDialogs d({});
    EXPECT_EQ(d.ShowMessage(Box("Are you sure you want to leave this game?", Buttons::YesNo)),
              Answer::No);
    EXPECT_EQ(d.ShowMessage(Box("Invalid game format", Buttons::RetryCancel)), Answer::Cancel);
    EXPECT_EQ(d.AskText("Name?", "Quillmark", ""), std::nullopt);
    // One for the Yes/No box, one for Retry/Cancel and one for the text prompt: a declined AskText
    // counts just as a declined message box does.
    EXPECT_EQ(d.unexpectedQuestions, 3);
}

TEST(SelfplayDialogs, NoticesNoGoodMove) {
    SelfplayDialogs d({});
    // An ordinary dice notice goes first to show that the text raises the flag, not just any OK
    // box.
    d.ShowMessage(Box("You rolled a 4 and will not lose a character.", Buttons::OK));
    EXPECT_FALSE(d.noGoodMoveSeen);
    d.ShowMessage(Box("No good move!", Buttons::OK));
    EXPECT_TRUE(d.noGoodMoveSeen);
    EXPECT_NE(d.Recent().find("No good move!"), std::string::npos);
}

// Prepends the subcommand name and runs the command line inside the test process, so callers list
// the options alone. Either output pointer may be null; that stream is then captured and dropped.
// The exit status is returned in any case.
int RunSelfplay(const Args& args, std::string* out = nullptr, std::string* err = nullptr) {
    std::ostringstream o, e;
    Args all = {"selfplay"};
    all.insert(all.end(), args.begin(), args.end());
    const int status = RunCli(all, o, e);
    if (out != nullptr) {
        *out = o.str();
    }
    if (err != nullptr) {
        *err = e.str();
    }
    return status;
}

TEST(SelfplayCommand, HelpNamesEveryOption) {
    std::string out;
    ASSERT_EQ(RunSelfplay({"--help"}, &out), kSuccess);
    for (const char* option : {"--scenario", "--games", "--seed", "--turn-limit", "--tick-limit",
                               "--pass-stalls", "--direct-attack", "--warning", "--markdown",
                               "--verbose", "--strength1", "--strength2", "--pairings", "--jobs"}) {
        EXPECT_NE(out.find(option), std::string::npos) << option;
    }
}

TEST(SelfplayCommand, RefusesABadCommandLine) {
    // The rows cover counts of zero, options whose value is missing, a scenario past 12, words and
    // a negative where a number belongs, a number with a trailing letter, unknown options and
    // strengths, a pairing without its second half and a list that ends in a comma.
    const Args cases[] = {
        {"--games", "0"},
        {"--games"},
        {"--scenario", "13"},
        {"--scenario", "x"},
        {"--seed", "-1"},
        {"--turn-limit", "10t"},
        {"--direct-attack", "ok"},
        {"--warning"},
        {"--colour"},
        {"extra"},
        {"--strength1", "hard"},
        {"--strength2"},
        {"--pairings", "strong"},
        {"--pairings", "strong-weak"},
        {"--pairings", "strong-classic,"},
        {"--jobs", "0"},
    };
    for (const Args& args : cases) {
        std::string err;
        EXPECT_EQ(RunSelfplay(args, nullptr, &err), kUsage) << args.front();
        // The prefix shows that selfplay itself refused the arguments and said so on the error
        // stream; the status alone would not tell who refused.
        EXPECT_NE(err.find("quillmark-cli selfplay: "), std::string::npos) << args.front();
    }
}

TEST(SelfplayCommand, PrintsOneRowPerScenarioAndTheCommand) {
    std::string out;
    ASSERT_EQ(RunSelfplay({"--scenario", "10", "--games", "2", "--markdown"}, &out), kSuccess);
    // The command line is echoed with its options in the order given, indented by four spaces,
    // which Markdown renders as a code block.
    EXPECT_NE(out.find("    quillmark-cli selfplay --scenario 10 --games 2 --markdown\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("| 10 JC | 2 |"), std::string::npos) << out;
    EXPECT_EQ(out.find("| all |"), std::string::npos) << "one scenario needs no total";
}

TEST(SelfplayGame, TheSameSeedPlaysTheSameGame) {
    SelfplayOptions options;
    // Two games are played for each of three scenarios, so the limit keeps the six runs short.
    options.turnLimit = 40;
    for (std::uint8_t scenario : {1, 6, 12}) {
        const GameRecord a = PlaySelfplayGame(scenario, 99, options);
        const GameRecord b = PlaySelfplayGame(scenario, 99, options);
        // A std::uint8_t is streamed as a character, so the scenario is widened to int to be
        // readable in a failure message.
        EXPECT_EQ(a.end, b.end) << int{scenario};
        EXPECT_EQ(a.turns, b.turns) << int{scenario};
        EXPECT_EQ(a.winner, b.winner) << int{scenario};
        EXPECT_EQ(a.stalls, b.stalls) << int{scenario};
        EXPECT_EQ(a.firstSide, b.firstSide) << int{scenario};
    }
}

TEST(SelfplayGame, EveryScenarioPlaysWithinTheRules) {
    SelfplayOptions options;
    options.turnLimit = 60;
    for (std::uint8_t scenario = 1; scenario <= 12; ++scenario) {
        // The scenario number doubles as the seed, which makes a failing game repeatable from the
        // message alone.
        const GameRecord r = PlaySelfplayGame(scenario, scenario, options);
        // Reaching the turn limit is an acceptable end here; Broken and Stuck are not, and
        // r.detail is printed to show how the game got there.
        EXPECT_NE(r.end, GameEnd::Broken) << "scenario " << int{scenario} << "\n" << r.detail;
        EXPECT_NE(r.end, GameEnd::Stuck) << "scenario " << int{scenario} << "\n" << r.detail;
        EXPECT_GE(r.turns, 1);
        EXPECT_LE(r.turns, options.turnLimit);
    }
}

// The strengths of side 1 and side 2, in that order.
struct StrongPairing {
    ComputerStrength one, two;
    bool yes;  // the answer to every question
};

class StrongSelfplay : public ::testing::TestWithParam<StrongPairing> {};

// The strong opponent asks only whether to attack and, against its own
// kind, warns; whatever the person answers, the game goes on.
TEST_P(StrongSelfplay, KeepsTheRulesWhateverTheAnswers) {
    const StrongPairing c = GetParam();
    SelfplayOptions options;
    options.turnLimit = 16;  // short: the strong decisions are slow with the sanitizers
    // Sides are numbered from 1, so slot 0 belongs to neither player, and c.one and c.two land at
    // indexes 1 and 2, the same ones r.stalls is read with below.
    options.strength = {ComputerStrength::Classic, c.one, c.two};
    options.answers.directAttack = c.yes;
    options.answers.warning = c.yes;
    for (std::uint8_t scenario : {2, 7, 12}) {
        const GameRecord r = PlaySelfplayGame(scenario, scenario, options);
        const std::string where = "scenario " + std::to_string(scenario);
        EXPECT_NE(r.end, GameEnd::Broken) << where << "\n" << r.detail;
        EXPECT_NE(r.end, GameEnd::Stuck) << where << "\n" << r.detail;
        EXPECT_EQ(r.unexpectedQuestions, 0) << where;
        // The promise of no stalls holds for Strong against Strong alone; the mixed pairings are
        // not held to it.
        if (c.one == ComputerStrength::Strong && c.two == ComputerStrength::Strong) {
            EXPECT_EQ(r.stalls[1] + r.stalls[2], 0) << where << ": it never stops";
        }
    }
}

// Strong sits on at least one side of each pairing, and Strong against Strong runs with both
// answers. Five parameters over three scenarios make 15 games.
INSTANTIATE_TEST_SUITE_P(
    Pairings, StrongSelfplay,
    ::testing::Values(StrongPairing{ComputerStrength::Strong, ComputerStrength::Strong, true},
                      StrongPairing{ComputerStrength::Strong, ComputerStrength::Strong, false},
                      StrongPairing{ComputerStrength::Strong, ComputerStrength::Classic, true},
                      StrongPairing{ComputerStrength::Classic, ComputerStrength::Strong, true},
                      StrongPairing{ComputerStrength::Hunter, ComputerStrength::Strong, true}),
    [](const ::testing::TestParamInfo<StrongPairing>& info) {
        const auto name = [](ComputerStrength s) {
            switch (s) {
                case ComputerStrength::Strong:
                    return std::string("Strong");
                case ComputerStrength::Hunter:
                    return std::string("Hunter");
                // Classic leaves the switch and takes the return below, so the function also
                // returns a value for a strength that the switch does not list.
                case ComputerStrength::Classic:
                    break;
            }
            return std::string("Classic");
        };
        // GoogleTest needs these names to be unique and free of punctuation; the parts join to,
        // for example, StrongClassicYes. A new row that repeats both strengths and the answer
        // would clash.
        return name(info.param.one) + name(info.param.two) + (info.param.yes ? "Yes" : "No");
    });

TEST(SelfplayGame, ALockedGameHasNoAttackLeftThatAsksNothing) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> units;  // side, attack, defense
        bool locked;
    };
    // The rows put the boundary between a margin of 2 and one of 3. Four units of attack 2 make 8
    // against a defense of 5, a margin of 3, so the game is open. Five units of attack 1 count as
    // 4 against 2 and stay locked, where counting the fifth would give 3 and open it. In the last
    // row the 6 is measured against the weaker defender's 3, not the 9.
    const Case cases[] = {
        {"5 against 4: a margin of 1", {{1, 5, 5}, {2, 4, 4}}, true},
        {"7 against 4: a margin of 3", {{1, 7, 5}, {2, 4, 4}}, false},
        {"four together", {{1, 2, 9}, {1, 2, 9}, {1, 2, 9}, {1, 2, 9}, {2, 1, 5}}, false},
        {"only four count",
         {{1, 1, 9}, {1, 1, 9}, {1, 1, 9}, {1, 1, 9}, {1, 1, 9}, {2, 1, 2}},
         true},
        {"the weakest of a stack", {{1, 6, 6}, {2, 1, 9}, {2, 1, 3}}, false},
    };
    for (const Case& c : cases) {
        GameState g;
        // Units are numbered from 1, so entry 0 stays untouched.
        int entry = 1;
        for (const auto& [side, attack, defense] : c.units) {
            UnitRecord& u = g.Units.at(static_cast<std::size_t>(entry++));
            u.Side = static_cast<std::uint8_t>(side);
            u.X = 5;
            // Side 1 stacks on (5, 1) and side 2 on (5, 2), so units of one side share a square
            // and the two stacks are neighbours.
            u.Y = static_cast<std::uint8_t>(side);
            u.Attack = static_cast<std::uint8_t>(attack);
            u.Defense = static_cast<std::uint8_t>(defense);
        }
        EXPECT_EQ(NoAttackLeft(g), c.locked) << c.what;
    }
}

TEST(SelfplayCommand, PairingsPrintATableEachWithTheShareOfFinishedGames) {
    std::string out;
    ASSERT_EQ(RunSelfplay({"--scenario", "12", "--games", "2", "--pairings",
                           "classic-classic,strong-classic", "--pass-stalls", "--markdown",
                           "--turn-limit", "4"},
                          &out),
              kSuccess);
    // The first strength of a pairing goes to Brightpaw and the second to Darkpaw, so
    // strong-classic must not come out under the reverse heading.
    EXPECT_NE(out.find("## Brightpaw classic, darkpaw classic\n"), std::string::npos) << out;
    EXPECT_NE(out.find("## Brightpaw strong, darkpaw classic\n"), std::string::npos) << out;
    // Just the start of the sentence is matched, because the figures after it depend on how the
    // games went.
    EXPECT_NE(out.find("The strong opponent won "), std::string::npos) << out;
    EXPECT_NE(out.find("Finished: "), std::string::npos) << out;
}

TEST(SelfplayCommand, GamesOnSeveralThreadsEndAsOneAtATime) {
    const Args args = {"--scenario",  "12",       "--games",       "3",
                       "--strength1", "strong",   "--pass-stalls", "--turn-limit",
                       "6",           "--verbose"};
    // The string named four holds the run with three jobs, one job for each of the three games.
    std::string one, four;
    Args parallel = args;
    parallel.insert(parallel.end(), {"--jobs", "3"});
    ASSERT_EQ(RunSelfplay(args, &one), kSuccess);
    ASSERT_EQ(RunSelfplay(parallel, &four), kSuccess);
    // The verbose output is compared whole, so running in parallel may change neither the results
    // nor the order in which they are printed.
    EXPECT_EQ(one, four);
}

}  // namespace
}  // namespace qm::cli
