/*
 * Plays random moves through the board's buttons and checks that CheckStep foretold what the click
 * on the destination did. FillRandomly sets up a group and a square to go to, and ExpectStepsAgree
 * presses Move, picks the group, takes a copy of the game, asks for the verdict on that copy and
 * only then clicks. What happened is read from the board afterwards and compared. A last test sets
 * up one abbey position by hand.
 */
#include "ai/strong_step.h"

#include <gtest/gtest.h>

#include "support/lcg.h"

#include <string>

#include "rules/movement.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::Lcg;

// A group of side 1 on `from` with a boat or cart now and then, and around
// it whatever the destination may hold: nobody, boats and carts only, our
// own side near the stacking limits, or the enemy.
struct Trial {
    Square from, to;
    std::vector<int> untick;  // boxes of the origin left out of the move
};

Trial FillRandomly(test::CraftedBoard& b, Lcg& r, std::uint8_t side) {
    const Square from{static_cast<std::uint8_t>(3 + r.Below(12)),
                      static_cast<std::uint8_t>(2 + r.Below(7))};
    // Beside the four neighbours there is a diagonal, and the offset (0, 0), which makes the
    // group's own square the destination.
    const int dx[] = {1, -1, 0, 0, 1, 0};
    const int dy[] = {0, 0, 1, -1, 1, 0};
    const int k = r.Below(6);
    const Square to{static_cast<std::uint8_t>(from.x + dx[k]),
                    static_cast<std::uint8_t>(from.y + dy[k])};
    b.KeepBothSidesAlive();
    b.SetTerrain(to.x, to.y, static_cast<std::uint8_t>(r.Below(kFortress + 1)));
    int entry = 1;
    const int movers = 1 + r.Below(3);
    for (int c = 0; c < movers; ++c, ++entry) {
        const std::int16_t ability = r.Below(3) == 0 ? (r.Below(2) == 0 ? 811 : 961) : 0;
        b.Put(entry,
              {"Unit", "U" + std::to_string(entry), side, static_cast<std::uint8_t>(r.Below(5)), 3,
               3, ability},
              from.x, from.y);
    }
    const int transport = r.Below(3);
    if (transport == 1) {
        b.Place(19, from.x, from.y);  // a boat
    } else if (transport == 2) {
        b.Place(18, from.x, from.y);  // the cart
    }
    const int held = r.Below(4);  // nobody, boats only, our side, the enemy
    if (held == 1) {
        b.Place(20, to.x, to.y);
    } else if (held >= 2) {
        const int there = 1 + r.Below(4);
        // 3 - side is the other side: 2 for side 1 and 1 for side 2.
        const std::uint8_t owner = held == 2 ? side : static_cast<std::uint8_t>(3 - side);
        for (int c = 0; c < there; ++c, ++entry) {
            b.Put(entry, {"Other", "O" + std::to_string(entry), owner, 3, 3, 3}, to.x, to.y);
        }
    }
    Trial t{from, to, {}};
    const int items = LocationOfPeople(b.w.g, from.x, from.y).count;
    // Box 1 is never left out, so that somebody is still selected: ExpectStepsAgree takes the
    // front of the selection, which must not be empty.
    for (int box = 2; box <= items; ++box) {
        if (r.Below(3) == 0) {
            t.untick.push_back(box);
        }
    }
    return t;
}

enum class Seen { Refused, Enters, Joins, Asks };

const char* Name(StepVerdict v) {
    switch (v) {
        case StepVerdict::Refused:
            return "refused";
        case StepVerdict::Enters:
            return "enters";
        case StepVerdict::Joins:
            return "joins";
        case StepVerdict::Attacks:
            return "attacks";
    }
    return "?";
}

