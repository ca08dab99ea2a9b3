// The strong opponent's decision on small crafted positions, and whole
// games on them against a person who never moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ai/strong_evaluation.h"
#include "ai/strong_outcomes.h"
#include "ai/strong_replies.h"
#include "ai/strong_search.h"
#include "ai/strong_turn.h"
#include "rules/movement.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;

StrongAction Decide(const CraftedBoard& b, const StrongOptions& o = {}) {
    const auto choice = ChooseStrongAction(b.w.g, o);
    EXPECT_TRUE(choice.has_value());
    return choice ? choice->action : StrongAction{};
}

bool Attacks(const StrongAction& a, Square from, Square to) {
    return a.kind == StrongActionKind::Attack && a.from == from && a.target == to;
}

// With the Attack button or by a move that runs into the square.
bool AttacksSomehow(const StrongAction& a, Square to) {
    return (a.kind == StrongActionKind::Attack || a.kind == StrongActionKind::DirectAttack) &&
           a.target == to;
}

std::string Describe(const StrongAction& a) {
    const auto at = [](Square s) {
        return "(" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")";
    };
    switch (a.kind) {
        case StrongActionKind::Pass:
            return "pass from " + at(a.from);
        case StrongActionKind::Attack:
            return "attack from " + at(a.from) + " on " + at(a.target);
        case StrongActionKind::Move:
            return "move from " + at(a.from) + " to " + at(a.path.back());
        case StrongActionKind::DirectAttack:
            return "move from " + at(a.from) + " into " + at(a.target);
    }
    return "?";
}

// Where the moving part of an action ends up, or its square for an attack.
Square EndsOn(const StrongAction& a) {
    return a.kind == StrongActionKind::Move ? a.path.back() : a.from;
}

// A reserve of each side far away, so that no kill ends the game.
void Reserves(CraftedBoard& b) {
    b.Put(14, {"Reserve", "R1", 1, 1, 1, 30}, 1, 10);
    b.Put(15, {"Reserve", "R2", 2, 1, 1, 30}, 18, 10);
}

TEST(StrongDecision, TakesASureWin) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"Hammer", "H", 1, 3, 10, 5}, 8, 5);
    b.Put(2, {"Anvil", "A", 1, 3, 10, 5}, 8, 5);
    b.Put(3, {"Prey", "P", 2, 3, 4, 3}, 9, 5);
    const StrongAction a = Decide(b);
    EXPECT_TRUE(Attacks(a, {8, 5}, {9, 5})) << Describe(a);
    EXPECT_EQ(a.forecast.threshold, 8) << "20 against 3: every face wins";
}

TEST(StrongDecision, TakesTheLastEnemyUnitEvenOnFairChances) {
    CraftedBoard b;
    b.Put(14, {"Reserve", "R1", 1, 1, 1, 30}, 1, 10);
    b.Put(1, {"Hunter", "H", 1, 3, 9, 5}, 8, 5);
    b.Put(2, {"Last", "L", 2, 3, 4, 3}, 9, 5);  // margin 6: won on 1 and 2
    const StrongAction a = Decide(b);
    EXPECT_TRUE(Attacks(a, {8, 5}, {9, 5})) << Describe(a);
}

TEST(StrongDecision, DoesNotAttackWhereTheThresholdMakesALossLikely) {
    struct Case {
        int attack, defense;
        bool attacks;
    };
    const Case cases[] = {
        {8, 5, false},   // margin 3: it can only tie or lose
        {9, 5, false},   // margin 4: lost on 3, 4 and 5
        {10, 5, false},  // margin 5: the same
        {17, 5, true},   // margin 12: won on every face
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        Reserves(b);
        b.Put(1, {"Ours", "O", 1, 3, static_cast<std::uint8_t>(c.attack), 12}, 8, 5);
        b.Put(2, {"Theirs", "T", 2, 3, 1, static_cast<std::uint8_t>(c.defense)}, 9, 5);
        const StrongAction a = Decide(b);
        EXPECT_EQ(Attacks(a, {8, 5}, {9, 5}), c.attacks)
            << c.attack << " against " << c.defense << ": " << Describe(a);
    }
}

TEST(StrongDecision, NeverUsesTheAttackButtonOnAMountainOrItsOwnSquare) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"Ours", "O", 1, 3, 30, 12}, 8, 5);
    b.Put(2, {"Friend", "F", 1, 3, 1, 1}, 8, 6);
    b.Put(3, {"Theirs", "T", 2, 3, 1, 2}, 9, 5);
    b.SetTerrain(9, 5, kMountain);
    const StrongAction a = Decide(b);
    EXPECT_NE(a.kind, StrongActionKind::Attack) << Describe(a);
}

TEST(StrongDecision, BurnsDuskrockWhenItCan) {
    struct Case {
        bool held;  // the enemy stands in the fortress
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        CraftedBoard b;  // Gorsehold: the fortress is Duskrock, 3 for defense
        Reserves(b);
        b.SetTerrain(9, 5, kFortress);
        b.Put(1, {"Torch", "T", 1, 0, 9, 9}, 8, 5);
        if (c.held) {
            b.Put(2, {"Garrison", "G", 2, 0, 1, 3}, 9, 5);  // 6 in the fortress, 4 burned
        }
        const StrongAction a = Decide(b);
        EXPECT_TRUE(Attacks(a, {8, 5}, {9, 5})) << "held " << c.held << ": " << Describe(a);
        EXPECT_EQ(a.forecast.verdict, AttackVerdict::Burns) << "held " << c.held;
    }
}

// A prey the scout can reach from two squares, one of them next to a host
// that would strike first; and the scout's neighbour in danger.
TEST(StrongDecision, LooksAtTheAnswerBeforeMoving) {
    struct Case {
        const char* what;
        Square scout;
    };
    for (const Case& c : {Case{"approach", {5, 3}}, Case{"flight", {7, 5}}}) {
        CraftedBoard b;
        Reserves(b);
        b.Put(1, {"Scout", "S", 1, 3, 12, 5}, c.scout.x, c.scout.y);
        b.Put(2, {"Host", "H", 2, 0, 30, 30}, 8, 5);  // never moves, strikes next door
        b.Put(3, {"Prey", "P", 2, 0, 1, 2}, 8, 3);
        const StrongAction a = Decide(b);
        const Square to = EndsOn(a);
        EXPECT_GT(std::abs(to.x - 8) + std::abs(to.y - 5), 1) << c.what << ": " << Describe(a);
    }
}

