// The strong opponent's moves that run into an enemy square: what it
// expects of them, and how it carries them out through the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/strong_actions.h"
#include "ai/strong_turn.h"
#include "support/board_builder.h"
#include "support/lcg.h"

namespace qm {
namespace {

using test::CraftedBoard;
using test::Lcg;

constexpr const char* kDirectQuestion =
    "You will have to initiate a direct attack to proceed.  Do you want to attack?";

std::string Explanation(int threshold) {
    return "You will win if you roll a " + std::to_string(threshold - 1) +
           " or less, tie if you roll a " + std::to_string(threshold) +
           ", and lose if you roll a " + std::to_string(threshold + 1) +
           " and up. Select OK to roll";
}

// A few groups of each side close together on random terrain, with boats
// here and there; the reserves keep both sides alive.
void FillRandomly(CraftedBoard& b, Lcg& r, std::uint8_t highestTerrain) {
    b.KeepBothSidesAlive();
    for (int x = 5; x <= 12; ++x) {
        for (int y = 3; y <= 8; ++y) {
            b.SetTerrain(x, y, static_cast<std::uint8_t>(r.Below(highestTerrain + 1)));
        }
    }
    int entry = 1;
    std::vector<Square> taken;
    for (std::uint8_t side : {1, 2, 1, 2, 2}) {
        const Square s{static_cast<std::uint8_t>(6 + r.Below(6)),
                       static_cast<std::uint8_t>(4 + r.Below(4))};
        if (std::find(taken.begin(), taken.end(), s) != taken.end()) {
            continue;  // one side a square
        }
        taken.push_back(s);
        const int x = s.x;
        const int y = s.y;
        const int characters = 1 + r.Below(3);
        for (int c = 0; c < characters && entry <= 12; ++c, ++entry) {
            b.Put(entry,
                  {"Unit", "U" + std::to_string(entry), side,
                   static_cast<std::uint8_t>(1 + r.Below(5)),
                   static_cast<std::uint8_t>(r.Below(14)), static_cast<std::uint8_t>(r.Below(8))},
                  x, y);
        }
    }
    for (int boat = 19; boat <= 21; ++boat) {
        const UnitRecord& at = b.Unit(1 + r.Below(entry - 1));
        if (r.Below(2) == 0 && at.X != 0) {
            b.Place(boat, at.X, at.Y);
        }
    }
    b.Redraw();
}

// Clicks the plan of `a` as a person would, up to the step into the enemy.
void ClickThrough(CraftedBoard& b, const StrongAction& a) {
    b.Press("cmdMove");
    b.Click(a.from.x, a.from.y);
    for (int box : a.untick) {
        b.Tick(box, false);
    }
    b.Press("cmdDoneSel");
    for (const Square s : a.path) {
        b.Click(s.x, s.y);
    }
}

void ExpectDirectForecastsAgree(std::uint8_t scenario, std::uint8_t highestTerrain, unsigned seed) {
    Lcg r(seed);
    int tried = 0;
    for (int trial = 0; trial < 300; ++trial) {
        CraftedBoard b(scenario);
        FillRandomly(b, r, highestTerrain);
        std::vector<StrongAction> direct;
        for (StrongAction& a : StrongCandidates(b.w.g, {true, false})) {
            if (a.kind == StrongActionKind::DirectAttack) {
                direct.push_back(std::move(a));
            }
        }
        if (direct.empty()) {
            continue;
        }
        const StrongAction a =
            direct.at(static_cast<std::size_t>(r.Below(static_cast<int>(direct.size()))));
        const std::string where =
            "scenario " + std::to_string(scenario) + " trial " + std::to_string(trial) +
            ": direct attack from (" + std::to_string(a.from.x) + ", " + std::to_string(a.from.y) +
            ") on (" + std::to_string(a.target.x) + ", " + std::to_string(a.target.y) + ")";
        b.dialogs.answers = {Answer::Yes, Answer::No};  // to attack; to a warning, should it come
        b.QueueFaces({4, 4});
        ClickThrough(b, a);
        ++tried;
        const std::vector<std::string> texts = b.Messages();
        ASSERT_GE(texts.size(), 2U) << where << ": " << b.Status();
        EXPECT_EQ(texts.at(0), kDirectQuestion) << where;
        EXPECT_EQ(texts.at(1), Explanation(a.forecast.threshold)) << where;
        EXPECT_EQ(b.recorder.statuses.at(1), "You have " + std::to_string(a.forecast.attack) +
                                                 " attack units and your opponent has " +
                                                 std::to_string(a.forecast.defense) +
                                                 " defense units.")
            << where;
        EXPECT_GE(a.forecast.threshold, 2) << where << ": only attacks that can be won";
    }
    EXPECT_GT(tried, 40) << "the positions should offer direct attacks often";
}

// Every direct attack it plans walks as planned, asks only whether to
// attack, and rolls with the attack and defense units it counted on: the
// terrain under both squares, whoever stays behind on the origin, the
// abbey, which is rolled for, and the fortress, which burns, left out.
TEST(StrongDirectAttack, ForecastsAgreeWithTheMoveAndAttackRules) {
    ExpectDirectForecastsAgree(7, kFortress, 21);
    ExpectDirectForecastsAgree(4, kAbbey, 22);
}

TEST(StrongDirectAttack, OnlyWhenAskedFor) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, {"Climber", "C", 1, 9, 12, 5}, 5, 5);
    b.Put(2, {"Peak", "P", 2, 3, 2, 2}, 7, 5);
    b.SetTerrain(7, 5, kMountain);
    const auto count = [&](QuestionsAllowed allowed) {
        int n = 0;
        for (const StrongAction& a : StrongCandidates(b.w.g, allowed)) {
            n += a.kind == StrongActionKind::DirectAttack ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(count({}), 0);
    EXPECT_GT(count({true, false}), 0) << "over (6, 5) and round about";
}

// A strong brightpaw and a weak one on (5, 5) that walk over (6, 5) into a
// darkpaw on the mountain (7, 5): defense 2 + 2 against attack 15, so
// faces 1 to 4 win and 5 ties.
struct PeakAttack {
    PeakAttack() {
        b.w.g.ComputerPlays = {false, true, false};
        b.Press("mnuStrengthStrong");
        b.KeepBothSidesAlive();
        b.Put(1, {"Strong", "S", 1, 4, 14, 6}, 5, 5);
        b.Put(2, {"Weak", "W", 1, 4, 1, 1}, 5, 5);
        b.Put(3, {"Peak", "P", 2, 3, 2, 2}, 7, 5);
        b.SetTerrain(7, 5, kMountain);
        b.Redraw();
        plan.kind = StrongActionKind::DirectAttack;
        plan.from = {5, 5};
        plan.selection = {1, 2};
        plan.path = {{6, 5}, {7, 5}};
        plan.target = {7, 5};
    }

    // Runs the plan tick by tick until the turn is handed on.
    void Run() {
        StartStrongPlan(b.w, plan);
        b.w.v.tmrAI.enabled = true;
        for (int ticks = 0; b.w.g.CurrentSide == 1 && ticks < 20; ++ticks) {
            EXPECT_EQ(TimerTick(b.w), InputResult::Done);
        }
    }

    CraftedBoard b;
    StrongAction plan;
};

TEST(StrongDirectTurn, EndsTheMoveWhateverTheAnswerAndTheRoll) {
    struct Case {
        const char* what;
        Answer answer;
        std::initializer_list<int> faces;
        int strongAt, weakAt;  // columns afterwards; 0 = killed
        bool peakKilled;
    };
    const Case cases[] = {
        {"won", Answer::Yes, {1, 4}, 7, 7, true},
        {"won, then the three", Answer::Yes, {1, 3}, 7, 0, true},
        {"tied", Answer::Yes, {5}, 6, 6, false},
        {"declined", Answer::No, {}, 6, 6, false},
    };
    for (const Case& c : cases) {
        PeakAttack t;
        t.b.dialogs.answers = {c.answer};
        t.b.QueueFaces(c.faces);
        t.Run();
        const CraftedBoard& b = t.b;
        EXPECT_EQ(b.w.g.CurrentSide, 2) << c.what << ": the turn was handed on";
        ASSERT_FALSE(b.Messages().empty()) << c.what;
        EXPECT_EQ(b.Messages().front(), kDirectQuestion) << c.what;
        EXPECT_EQ(b.Unit(1).X, c.strongAt) << c.what;
        EXPECT_EQ(b.Unit(2).X, c.weakAt) << c.what << ": the weakest gives up its life";
        EXPECT_EQ(b.Unit(3).X == 0, c.peakKilled) << c.what;
        EXPECT_FALSE(b.w.strong.active) << c.what;
        EXPECT_FALSE(b.w.casualty.open) << c.what;
        EXPECT_FALSE(b.w.g.MoveMode || b.w.g.AttackMode) << c.what;
        t.b.w.strong.quietTurns[1] = 20;
        t.b.w.g.CurrentSide = 1;
        EXPECT_EQ(StrongOptionsFor(t.b.w).questions.directAttacks, c.answer == Answer::Yes)
            << c.what << ": once told No, it asks no more";
    }
}

}  // namespace
}  // namespace qm
