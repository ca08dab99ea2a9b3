/*
 * Checks the attack forecast in two ways: a table pins the odds that follow from a threshold, and
 * several hundred random positions are forecast and then attacked through the board's own buttons.
 * FillRandomly sets up a position, ForecastAttack judges it, Attack plays it and sorts the
 * messages shown into verdicts, and ExpectForecastsAgree compares the two. The forecast has to
 * come first, because the attack changes the board it reads.
 */
#include "ai/strong_odds.h"

#include <gtest/gtest.h>

#include "support/lcg.h"

#include <array>
#include <string>

#include "support/board_builder.h"

namespace qm {
namespace {

TEST(RollOdds, FollowTheThresholdOfTheMargin) {
    struct Case {
        int margin;
        double win, tie, lose;
    };
    // Faces below T win, T ties, above T lose; T is half the margin.
    const Case cases[] = {
        {0, 0.0, 0.0, 1.0},  {1, 0.0, 0.0, 1.0},  {2, 0.0, 0.2, 0.8},  {3, 0.0, 0.2, 0.8},
        {4, 0.2, 0.2, 0.6},  {5, 0.2, 0.2, 0.6},  {6, 0.4, 0.2, 0.4},  {7, 0.4, 0.2, 0.4},
        {8, 0.6, 0.2, 0.2},  {9, 0.6, 0.2, 0.2},  {10, 0.8, 0.2, 0.0}, {11, 0.8, 0.2, 0.0},
        {12, 1.0, 0.0, 0.0}, {30, 1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // Integer division makes each odd margin share the row of the even one below it: 7 / 2 is
        // 3, so of the five faces 1 and 2 win (0.4), 3 ties (0.2) and 4 and 5 lose (0.4). From
        // margin 12 the threshold is 6, past the last face, and every roll wins.
        const RollOdds odds = OddsOfThreshold(c.margin / 2);
        EXPECT_DOUBLE_EQ(odds.win, c.win) << "margin " << c.margin;
        EXPECT_DOUBLE_EQ(odds.tie, c.tie) << "margin " << c.margin;
        EXPECT_DOUBLE_EQ(odds.lose, c.lose) << "margin " << c.margin;
        EXPECT_DOUBLE_EQ(odds.win + odds.tie + odds.lose, 1.0) << "margin " << c.margin;
    }
}

using test::Lcg;

struct Trial {
    Square from, to;
};

// Fills the attacker's and the target's squares with a few entries of
// random sides and values on random terrain; the reserves on (1, 1) and
// (18, 1) keep both sides alive.
Trial FillRandomly(test::CraftedBoard& b, Lcg& r, std::uint8_t highestTerrain) {
    // The origin lies in x 3 to 14 and y 2 to 8, so that every offset below keeps the target
    // within x 2 to 16 and y 1 to 9, away from the reserves' columns 1 and 18.
    const Square from{static_cast<std::uint8_t>(3 + r.Below(12)),
                      static_cast<std::uint8_t>(2 + r.Below(7))};
    const int dx[] = {1, -1, 0, 0, 2, 1};
    const int dy[] = {0, 0, 1, -1, 0, 1};
    const int k = r.Below(6);
    const Square to{static_cast<std::uint8_t>(from.x + dx[k]),
                    static_cast<std::uint8_t>(from.y + dy[k])};
    b.KeepBothSidesAlive();
    int entry = 1;
    int boat = 19;
    for (const Square s : {from, to}) {
        b.SetTerrain(s.x, s.y, static_cast<std::uint8_t>(r.Below(highestTerrain + 1)));
        // Either square may stay empty: the origin gets 0 to 3 characters of side 1, the target 0
        // to 2, all of one side, which may be side 1 again.
        const int characters = r.Below(s == from ? 4 : 3);
        const std::uint8_t side = s == from ? 1 : static_cast<std::uint8_t>(1 + r.Below(2));
        for (int c = 0; c < characters; ++c, ++entry) {
            // The values are drawn inside a braced list, which C++ evaluates from left to right,
            // so a seed gives the same characters whatever the compiler.
            b.Put(entry,
                  {"Unit", "U" + std::to_string(entry), side, static_cast<std::uint8_t>(r.Below(6)),
                   static_cast<std::uint8_t>(r.Below(12)), static_cast<std::uint8_t>(r.Below(10))},
                  s.x, s.y);
        }
        if (r.Below(3) == 0) {
            b.Place(boat++, s.x, s.y);
        }
    }
    return {from, to};
}

// What the board showed for the attack: the question, the burning, the
// roll's explanation or nothing at all.
struct Seen {
    AttackVerdict verdict = AttackVerdict::Refused;
    std::string explanation;
    std::string status;  // the status as the explanation opened
};

Seen Attack(test::CraftedBoard& b, const Trial& t) {
    b.dialogs.answers.push_back(Answer::No);  // to the question, should it come
    b.QueueFaces({4, 4});
    b.Press("cmdAttack");
    b.Click(t.from.x, t.from.y);
    b.Click(t.to.x, t.to.y);
    Seen seen;
    // The texts are matched from their start, as rfind with position 0 can only match there. The
    // status is looked up under the message's own index, so the recorder must hold one status for
    // each message shown.
    for (std::size_t k = 0; k < b.dialogs.messages.size(); ++k) {
        const MessageRequest& m = b.dialogs.messages[k];
        if (m.title == "Not Enough Attack Units") {
            seen.verdict = AttackVerdict::Asks;
        } else if (m.text.rfind("You have burned down", 0) == 0) {
            seen.verdict = AttackVerdict::Burns;
        } else if (m.text.rfind("You will win if you roll a ", 0) == 0) {
            seen.verdict = AttackVerdict::Rolls;
            seen.explanation = m.text;
            seen.status = b.recorder.statuses.at(k);
        }
    }
    return seen;
}

std::string Explanation(int threshold) {
    return "You will win if you roll a " + std::to_string(threshold - 1) +
           " or less, tie if you roll a " + std::to_string(threshold) +
           ", and lose if you roll a " + std::to_string(threshold + 1) +
           " and up. Select OK to roll";
}

void ExpectForecastsAgree(std::uint8_t scenario, std::uint8_t highestTerrain, unsigned seed) {
    Lcg r(seed);
    int decided = 0;
    std::array<int, 4> kinds{};
    for (int trial = 0; trial < 300; ++trial) {
        test::CraftedBoard b(scenario);
        const Trial t = FillRandomly(b, r, highestTerrain);
        const AttackForecast f = ForecastAttack(b.w.g, t.from, t.to);
        const Seen seen = Attack(b, t);
        const std::string where =
            "scenario " + std::to_string(scenario) + " trial " + std::to_string(trial);
        // A wrong verdict ends this run at once, since the threshold and unit counts are not worth
        // comparing after it. The ASSERT leaves only this helper, so the caller's next scenario
        // still runs.
        ASSERT_EQ(static_cast<int>(f.verdict), static_cast<int>(seen.verdict)) << where;
        ++kinds.at(static_cast<std::size_t>(f.verdict));
        if (f.verdict == AttackVerdict::Rolls) {
            ++decided;
            EXPECT_EQ(seen.explanation, Explanation(f.threshold)) << where;
            EXPECT_EQ(seen.status, "You have " + std::to_string(f.attack) +
                                       " attack units and your opponent has " +
                                       std::to_string(f.defense) + " defense units.")
                << where;
        }
    }
    EXPECT_GT(decided, 20) << "the positions should reach the roll often";
    for (int kind : kinds) {
        EXPECT_GT(kind, 3) << "every kind of attack is met";
    }
}

// Gorsehold has Duskrock, which burns; Dawn of Spears has a fortress of
// another name, which does not, and the abbey, which does.
TEST(AttackForecast, AgreesWithTheAttackRulesOnManyPositions) {
    ExpectForecastsAgree(7, kFortress, 11);
    ExpectForecastsAgree(4, kAbbey, 12);
}

TEST(AttackForecast, AnEmptyBuildingCanBeBurnedButNotAttackFromOrOnEmptyGround) {
    test::CraftedBoard b(7);
    b.KeepBothSidesAlive();
    b.Put(1, {"Strong", "S", 1, 3, 12, 4}, 5, 5);
    b.SetTerrain(6, 5, kFortress);
    const AttackForecast burn = ForecastAttack(b.w.g, {5, 5}, {6, 5});
    EXPECT_EQ(burn.verdict, AttackVerdict::Burns);
    EXPECT_EQ(burn.defense, 3) << "Duskrock's own defense";
    // Square (4, 5) holds neither a character nor a building. In the line after, nobody stands on
    // (6, 5) to attack from.
    EXPECT_EQ(ForecastAttack(b.w.g, {5, 5}, {4, 5}).verdict, AttackVerdict::Refused);
    EXPECT_EQ(ForecastAttack(b.w.g, {6, 5}, {5, 5}).verdict, AttackVerdict::Refused);
}

}  // namespace
}  // namespace qm