TEST(StrongDecision, PassesWhenNothingImproves) {
    struct Case {
        const char* what;
        std::uint8_t mobility;
    };
    // A unit that cannot move at all, and one whose moves change nothing:
    // it beats nobody and nobody beats it.
    for (const Case& c : {Case{"stuck", 0}, Case{"free", 3}}) {
        CraftedBoard b;
        b.Put(1, {"Wall", "W", 1, c.mobility, 1, 40}, 4, 4);
        b.Put(2, {"Wall", "X", 2, c.mobility, 1, 40}, 15, 8);
        const StrongAction a = Decide(b);
        EXPECT_EQ(a.kind, StrongActionKind::Pass) << c.what << ": " << Describe(a);
        EXPECT_EQ(a.from, (Square{4, 4})) << c.what;
    }
}

TEST(StrongDecision, TheSamePositionGivesTheSameChoice) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"A", "A", 1, 4, 6, 5}, 6, 4);
    b.Put(2, {"B", "B", 1, 3, 5, 6}, 6, 6);
    b.Put(3, {"C", "C", 2, 4, 5, 4}, 11, 5);
    b.Put(4, {"D", "D", 2, 3, 4, 4}, 12, 7);
    b.SetTerrain(9, 5, kForest);
    const StrongAction first = Decide(b);
    for (int k = 0; k < 3; ++k) {
        const StrongAction again = Decide(b);
        EXPECT_EQ(Describe(again), Describe(first));
        EXPECT_EQ(again.selection, first.selection);
        EXPECT_EQ(again.path, first.path);
    }
}

// Whoever plays the other side, a person or either computer opponent, the
// strong opponent reckons with it the same way.
TEST(StrongDecision, DecidesTheSameWhoeverPlaysTheOtherSide) {
    struct Case {
        bool computer;
        ComputerStrength strength;
    };
    const Case cases[] = {{false, ComputerStrength::Strong},
                          {true, ComputerStrength::Classic},
                          {true, ComputerStrength::Strong},
                          {true, ComputerStrength::Hunter}};
    std::string first;
    for (const Case& c : cases) {
        CraftedBoard b;
        Reserves(b);
        b.Put(1, {"A", "A", 1, 4, 9, 5}, 6, 4);
        b.Put(2, {"B", "B", 1, 3, 5, 6}, 6, 6);
        b.Put(3, {"C", "C", 2, 4, 8, 4}, 11, 5);
        b.Put(4, {"D", "D", 2, 3, 4, 4}, 12, 7);
        b.w.g.ComputerPlays = {false, true, c.computer};
        b.w.strong.sideStrength[1] = ComputerStrength::Strong;
        b.w.strong.sideStrength[2] = c.strength;
        const auto choice = ChooseStrongAction(b.w.g, StrongOptionsFor(b.w));
        ASSERT_TRUE(choice.has_value());
        const std::string seen = Describe(choice->action);
        if (first.empty()) {
            first = seen;
        }
        EXPECT_EQ(seen, first) << "computer " << c.computer;
    }
}

TEST(StrongDecision, MovesOnlyThePartOfASquareThatMayJoin) {
    // Three weak characters next to a prey that cannot get away, and a
    // strong one with a weak one a little behind: only one more may join
    // the three, and the strong one makes the kill sure.
    CraftedBoard b;
    Reserves(b);
    for (int entry = 1; entry <= 3; ++entry) {
        b.Put(entry, {"Weak", "W" + std::to_string(entry), 1, 1, 3, 5}, 8, 5);
    }
    b.Put(4, {"Strong", "S", 1, 3, 9, 6}, 6, 5);
    b.Put(5, {"Slight", "L", 1, 3, 0, 1}, 6, 5);
    b.Put(6, {"Prey", "P", 2, 0, 1, 4}, 9, 5);
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.from, (Square{6, 5}));
    EXPECT_EQ(a.path.back(), (Square{8, 5})) << Describe(a);
    EXPECT_EQ(a.selection, (std::vector<std::uint8_t>{4}));
    EXPECT_EQ(a.untick, (std::vector<int>{2}));
}

TEST(StrongDecision, LooksAgainAtThePassEveryAttackAndTheBestMovesOfEverySquare) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"Far", "F", 1, 6, 5, 5}, 2, 2);
    b.Put(2, {"Near", "N", 1, 6, 12, 5}, 8, 5);
    b.Put(3, {"Prey", "P", 2, 2, 3, 3}, 9, 5);
    b.Put(4, {"Other", "O", 2, 2, 3, 3}, 12, 8);
    StrongOptions o;
    o.explain = true;
    const auto choice = ChooseStrongAction(b.w.g, o);
    ASSERT_TRUE(choice.has_value());
    std::map<std::pair<int, int>, int> lookedAtFrom;
    for (const StrongConsidered& c : choice->considered) {
        if (c.action.kind != StrongActionKind::Move) {
            EXPECT_TRUE(c.lookedAt) << Describe(c.action);
        } else if (c.lookedAt) {
            ++lookedAtFrom[{c.action.from.x, c.action.from.y}];
        }
    }
    for (const auto& square : {std::pair{2, 2}, std::pair{8, 5}}) {
        EXPECT_GE(lookedAtFrom[square], o.repliesPerSquare)
            << square.first << ", " << square.second;
    }
}

// A group on a mountain can only be attacked by a move that runs into it,
// which asks the person at the screen first; told No once, it asks no more.
TEST(StrongDecision, RunsAMoveIntoAMountainUnlessThePersonSaidNo) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"Climber", "C", 1, 9, 14, 5}, 5, 5);
    b.Put(2, {"Peak", "P", 2, 3, 2, 2}, 7, 5);
    b.SetTerrain(7, 5, kMountain);
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::DirectAttack) << Describe(a);
    EXPECT_EQ(a.target, (Square{7, 5}));
    EXPECT_EQ(a.path.back(), a.target) << "the last click is the enemy's square";
    EXPECT_EQ(a.forecast.threshold, 5) << "14 against 2 and the mountain's 2";
    StrongOptions declined;
    declined.questions.directAttacks = false;
    const StrongAction quiet = Decide(b, declined);
    EXPECT_NE(quiet.kind, StrongActionKind::DirectAttack) << Describe(quiet);
}