void ExpectStepsAgree(std::uint8_t side, unsigned seed) {
    Lcg r(seed);
    int entered = 0, joined = 0, refused = 0, asked = 0;
    for (int trial = 0; trial < 400; ++trial) {
        test::CraftedBoard b(7, side);
        const Trial t = FillRandomly(b, r, side);
        const std::string where =
            "side " + std::to_string(side) + " trial " + std::to_string(trial);
        ASSERT_EQ(b.Press("cmdMove"), InputResult::Done) << where;
        ASSERT_EQ(b.Click(t.from.x, t.from.y), InputResult::Done) << where;
        for (int box : t.untick) {
            b.Tick(box, false);
        }
        b.Press("cmdDoneSel");
        if (!b.w.g.MoveMode) {
            continue;  // a boat or cart left to go alone: no move to try
        }
        // The copy has to be taken after Done Selecting, which settles the selection, and before
        // the click, which may move the units the prediction is about.
        const GameState before = b.w.g;
        const std::vector<std::uint8_t> selection = before.SelectedUnits;
        const std::uint8_t cost = StepCostFor(before, selection, t.to);
        const StepVerdict expected =
            CheckStep(before, selection, t.from, t.to, cost, MoveBudget(before, selection));
        b.dialogs.answers.push_back(Answer::No);  // to a direct attack, should it be offered
        b.Click(t.to.x, t.to.y);
        // The board is new in each trial, so a message now counts as the attack question.
        const bool question = !b.dialogs.messages.empty();
        const UnitRecord& first = b.Unit(selection.front());
        Seen seen = Seen::Refused;
        if (question) {
            // On a click on the group's own square the first unit is there already, so its
            // position alone would count as an entry. Elsewhere, being on the target means that
            // the step was made, and MoveBlocked tells a join from an entry.
            seen = Seen::Asks;
        } else if (!(t.to == t.from) && first.X == t.to.x && first.Y == t.to.y) {
            seen = b.w.g.Move.MoveBlocked ? Seen::Joins : Seen::Enters;
        }
        // Seen has no attack of its own: a predicted attack must show itself as the question,
        // which is answered No.
        const Seen predicted = expected == StepVerdict::Attacks  ? Seen::Asks
                               : expected == StepVerdict::Joins  ? Seen::Joins
                               : expected == StepVerdict::Enters ? Seen::Enters
                                                                 : Seen::Refused;
        EXPECT_EQ(static_cast<int>(seen), static_cast<int>(predicted))
            << where << ": predicted " << Name(expected) << ", status " << b.Status();
        // A comparison adds 1 or 0, so each trial that got this far counts once.
        entered += seen == Seen::Enters;
        joined += seen == Seen::Joins;
        refused += seen == Seen::Refused;
        asked += seen == Seen::Asks;
    }
    // The positions reach every kind of step.
    EXPECT_GT(entered, 20);
    EXPECT_GT(joined, 10);
    EXPECT_GT(refused, 20);
    EXPECT_GT(asked, 10);
}

TEST(StepCheck, AgreesWithTheMoveRulesOnManyPositions) {
    ExpectStepsAgree(1, 21);
    ExpectStepsAgree(2, 22);
}

TEST(StepCheck, TheDarkpawSideNeverEndsAStepOnTheAbbey) {
    test::CraftedBoard b(4, 2);  // Dawn of Spears has an abbey
    b.KeepBothSidesAlive();
    b.Put(1, {"Rat", "R", 2, 3, 3, 3}, 5, 5);
    b.SetTerrain(6, 5, kAbbey);
    const std::vector<std::uint8_t> selection = {1};
    // The step costs 1 of a budget of 3, so the refusal comes from the abbey and not from the
    // distance. Giving both the turn and the unit to side 1 turns the same step into an entry.
    EXPECT_EQ(CheckStep(b.w.g, selection, {5, 5}, {6, 5}, 1, 3), StepVerdict::Refused);
    b.w.g.CurrentSide = 1;
    b.w.g.Units.at(1).Side = 1;
    EXPECT_EQ(CheckStep(b.w.g, selection, {5, 5}, {6, 5}, 1, 3), StepVerdict::Enters);
}

}  // namespace
}  // namespace qm