TEST(StrongDecision, PrefersTheAttackButtonToTheSameAttackAskedAbout) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"Hammer", "H", 1, 3, 16, 5}, 8, 5);
    b.Put(2, {"Prey", "P", 2, 3, 4, 3}, 9, 5);
    const StrongAction a = Decide(b);
    EXPECT_TRUE(Attacks(a, {8, 5}, {9, 5})) << Describe(a);
}

// Two groups that can only tie or lose against each other: after a long
// deadlock the side with less on the board gives up its weakest character,
// and only that side.
TEST(StrongDecision, TheSideBehindBreaksALongDeadlock) {
    struct Case {
        const char* what;
        double desperation;
        std::uint8_t weakDefense;  // of our second character
        bool attacks;
    };
    const Case cases[] = {
        {"behind, long deadlocked", 1.0, 1, true},
        {"behind, not yet", 0.0, 1, false},
        {"ahead, long deadlocked", 3.0, 12, false},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        Reserves(b);
        b.Put(1, {"Wall", "W", 1, 3, 6, 9}, 8, 5);
        b.Put(2, {"Spare", "S", 1, 3, 1, c.weakDefense}, 8, 5);
        b.Put(3, {"Rock", "R", 2, 3, 6, 9}, 9, 5);
        b.Put(4, {"Rock", "Q", 2, 3, 3, 4}, 9, 5);
        StrongOptions o;
        o.desperation = c.desperation;
        o.questions.warnedAttacks = c.desperation > 0;
        const StrongAction a = Decide(b, o);
        EXPECT_EQ(AttacksSomehow(a, {9, 5}), c.attacks) << c.what << ": " << Describe(a);
        if (c.attacks) {
            EXPECT_EQ(a.forecast.verdict, AttackVerdict::Asks) << "7 against 13: the warning";
        }
    }
}

// Two characters that can never beat each other: after very long quiet
// the one behind attacks all the same, but only where nothing else can be
// killed either; while a kill is in sight it waits for it.
TEST(StrongDecision, TakesItsLastChanceWhenBehind) {
    struct Case {
        std::uint8_t ourDefense;
        std::uint8_t theirDefense;
        bool killInSight;  // a scout of ours and a weak one of theirs, far off
        bool attacks;
    };
    // The last character's loss outweighs what being desperate adds to an
    // attack, though not what its last chance does.
    const Case cases[] = {
        {5, 7, false, true},
        {9, 7, false, false},   // ahead: it waits
        {26, 30, true, false},  // behind, but the scout has a chance
        {26, 30, false, true},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.Put(1, {"Last", "L", 1, 3, 7, c.ourDefense}, 8, 5);
        b.Put(2, {"Last", "K", 2, 3, 7, c.theirDefense}, 9, 5);
        if (c.killInSight) {
            b.Put(3, {"Scout", "S", 1, 3, 6, 1}, 2, 2);
            b.Put(4, {"Weak", "W", 2, 0, 10, 1}, 2, 8);  // 6 against 1: won once in five
        }
        StrongOptions o;
        o.desperation = 3;
        o.questions.warnedAttacks = true;
        const StrongAction a = Decide(b, o);
        EXPECT_EQ(AttacksSomehow(a, {9, 5}), c.attacks)
            << "defense " << int{c.ourDefense} << " against " << int{c.theirDefense}
            << ", kill in sight " << c.killInSight << ": " << Describe(a);
    }
}

// Behind after a long quiet spell, against a pair on a forest that no
// four of ours can beat there. Without the friend far off, no four of ours
// can beat that pair anywhere, nor can they beat ours: a true lock, and it
// gives a character away to break it. With him, the pair would be beaten
// on open ground: a player who never comes out gains a character for
// nothing, however long the spell lasts.
TEST(StrongDecision, GivesCharactersAwayOnlyInATrueLock) {
    struct Case {
        bool friendFarOff;
        double desperation;
        bool attacks;
    };
    const Case cases[] = {
        {false, 1.0, true},
        {false, 3.0, true},
        {true, 1.0, false},
        {true, 3.0, false},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        Reserves(b);
        b.Put(1, {"Wall", "W", 1, 3, 6, 9}, 8, 5);
        b.Put(2, {"Spare", "S", 1, 3, 1, 1}, 8, 5);
        b.Put(3, {"Friend", "F", 1, 3, 10, 1}, c.friendFarOff ? 2 : 0, c.friendFarOff ? 2 : 0);
        b.Put(4, {"Rock", "R", 2, 3, 6, 9}, 9, 5);
        b.Put(5, {"Rock", "Q", 2, 3, 3, 4}, 9, 5);
        b.Put(6, {"Hoard", "HO", 2, 1, 0, 20}, 18, 1);  // they are ahead
        b.SetTerrain(9, 5, kForest);                    // 7, and 17 with the friend, against 15
        StrongOptions o;
        o.desperation = c.desperation;
        o.questions.warnedAttacks = true;
        const StrongAction a = Decide(b, o);
        EXPECT_EQ(AttacksSomehow(a, {9, 5}), c.attacks)
            << "friend far off " << c.friendFarOff << ", desperation " << c.desperation << ": "
            << Describe(a);
    }
}

// A lock as above, with the pair all we have. Where the defense of the
// pair is in the character a lost attack costs, what is left of it could
// then be beaten more often than not: a player who attacks what he can
// beat would take that opening and end the game. It gives no character
// away there.
TEST(StrongDecision, DoesNotStakeTheGameOnGivingACharacterAway) {
    struct Case {
        const char* what;
        std::uint8_t wallDefense, spareDefense;
        bool attacks;
    };
    const Case cases[] = {
        {"the wall holds alone", 9, 1, true},      // 12 against 9: never won
        {"the spare held the wall", 4, 6, false},  // 12 against 4: won on 1 to 3
    };
    for (const Case& c : cases) {
        for (const double desperation : {1.0, 3.0}) {
            CraftedBoard b;
            b.Put(1, {"Wall", "W", 1, 3, 6, c.wallDefense}, 8, 5);
            b.Put(2, {"Spare", "S", 1, 3, 1, c.spareDefense}, 8, 5);
            b.Put(3, {"Rock", "R", 2, 3, 9, 9}, 9, 5);
            b.Put(4, {"Rock", "Q", 2, 3, 3, 4}, 9, 5);
            b.Put(5, {"Hoard", "HO", 2, 1, 0, 20}, 18, 1);  // they are ahead
            b.SetTerrain(9, 5, kForest);  // 7 against 15; theirs 12 against our 10
            StrongOptions o;
            o.desperation = desperation;
            o.questions.warnedAttacks = true;
            const StrongAction a = Decide(b, o);
            EXPECT_EQ(AttacksSomehow(a, {9, 5}), c.attacks)
                << c.what << ", desperation " << desperation << ": " << Describe(a);
        }
    }
}

// The only group it can beat is fourteen moves off, beyond the usual
// horizon: after a long quiet spell it sets out for it.
TEST(StrongDecision, AfterALongQuietItSetsOutForATargetFarOff) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"Strider", "S", 1, 1, 20, 5}, 2, 5);
    b.Put(2, {"Far", "F", 2, 1, 1, 3}, 17, 5);
    StrongOptions o;
    o.boldness = 1;
    const StrongAction a = Decide(b, o);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.from, (Square{2, 5})) << Describe(a);
    EXPECT_EQ(EndsOn(a), (Square{3, 5})) << Describe(a);
}

// The other side's last group afloat, out of reach but by boat, and a boat
// beside our stack, which reaches far more sheltering woods than a decision
// weighs: the stack goes to the boat, from where it sails out to the attack.
TEST(StrongDecision, AStackThatReachesFarStillPicksUpTheBoatBesideIt) {
    constexpr int kLoneBoat = 19;
    constexpr int kTheirBoat = 20;
    CraftedBoard b;
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            b.SetTerrain(x, y, x <= 6 ? kOcean : kForest);
        }
    }
    b.SetTerrain(12, 4, kPlain);
    for (int entry = 1; entry <= 4; ++entry) {
        b.Put(entry, {"Crew", "C" + std::to_string(entry), 1, 4, 5, 5}, 12, 5);
    }
    b.Put(5, {"Castaway", "K", 2, 3, 3, 2}, 3, 5);
    b.Place(kTheirBoat, 3, 5);
    b.Place(kLoneBoat, 12, 4);
    ASSERT_TRUE(IsBoat(b.Unit(kLoneBoat)));
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(EndsOn(a), (Square{12, 4})) << Describe(a);
    EXPECT_EQ(a.selection.size(), 4u) << "the whole stack: " << Describe(a);
}

// The other side's group afloat can be beaten only by our pair on the shore
// and our stack beside it together, and a boatman's boat lies just off the
// shore. There is no room in the stack for the boatman too: the boat comes
// to the pair, which sails on with it and leaves the boatman ashore.
TEST(StrongDecision, TheBoatComesToThePairItShouldCarry) {
    constexpr int kBoatmansBoat = 19;
    CraftedBoard b;
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            b.SetTerrain(x, y, x >= 16 ? kPlain : kOcean);
        }
    }
    b.Put(1, {"Crew", "C1", 1, 3, 6, 5}, 16, 5);
    b.Put(2, {"Crew", "C2", 1, 3, 6, 5}, 16, 5);
    b.Put(3, {"Boatman", "B", 1, 3, 1, 3}, 15, 5);
    b.Place(kBoatmansBoat, 15, 5);
    b.Put(4, {"Stack", "S1", 1, 3, 4, 4}, 2, 4);
    b.Put(5, {"Stack", "S2", 1, 3, 4, 4}, 2, 4);
    b.Place(20, 2, 4);
    b.Put(6, {"Castaway", "K", 2, 3, 3, 11}, 2, 5);  // 20 against 11, but not 13 or 9
    b.Place(21, 2, 5);
    ASSERT_TRUE(IsBoat(b.Unit(kBoatmansBoat)));
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.from, (Square{15, 5})) << Describe(a);
    EXPECT_EQ(EndsOn(a), (Square{16, 5})) << Describe(a);
}

// Our crew ashore with the boat that our stack beside it needs to sail out
// to the other side's group afloat, and no room on the boat's square for
// both; a raider that nobody can beat reaches that square in one move. A
// boat left there for the stack is the raider's: it goes along with one of
// the crew, or someone stays with it.
TEST(StrongDecision, LeavesNoBoatWhereTheOtherSideTakesIt) {
    constexpr int kBoat = 19;
    constexpr Square kRaider{12, 6};
    constexpr int kRaiderMobility = 4;  // plain costs one a step
    CraftedBoard b;
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            b.SetTerrain(x, y, y >= 8 ? kOcean : kPlain);
        }
    }
    for (int entry = 1; entry <= 4; ++entry) {
        b.Put(entry, {"Stack", "S" + std::to_string(entry), 1, 3, 6, 5}, 16, 4);
    }
    b.Put(5, {"Crew", "C1", 1, 3, 2, 5}, 14, 4);
    b.Put(6, {"Crew", "C2", 1, 3, 2, 5}, 14, 4);
    b.Place(kBoat, 14, 4);
    b.Put(7, {"Raider", "R", 2, kRaiderMobility, 1, 30}, kRaider.x, kRaider.y);
    b.Put(8, {"Castaway", "K", 2, 3, 3, 11}, 15, 9);
    b.Place(20, 15, 9);
    b.Put(9, {"Reserve", "R2", 2, 1, 1, 30}, 1, 1);
    ASSERT_TRUE(IsBoat(b.Unit(kBoat)));
    const StrongAction a = Decide(b);
    const auto moves = [&](int entry) {
        return a.kind == StrongActionKind::Move &&
               std::find(a.selection.begin(), a.selection.end(), entry) != a.selection.end();
    };
    const Square boat = moves(kBoat) ? EndsOn(a) : Square{14, 4};
    const bool alone = !moves(kBoat) && moves(5) && moves(6);
    const int steps = std::abs(boat.x - kRaider.x) + std::abs(boat.y - kRaider.y);
    EXPECT_TRUE(!alone || steps > kRaiderMobility) << Describe(a);
}

// Four characters on an islet, a target across the water that only the
// four together beat, and a boat that must come for them. A full square
// has no room for the boatman: he lands the boat on the islet's free square
// beside the stack, though he reaches the stack's square sooner by water,
// steps off to make room, and the stack steps onto the boat. A boatman on
// the mainland first walks to a boat that lies alone on the shore. Each step
// is taken in turn from the position the one before leaves.
TEST(StrongDecision, AFullStackOnAnIsletIsFetchedByBoatStepByStep) {
    constexpr int kBoat = 19;
    struct Case {
        const char* step;
        Square boatman;
        Square boat;
        Square from;    // what moves
        Square to;      // where it ends
        bool withBoat;  // the boat goes along
    };
    const Case cases[] = {
        {"the boatman walks to the boat", {12, 6}, {10, 5}, {12, 6}, {10, 5}, false},
        {"the boat is landed beside the stack", {4, 5}, {4, 5}, {4, 5}, {2, 5}, true},
        {"the boatman steps off", {2, 5}, {2, 5}, {2, 5}, {2, 4}, false},
        {"the stack boards", {2, 4}, {2, 5}, {3, 5}, {2, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        CraftedBoard b;
        for (int x = 1; x <= kBoardColumns; ++x) {
            for (int y = 1; y <= kBoardRows; ++y) {
                b.SetTerrain(x, y, x >= 10 ? kPlain : kOcean);
            }
        }
        for (const Square s : {Square{3, 5}, Square{2, 5}, Square{2, 4}}) {
            b.SetTerrain(s.x, s.y, kPlain);  // the islet
        }
        for (int entry = 1; entry <= 4; ++entry) {
            b.Put(entry, {"Stack", "S" + std::to_string(entry), 1, 3, 5, 5}, 3, 5);
        }
        b.Put(5, {"Boatman", "B", 1, 4, 1, 3}, c.boatman.x, c.boatman.y);
        b.Put(6, {"Target", "T", 2, 1, 1, 11}, 14, 5);  // 20 against 11, not 4
        b.Put(7, {"Reserve", "R", 2, 1, 1, 30}, 18, 10);
        b.Place(kBoat, c.boat.x, c.boat.y);
        ASSERT_TRUE(IsBoat(b.Unit(kBoat)));
        const StrongAction a = Decide(b);
        ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
        EXPECT_EQ(a.from, c.from) << Describe(a);
        EXPECT_EQ(EndsOn(a), c.to) << Describe(a);
        const bool withBoat =
            std::find(a.selection.begin(), a.selection.end(), kBoat) != a.selection.end();
        EXPECT_EQ(withBoat, c.withBoat) << Describe(a);
    }
}

// A pair beside the other side's group on a mountain would beat it by a
// move that runs in, but has too little mobility for the step: it goes for
// the group on the plain that it can beat instead of waiting there.
TEST(StrongDecision, AStackTooSlowToRunUpAMountainGoesElsewhere) {
    CraftedBoard b;
    Reserves(b);
    b.SetTerrain(6, 5, kMountain);
    b.Put(1, {"Slow", "P1", 1, 1, 9, 5}, 5, 5);
    b.Put(2, {"Slow", "P2", 1, 2, 8, 5}, 5, 5);
    b.Put(3, {"Peak", "K1", 2, 1, 1, 3}, 6, 5);  // 17 against 8 by a move
    b.Put(4, {"Peak", "K2", 2, 1, 1, 3}, 6, 5);
    b.Put(5, {"Plain", "L", 2, 1, 1, 9}, 5, 9);  // 17 against 9
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_GE(EndsOn(a).y, 7) << "towards the plain: " << Describe(a);
}

// A stack that cannot move and can attack now at two chances in five,
// and a fourth character two moves off that would make the attack sure:
// while things happen it waits for the sure one, and so it does after a
// long quiet spell while the other side moves about; once the other side
// has left its pieces where they stand all that time, it stops waiting for
// a stack that may never gather and attacks with what it has.
TEST(StrongDecision, AfterALongQuietItAttacksWithWhatItHas) {
    struct Case {
        const char* what;
        double boldness;
        double stillness;
        bool attacks;
    };
    const Case cases[] = {
        {"things happen", 0.0, 0.0, false},
        {"long quiet, the other side moving about", 1.0, 0.0, false},
        {"long quiet, the other side standing still", 1.0, 1.0, true},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        Reserves(b);
        b.Put(1, {"Blade", "B1", 1, 0, 5, 5}, 8, 5);
        b.Put(2, {"Blade", "B2", 1, 0, 4, 5}, 8, 5);
        b.Put(3, {"Blade", "B3", 1, 0, 4, 5}, 8, 5);
        b.Put(4, {"Late", "L", 1, 1, 5, 5}, 8, 7);   // with him, 18 against 6: every face wins
        b.Put(5, {"Prey", "P", 2, 20, 1, 6}, 9, 5);  // 13 against 6: won two times in five
        StrongOptions o;
        o.boldness = c.boldness;
        o.stillness = c.stillness;
        const StrongAction a = Decide(b, o);
        EXPECT_EQ(AttacksSomehow(a, {9, 5}), c.attacks) << c.what << ": " << Describe(a);
    }
}

// A stack next to a square from which a stronger group can run into it
// with the mountain's bonus: it stands where no attack of theirs next turn
// can be won before that group comes.
TEST(StrongDecision, KeepsItsStackOutOfADirectAttackFromAMountain) {
    CraftedBoard b;
    Reserves(b);
    for (int entry = 1; entry <= 4; ++entry) {
        b.Put(entry, {"Stack", "S" + std::to_string(entry), 1, 3, 4, 3}, 9, 6);
    }
    b.Put(5, {"Host", "H1", 2, 4, 8, 6}, 9, 3);
    b.Put(6, {"Host", "H2", 2, 4, 8, 6}, 9, 3);
    b.SetTerrain(9, 5, kMountain);  // 16 and the mountain's 3 against 12: won two times in five
    const strong::Model m = strong::ModelOf(b.w.g);
    const strong::Position before = strong::PositionOf(b.w.g);
    const strong::Sq hosts = strong::SquareIndex(9, 3);
    const auto winnable = [&](const strong::Position& p) {
        for (const strong::Reply& r : strong::RepliesOf(m, p, strong::GroupsOf(m, p), 2)) {
            if (r.from == hosts || r.byMove) {
                if (r.threshold >= 2) {
                    return true;
                }
            }
        }
        return false;
    };
    ASSERT_TRUE(winnable(before)) << "where it stands, the hosts can run in from the mountain";
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.selection.size(), 4u) << "the stack stays together: " << Describe(a);
    const auto outcomes = strong::OutcomesOf(m, before, a);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(winnable(outcomes.front().position)) << Describe(a);
}

// Its two pairs, each beaten for sure by the host that can reach them both,
// and a straggler the host beats for sure too: gathered, the pairs are
// beaten once in five, and that only once the straggler is gone and they
// are all the side has left.
TEST(StrongDecision, GathersItsGroupsThoughTheyBecomeItsLastOne) {
    CraftedBoard b;
    b.Put(1, {"Pair", "P1", 1, 3, 5, 5}, 7, 6);
    b.Put(2, {"Pair", "P2", 1, 3, 5, 5}, 7, 6);
    b.Put(3, {"Pair", "Q1", 1, 3, 4, 4}, 7, 8);
    b.Put(4, {"Pair", "Q2", 1, 3, 4, 4}, 7, 8);
    b.Put(5, {"Straggler", "T", 1, 1, 1, 1}, 12, 5);
    b.Put(6, {"Host", "H1", 2, 4, 6, 5}, 9, 2);
    b.Put(7, {"Host", "H2", 2, 3, 6, 5}, 9, 2);
    b.Put(8, {"Host", "H3", 2, 3, 6, 4}, 9, 2);
    b.Put(9, {"Host", "H4", 2, 3, 5, 4}, 9, 2);  // 23 against 18 together, 10 or 8 apart
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    const Square other = a.from == Square{7, 6} ? Square{7, 8} : Square{7, 6};
    EXPECT_EQ(a.path.back(), other) << Describe(a);
    EXPECT_EQ(a.selection.size(), 2u) << Describe(a);
}

// Its last three characters on a wooded islet, within reach of a host in a
// boat that beats them two times in five together and for sure apart: they
// stay together rather than split, which spares them only the one answer
// that would end the game at once and leaves each part to be beaten apart.
TEST(StrongDecision, KeepsItsLastGroupTogether) {
    CraftedBoard b;
    for (int x = 12; x <= kBoardColumns; ++x) {
        for (int y = 2; y <= 8; ++y) {
            b.SetTerrain(x, y, kOcean);
        }
    }
    for (const Square s : {Square{17, 5}, Square{18, 5}, Square{18, 4}}) {
        b.SetTerrain(s.x, s.y, kForest);
    }
    for (int entry = 1; entry <= 3; ++entry) {
        b.Put(entry, {"Last", "L" + std::to_string(entry), 1, 3, 5, 5}, 18, 5);
    }
    for (int entry = 4; entry <= 7; ++entry) {
        b.Put(entry, {"Host", "H" + std::to_string(entry), 2, 3, 6, 5}, 14, 6);  // 24 against 17
    }
    b.Put(8, {"Reserve", "R", 2, 1, 1, 30}, 1, 10);
    b.Put(9, {"Boat", "BT", 0, 0, 0, 0}, 14, 6);
    const StrongAction a = Decide(b);
    const bool together = a.kind != StrongActionKind::Move || a.selection.size() == 3;
    EXPECT_TRUE(together) << Describe(a) << " with " << a.selection.size();
}

// The other side's last character holds a wood that our stack, two moves
// away, beats only once in five, and a lost attack costs more than his
// life is worth. But a won one ends the game, and the stack, far ahead,
// can afford the loss: it sets out for him.
TEST(StrongDecision, SetsOutForTheOtherSidesLastGroup) {
    CraftedBoard b;
    for (int entry = 1; entry <= 4; ++entry) {
        b.Put(entry, {"Stack", "S" + std::to_string(entry), 1, 2, 4, 4}, 1, 5);
    }
    b.Put(5, {"Holder", "H", 2, 1, 1, 10}, 17, 5);
    b.SetTerrain(17, 5, kForest);  // 16 against 12: won on the 1 alone
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.selection.size(), 4u) << Describe(a);
    EXPECT_GT(EndsOn(a).x, 1) << Describe(a);
}

// A stack of theirs, two moves off, beats either of our characters and
// any pair of them in the open, but not the pair in the wood. The lone one
// cannot reach the wood with one move: it takes the first of the two that
// bring it there rather than wait where it stands.
TEST(StrongDecision, SetsOutToJoinAFriendWhereTheTwoHold) {
    CraftedBoard b;
    Reserves(b);
    b.Put(1, {"Walker", "W", 1, 3, 1, 8}, 3, 5);
    b.Put(2, {"Friend", "F", 1, 3, 1, 8}, 8, 5);
    b.SetTerrain(8, 5, kForest);  // 20 against 16 in the open, against 18 in the wood
    for (int entry = 3; entry <= 6; ++entry) {
        b.Put(entry, {"Host", "H" + std::to_string(entry), 2, 2, 5, 5}, 18, 5);
    }
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.from, (Square{3, 5})) << Describe(a);
    EXPECT_EQ(EndsOn(a), (Square{6, 5})) << Describe(a);
}

// Scenario 12 after each side's first move. Three of the four on the
// forest could set out for a stack of four with a friend next turn, but
// the fourth, left there alone, is within one move of a group of theirs
// that can beat him: the four go on together.
TEST(StrongDecision, DoesNotLeaveAFriendBehindToTheOtherSideForAJoinToCome) {
    CraftedBoard b(12, 1, false);
    struct On {
        int x, y;
        std::vector<int> entries;  // of the roster: characters, then boats
    };
    const On placed[] = {
        {13, 5, {2, 6, 8, 9, 24}},  // B, O, W and L with a boat
        {12, 8, {1, 19}},
        {11, 6, {3}},
        {4, 5, {4, 23}},
        {6, 5, {5}},
        {2, 2, {7}},
        {8, 1, {14, 16, 17, 20}},  // theirs
        {9, 1, {10, 11, 18, 21}},
        {5, 5, {12, 13, 15, 22}},
    };
    for (const On& on : placed) {
        for (int entry : on.entries) {
            b.Place(entry, on.x, on.y);
        }
    }
    b.Redraw();
    const StrongAction a = Decide(b);
    const bool leavesOne = a.kind == StrongActionKind::Move && a.from == (Square{13, 5}) &&
                           std::count_if(a.selection.begin(), a.selection.end(),
                                         [&](auto u) { return b.Unit(u).IsCharacter(); }) < 4;
    EXPECT_FALSE(leavesOne) << Describe(a);
}

// Scenario 1 after five turns. Three of the four on the two boats at
// (6,1) could sail for the shore and leave the fourth alone on the water
// without a boat: he could never move again, and the other side's groups
// with boats can come next to him. A side attacks once a turn, but one who
// cannot get out of the way is taken in turn all the same: the four go on
// together.
TEST(StrongDecision, DoesNotLeaveAFriendBehindForTheOtherSidesNextTarget) {
    CraftedBoard b(1, 1, false);
    struct On {
        int x, y;
        std::vector<int> entries;  // of the roster: characters, then boats
    };
    const On placed[] = {
        {6, 1, {11, 12, 13, 14, 21, 22}},  // TL, C, LW and S with two boats
        {15, 3, {15}},
        {14, 4, {16, 17, 18, 19}},
        {5, 6, {20}},
        {10, 1, {9, 10, 23}},  // theirs
        {14, 7, {7, 8, 24}},
        {15, 7, {2, 3, 4}},
        {16, 7, {1, 5, 6}},
    };
    for (const On& on : placed) {
        for (int entry : on.entries) {
            b.Place(entry, on.x, on.y);
        }
    }
    b.Redraw();
    const StrongAction a = Decide(b);
    const bool leavesOne = a.kind == StrongActionKind::Move && a.from == (Square{6, 1}) &&
                           std::count_if(a.selection.begin(), a.selection.end(),
                                         [&](auto u) { return b.Unit(u).IsCharacter(); }) < 4;
    EXPECT_FALSE(leavesOne) << Describe(a);
}

// A character too slow to take a step in the wood he stands in, and a
// friend in the open: neither beats the other side's group alone, the two
// together do. After a long quiet the friend goes to fetch him rather than
// wait: once he has joined him, the two walk at their mobility together.
TEST(StrongDecision, AfterALongQuietItFetchesAFriendTooSlowToMove) {
    CraftedBoard b;
    Reserves(b);
    for (int x = 3; x <= 5; ++x) {
        for (int y = 4; y <= 6; ++y) {
            b.SetTerrain(x, y, kForest);
        }
    }
    b.Put(1, {"Slow", "S", 1, 1, 6, 6}, 4, 5);
    b.Put(2, {"Friend", "F", 1, 3, 5, 6}, 10, 5);
    b.Put(3, {"Other", "O", 2, 3, 3, 3}, 16, 5);  // 11 against 3, but not 5
    StrongOptions o;
    o.boldness = 1;
    const StrongAction a = Decide(b, o);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.from, (Square{10, 5})) << Describe(a);
    EXPECT_LE(EndsOn(a).x, 7) << Describe(a);
}

// Our group afloat in a stream, the other side's stack on one bank, fast
// enough to climb the mountain there and attack us from it. Our group goes
// ashore on the far bank, out of its reach, with its boat: left alone on the
// water, nobody could ever step onto the boat again.
TEST(StrongDecision, TakesItsBoatAshoreRatherThanLoseItOnTheWater) {
    constexpr int kBoat = 19;
    CraftedBoard b;
    Reserves(b);
    for (int y = 1; y <= kBoardRows; ++y) {
        b.SetTerrain(10, y, kStream);
    }
    b.SetTerrain(11, 5, kMountain);
    b.Put(1, {"Crew", "C", 1, 5, 5, 5}, 10, 5);
    b.Place(kBoat, 10, 5);
    ASSERT_TRUE(IsBoat(b.Unit(kBoat)));
    b.Put(2, {"Host", "H", 2, 5, 15, 6}, 16, 5);  // climbs; the crew beats nothing
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(EndsOn(a), (Square{9, 5})) << Describe(a);
    EXPECT_NE(std::find(a.selection.begin(), a.selection.end(), static_cast<std::uint8_t>(kBoat)),
              a.selection.end())
        << Describe(a);
}

// A scenario's board in the opening. Their stack with its boats beats any
// three of ours (25 against 19) and picks off a single a turn; only our best
// four beat it, and that at poor odds (26 against 21). Those four together
// (defense 25) hold against it wherever they stand. Our trio could go for
// their pair on the stream instead and leave the fourth alone in the
// fortress, but a group that can never be beaten can never be picked off:
// the trio joins the fourth first.
TEST(StrongDecision, GathersTheGroupTheOtherSideCanNeverBeatFirst) {
    CraftedBoard b(4, 1, false);
    const Square trio{6, 8};
    const Square fourth{2, 9};
    for (const int entry : {10, 17, 18}) {
        b.Place(entry, trio.x, trio.y);
    }
    b.Place(16, fourth.x, fourth.y);
    b.Place(15, 7, 7);
    const struct {
        int entry;
        Square at;
    } others[] = {{12, {7, 3}},  {22, {7, 3}},  {14, {9, 4}}, {23, {9, 4}}, {13, {9, 5}},
                  {24, {9, 5}},  {1, {14, 2}},  {2, {14, 2}}, {8, {14, 2}}, {9, {14, 2}},
                  {19, {14, 2}}, {20, {14, 2}}, {3, {14, 8}}, {4, {14, 8}}, {21, {14, 8}},
                  {5, {9, 7}},   {6, {18, 8}},  {7, {18, 8}}};
    for (const auto& o : others) {
        b.Place(o.entry, o.at.x, o.at.y);
    }
    b.Redraw();
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    const bool trioJoins = a.from == trio && a.selection.size() >= 3 && EndsOn(a) == fourth;
    const bool fourthJoins = a.from == fourth && EndsOn(a) == trio;
    EXPECT_TRUE(trioJoins || fourthJoins) << Describe(a);
}

// A ridge of mountains between our stack and the only group it can beat,
// with a pass at its end. A step into a mountain costs more than the
// stack's mobility, so it can never cross the ridge: it sets out for the
// pass, not for the foot of the ridge.
TEST(StrongDecision, AStackTooSlowToClimbGoesRoundTheRidge) {
    CraftedBoard b;
    Reserves(b);
    for (int y = 2; y <= kBoardRows; ++y) {
        b.SetTerrain(8, y, kMountain);
    }
    b.Put(1, {"Stack", "S", 1, 3, 14, 8}, 5, 5);
    b.Put(2, {"Other", "O", 2, 3, 1, 4}, 12, 5);
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_LT(EndsOn(a).y, 5) << Describe(a);
}

// A full stack at the end of a causeway, its only way out through the
// square of its own straggler: a move that enters a friend's square ends
// there, and the five would be too many. Only the whole stack beats the
// pair at the far end, so the straggler, too slow to clear the causeway,
// steps into the bay beside it and lets the stack out.
TEST(StrongDecision, AStragglerStepsAsideForTheStackBehindIt) {
    CraftedBoard b;
    Reserves(b);
    for (int x = 1; x <= 7; ++x) {
        b.SetTerrain(x, 4, kOcean);
        b.SetTerrain(x, 6, kOcean);
    }
    b.SetTerrain(2, 4, kPlain);  // the bay
    for (int entry = 1; entry <= 4; ++entry) {
        b.Put(entry, {"Stack", "S" + std::to_string(entry), 1, 2, 6, 5}, 1, 5);
    }
    b.Put(5, {"Straggler", "T", 1, 1, 1, 3}, 2, 5);
    b.Put(6, {"Holder", "H1", 2, 1, 2, 8}, 13, 5);
    b.Put(7, {"Holder", "H2", 2, 1, 2, 8}, 13, 5);  // 24 against 16; 19 cannot win
    const StrongAction a = Decide(b);
    ASSERT_EQ(a.kind, StrongActionKind::Move) << Describe(a);
    EXPECT_EQ(a.from, (Square{2, 5})) << Describe(a);
    EXPECT_EQ(EndsOn(a), (Square{2, 4})) << Describe(a);
}

// A person who lets every attack go ahead.
class SaysYes : public test::FakeDialogs {
  public:
    Answer ShowMessage(const MessageRequest& request) override {
        messages.push_back(request);
        return request.buttons == Buttons::YesNo ? Answer::Yes : Answer::OK;
    }
};

// Against a person who never moves: the strong side plays its turns by the
// timer, the person passes each of theirs with the empty move and lets the
// strong side's attacks go ahead.
class AgainstAPersonWhoWaits : public ::testing::Test {
  protected:
    void SetUp() override {
        b.w.ports.dialogs = yes;
        b.w.g.ComputerPlays = {false, true, false};
        ASSERT_EQ(b.Press("mnuStrengthStrong"), InputResult::Done);
    }

    // The turns of the strong side until the game ends, at most `turns`.
    int Play(int turns) {
        b.Redraw();
        b.w.v.tmrAI.enabled = true;
        int played = 0;
        for (int ticks = 0; ticks < turns * 80 && !b.w.ended; ++ticks) {
            if (b.w.g.CurrentSide == 2) {
                Pass();
                continue;
            }
            const std::uint8_t side = b.w.g.CurrentSide;
            TimerTick(b.w);
            if (b.w.g.CurrentSide != side && ++played >= turns) {
                break;
            }
        }
        return played;
    }

    void Pass() {
        const auto from = FirstStartSquare(b.w.g);
        ASSERT_TRUE(from.has_value());
        b.Press("cmdMove");
        b.Click(from->x, from->y);
        b.Press("cmdDoneSel");
        b.Press("cmdMove");
        ASSERT_EQ(b.w.g.CurrentSide, 1);
    }

    SaysYes yes;
    CraftedBoard b;
};

// Four characters scattered about gather and hunt down the last two weak
// groups of the other side.
TEST_F(AgainstAPersonWhoWaits, AWonPositionIsConverted) {
    b.Put(1, {"Hound", "H1", 1, 3, 5, 5}, 2, 2);
    b.Put(2, {"Hound", "H2", 1, 3, 5, 5}, 3, 8);
    b.Put(3, {"Hound", "H3", 1, 3, 5, 5}, 5, 5);
    b.Put(4, {"Hound", "H4", 1, 3, 5, 5}, 2, 9);
    b.Put(5, {"Hare", "A", 2, 3, 2, 2}, 16, 3);
    b.Put(6, {"Hare", "B", 2, 3, 2, 2}, 15, 8);
    for (int y = 3; y <= 8; ++y) {
        b.SetTerrain(10, y, kForest);
    }
    b.QueueFaces({1, 1, 1, 1, 1, 1, 1, 1});
    Play(40);
    EXPECT_TRUE(b.w.ended) << "the game was won";
    EXPECT_EQ(b.Unit(5).X, 0);
    EXPECT_EQ(b.Unit(6).X, 0);
}

// The last enemy group waits on an island; the strong side takes its boat
// across and attacks it there.
TEST_F(AgainstAPersonWhoWaits, AnIslandIsReachedByBoat) {
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            b.SetTerrain(x, y, kOcean);
        }
    }
    for (int x = 1; x <= 4; ++x) {
        for (int y = 3; y <= 7; ++y) {
            b.SetTerrain(x, y, kPlain);  // the mainland
        }
    }
    for (int x = 13; x <= 15; ++x) {
        b.SetTerrain(x, 5, kPlain);  // the island
    }
    b.Put(1, {"Sailor", "S1", 1, 3, 8, 5}, 2, 5);
    b.Put(2, {"Sailor", "S2", 1, 3, 8, 5}, 2, 5);
    b.Place(19, 3, 5);  // the boat, at the shore
    b.Put(3, {"Castaway", "C", 2, 2, 2, 2}, 14, 5);
    b.QueueFaces({1, 1, 1, 1});
    Play(20);
    EXPECT_TRUE(b.w.ended) << "the castaway was reached";
    EXPECT_EQ(b.Unit(3).X, 0);
}

}  // namespace
}  // namespace qm
