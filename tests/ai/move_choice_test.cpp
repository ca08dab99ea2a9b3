/*
 * Checks how the computer's move is picked: squares are tallied and scored, then ranked, and the
 * planner looks for an attack before it falls back on a regroup. The planning tests place a few
 * pieces with the position builder, ask for a plan and compare it, as text, with the expected
 * move. The order in which pieces are placed is part of a test, because equal scores and boats are
 * treated by what is met first. At the end the path search is set against a plain listing of the
 * paths on random boards.
 */
#include "ai/move_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ai/occupancy.h"
#include "position_builder.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

using Path = std::vector<std::uint8_t>;

// The path comes by value and is moved into the result, so its length has to be read before the
// move; afterwards the parameter is no longer good for it.
ComputerMove Move(int x, int y, Path path, bool attack) {
    ComputerMove m;
    m.FromX = static_cast<std::uint8_t>(x);
    m.FromY = static_cast<std::uint8_t>(y);
    m.PathLength = static_cast<std::uint8_t>(path.size());
    m.Path = std::move(path);
    m.Attack = attack;
    return m;
}

// Turns a plan into one line of text, so that a failed comparison prints both moves in full. A
// pass reads "no move", which keeps it apart from a move with an empty path.
std::string Describe(const std::optional<ComputerMove>& m) {
    if (!m) {
        return "no move";
    }
    std::string s = (m->Attack ? "attack from (" : "regroup from (") + std::to_string(m->FromX) +
                    ", " + std::to_string(m->FromY) + ") path";
    for (std::uint8_t d : m->Path) {
        s += " " + std::to_string(d);
    }
    return s;
}

// Compares source, path and kind of move in one check. It expands to EXPECT_EQ, so a test can
// stream its own message after it; the commas of a Move(...) argument are shielded by its
// parentheses.
#define EXPECT_PLAN(g, expected) EXPECT_EQ(Describe(PlanComputerMove(g)), Describe(expected))

// The counts are stored in single bytes, so 255 is the largest sum a case can ask for. The
// square's position is left at its default; At fills it in.
SquareTally Tally(int m, int a, int d, int units, int inanimate) {
    SquareTally t;
    t.MobilitySum = static_cast<std::uint8_t>(m);
    t.AttackSum = static_cast<std::uint8_t>(a);
    t.DefenseSum = static_cast<std::uint8_t>(d);
    t.UnitCount = static_cast<std::uint8_t>(units);
    t.InanimateCount = static_cast<std::uint8_t>(inanimate);
    return t;
}

TEST(SquareScore, ExactInQuartersWithHalvesToEven) {
    struct Case {
        SquareTally t;
        int score;
    };
    const Case cases[] = {
        {Tally(3, 4, 2, 1, 0), 12},                                       // 12.25
        {Tally(0, 0, 0, 0, 1), 0},                                        // 0.5
        {Tally(2, 0, 0, 0, 1), 2},                                        // 2.5
        {Tally(3, 0, 0, 0, 1), 4},                                        // 3.5
        {Tally(0, 0, 0, 1, 0), 1},                                        // 0.75
        {Tally(0, 0, 1, 0, 0), 1},                                        // 1.25
        {Tally(0, 1, 0, 0, 0), 2},                                        // 1.5
        {Tally(1, 1, 0, 0, 0), 2},                                        // 2.5
        {Tally(1, 0, 1, 1, 0), 3},                                        // 3
        {Tally(0, 0, 0, 0, 0), 0},  {Tally(255, 255, 255, 24, 24), 986},  // 986.25
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SquareScore(c.t), c.score)
            << "M " << int{c.t.MobilitySum} << " A " << int{c.t.AttackSum} << " D "
            << int{c.t.DefenseSum} << " U " << int{c.t.UnitCount} << " I "
            << int{c.t.InanimateCount};
    }
}

SquareTally At(int x, int y, SquareTally t) {
    t.X = static_cast<std::uint8_t>(x);
    t.Y = static_cast<std::uint8_t>(y);
    return t;
}

// The two units on (10, 5) and the boat behind them share one entry: mobility 3 + 1, attack 4 + 1,
// defense 2 + 1. That scores 4 + 7.5 + 3.75 + 1.5 + 0.5 = 17.25, kept as 17.
TEST(RankSquares, TalliesInFirstMetOrderThenRanks) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(2, 10, 5, 3, 4, 2);
    b.Unit(1, 3, 3, 3, 3, 3);
    b.Unit(2, 12, 5, 2, 2, 2);
    b.Unit(2, 10, 5, 1, 1, 1);
    // With 9, 9, 9 this unit would stand out in the tally of (3, 3) or open an enemy entry there
    // if the zero column were overlooked.
    const int killed = b.Unit(2, 3, 3, 9, 9, 9);
    g.Units.at(killed).X = 0;  // keeps its Y: still nowhere
    b.Boat(10, 5);             // behind enemy units: counts for them and opens an own entry
    b.Boat(12, 6);             // alone
    b.Boat(3, 3);

    const RankedSquares r = RankSquares(g);
    const std::vector<SquareTally> enemy(r.EnemySquares.Squares().begin(),
                                         r.EnemySquares.Squares().end());
    const std::vector<SquareTally> own(r.OwnSquares.Squares().begin(),
                                       r.OwnSquares.Squares().end());
    EXPECT_EQ(enemy, (std::vector<SquareTally>{At(10, 5, Tally(4, 5, 3, 2, 1)),
                                               At(12, 5, Tally(2, 2, 2, 1, 0))}));
    EXPECT_EQ(
        std::vector<std::int16_t>(r.EnemySquares.Scores().begin(), r.EnemySquares.Scores().end()),
        (std::vector<std::int16_t>{17, 8}));
    // First met: (3, 3) 12, (10, 5) 0, (12, 6) 0; the two equal scores swap.
    EXPECT_EQ(own, (std::vector<SquareTally>{At(3, 3, Tally(3, 3, 3, 1, 1)),
                                             At(12, 6, Tally(0, 0, 0, 0, 1)),
                                             At(10, 5, Tally(0, 0, 0, 0, 1))}));
}

// The roster is walked by entry number, and a boat is added to an enemy square just when that
// square already has an entry. Here the boat is entry 2 and the enemy entry 3, so the enemy's
// tally keeps an inanimate count of 0.
TEST(RankSquares, ABoatBeforeAnyEnemyUnitOnItsSquareIsNotCounted) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.UnitAt(1, 1, 3, 3, 3, 3, 3);
    b.UnitAt(3, 2, 8, 8, 1, 1, 1);
    b.UnitAt(2, 0, 8, 8, 0, 0, 0);  // a boat with a lower number than the enemy
    const RankedSquares r = RankSquares(g);
    ASSERT_EQ(r.EnemySquares.count, 1);
    EXPECT_EQ(r.EnemySquares.Squares()[0], At(8, 8, Tally(1, 1, 1, 1, 0)));
}

struct ThresholdCase {
    int enemyDefense;
    std::uint8_t enemyTerrain;
    int ownMobility;
    bool attacks;
};

// The attacker has an attack of 10. On plain ground a defense of 2 leaves 8 and is attacked, 3
// leaves 7 and is not. The other rows fit a terrain bonus of 2 for forest and mountain and 1 for
// sand: 10 - 1 - 1 = 8 on sand still attacks, 10 - 2 - 1 = 7 does not.
TEST(PlanComputerMove, AttacksOnlyWithAMarginOfEight) {
    const ThresholdCase cases[] = {
        {2, kPlain, 1, true},    {3, kPlain, 1, false},    {0, kForest, 2, true},
        {0, kForest, 1, false},  // the forest costs 2 to enter
        {1, kForest, 2, false},  {1, kSand, 3, true},      {2, kSand, 3, false},
        {0, kMountain, 5, true}, {1, kMountain, 5, false},
    };
    for (const ThresholdCase& c : cases) {
        GameState g;
        test::PositionBuilder b(g, 2);
        b.Unit(2, 5, 5, c.ownMobility, 10, 1);
        b.Unit(1, 6, 5, 1, 1, c.enemyDefense);
        b.Terrain(6, 5, c.enemyTerrain);
        // With a single square of its own the side has nowhere to regroup to, so a refused attack
        // leaves no move at all.
        const auto expected = c.attacks ? std::optional(Move(5, 5, {kEast}, true)) : std::nullopt;
        EXPECT_PLAN(g, expected) << "defense " << c.enemyDefense << " terrain "
                                 << int{c.enemyTerrain} << " mobility " << c.ownMobility;
    }
}

// The enemy is one step east and one south, so there are just two shortest paths. Blocking the
// south square alone changes nothing, because the path that starts east is tried first and passes.
TEST(PlanComputerMove, TriesTheHorizontalFirstPathBeforeTheOther) {
    struct Case {
        bool blockEast, blockSouth;
        std::optional<ComputerMove> expected;
    };
    const Case cases[] = {
        {false, false, Move(5, 5, {kEast, kSouth}, true)},
        {true, false, Move(5, 5, {kSouth, kEast}, true)},
        {false, true, Move(5, 5, {kEast, kSouth}, true)},
        // Both blocked by boats: the boats' squares are ours to regroup on,
        // and of the two equal scores the later one met ranks first.
        {true, true, Move(5, 5, {kSouth}, false)},
    };
    for (const Case& c : cases) {
        GameState g;
        test::PositionBuilder b(g, 1);
        b.Unit(1, 5, 5, 5, 20, 1);
        b.Unit(2, 6, 6, 1, 1, 1);
        if (c.blockEast) {
            b.Boat(6, 5);
        }
        if (c.blockSouth) {
            b.Boat(5, 6);
        }
        EXPECT_PLAN(g, c.expected) << "east " << c.blockEast << " south " << c.blockSouth;
    }
}

// The target lies two squares east in the same row, so no second shortest path can lead round the
// blocker.
TEST(PlanComputerMove, AnyPieceOnTheWayBlocksThePath) {
    struct Case {
        const char* blocker;
        std::uint8_t side;
    };
    const Case cases[] = {{"boat", 0}, {"own unit", 1}, {"enemy unit", 2}};
    for (const Case& c : cases) {
        GameState g;
        test::PositionBuilder b(g, 1);
        b.Unit(1, 3, 3, 5, 20, 1);
        b.Unit(2, 6, 3, 1, 1, 40);  // too strong to attack: the blocker must not be the target
        b.Unit(2, 5, 3, 1, 1, 1);   // the target, behind the blocker on the only path
        // The blocker has mobility 0, so it cannot move itself, and as an enemy its defense of 40
        // is out of reach for an attack of 20.
        b.Unit(c.side, 4, 3, 0, c.side == 0 ? 0 : 1, c.side == 0 ? 0 : 40);
        if (c.side == 0) {
            // Entry 4 is the blocker, the fourth piece placed.
            g.Units.at(4).Name = "Boat";
        }
        const auto plan = PlanComputerMove(g);
        // Only an attack is ruled out. A blocking boat or own unit may still be the goal of a
        // regroup, which this test leaves open.
        EXPECT_FALSE(plan && plan->Attack) << c.blocker << ": " << Describe(plan);
    }
}

// The stream lies between the two units on the only shortest path. What counts is a piece on the
// square the move starts from; a boat and a cart serve equally.
TEST(PlanComputerMove, WaterNeedsABoatOrCartOnTheSourceSquare) {
    struct Case {
        const char* source;
        bool withPiece, isCart;
        std::optional<ComputerMove> expected;
    };
    const Case cases[] = {
        {"alone", false, false, std::nullopt},
        {"with a boat", true, false, Move(5, 5, {kEast, kEast}, true)},
        {"with a cart", true, true, Move(5, 5, {kEast, kEast}, true)},
    };
    for (const Case& c : cases) {
        GameState g;
        test::PositionBuilder b(g, 1);
        b.Unit(1, 5, 5, 5, 20, 1);
        b.Unit(2, 7, 5, 1, 1, 0);
        b.Terrain(6, 5, kStream);
        if (c.withPiece) {
            c.isCart ? b.Cart(5, 5) : b.Boat(5, 5);
        }
        EXPECT_PLAN(g, c.expected) << c.source;
    }
}

// The need for a boat holds for the last step too, although the target's square is exempt from the
// rule about occupied squares.
TEST(PlanComputerMove, AnEnemyOnWaterIsOutOfReachWithoutABoat) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(1, 5, 5, 5, 20, 1);
    b.Unit(2, 6, 5, 1, 1, 0);
    b.Terrain(6, 5, kOcean);
    EXPECT_PLAN(g, std::nullopt);
    // The same position is planned again with a boat under the attacker, so the boat alone
    // accounts for the change.
    b.Boat(5, 5);
    EXPECT_PLAN(g, Move(5, 5, {kEast}, true));
}

// The target's own square is paid for as well: without the last 2 a mobility of 6 would do. The
// limit itself passes, so 7 succeeds.
TEST(PlanComputerMove, TheExactCostOfThePathIsEnough) {
    // Forest 2, Sand 3, Swamp 2: seven units to reach the enemy.
    for (const int mobility : {7, 6, 8}) {
        GameState g;
        test::PositionBuilder b(g, 1);
        b.Unit(1, 2, 2, mobility, 20, 1);
        b.Unit(2, 2, 5, 1, 1, 0);
        b.Terrain(2, 3, kForest);
        b.Terrain(2, 4, kSand);
        b.Terrain(2, 5, kSwamp);
        const auto expected = mobility >= 7
                                  ? std::optional(Move(2, 2, {kSouth, kSouth, kSouth}, true))
                                  : std::nullopt;
        EXPECT_PLAN(g, expected) << "mobility " << mobility;
    }
}

// Both squares are counted together: 2 + 2 may join, 3 + 2 may not. A unit of 3, 3, 3 scores 12
// and one of 1, 1, 1 scores 4.5, so with 1 + 3 the three weak units come to 13.5, rounded to 14,
// and move west.
TEST(PlanComputerMove, JoinsSquaresOfAtMostFourUnits) {
    struct Case {
        int first, second;  // units on (3, 3) and on (5, 3)
        std::optional<ComputerMove> expected;
    };
    // The square with the higher score moves.
    const Case cases[] = {
        {3, 2, std::nullopt},
        {2, 2, Move(3, 3, {kEast, kEast}, false)},
        {1, 3, Move(5, 3, {kWest, kWest}, false)},
        {4, 1, std::nullopt},
        {2, 3, std::nullopt},
        {1, 1, Move(3, 3, {kEast, kEast}, false)},
    };
    for (const Case& c : cases) {
        GameState g;
        test::PositionBuilder b(g, 1);
        for (int k = 0; k < c.first; ++k) {
            b.Unit(1, 3, 3, 3, 3, 3);
        }
        for (int k = 0; k < c.second; ++k) {
            b.Unit(1, 5, 3, 1, 1, 1);
        }
        // Far off and with a defense of 50, this enemy offers no attack that could hide the
        // regroup.
        b.Unit(2, 18, 10, 1, 1, 50);
        EXPECT_PLAN(g, c.expected) << c.first << " + " << c.second;
    }
}

// A boat alone opens an own square, so a unit can move onto it, but the square has no unit that
// could carry out a move. With mobility 1 the unit falls one step short of it.
TEST(PlanComputerMove, ASquareOfOnlyABoatIsADestinationNeverASource) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(1, 3, 3, 1, 1, 1);  // reaches one square only
    b.Unit(2, 18, 10, 1, 1, 50);
    b.Boat(3, 5);
    EXPECT_PLAN(g, std::nullopt);
    g.Units.at(1).Mobility = 2;
    EXPECT_PLAN(g, Move(3, 3, {kSouth, kSouth}, false));
}

// An attack of 1 against a defense of 1 is far below the margin, and the boat puts the enemy's
// square on the list of own squares. The regroup there is within reach, so it has to be refused
// because an enemy stands on it.
TEST(PlanComputerMove, NeverRegroupsOntoASquareTheEnemyHolds) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(1, 3, 3, 3, 1, 1);
    b.Unit(2, 4, 3, 1, 1, 1);
    b.Boat(4, 3);  // makes (4, 3) one of our squares too
    EXPECT_PLAN(g, std::nullopt);
}

// The enemy on (8, 4) scores 11.75, rounded to 12, against 4 for the one on (6, 5). Of the
// attackers the one on (9, 5) scores 27 and the other 24. The higher enemy is taken first, and for
// it the higher attacker.
TEST(PlanComputerMove, TriesEnemiesAndOwnSquaresInRankOrder) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(1, 5, 5, 4, 12, 1);  // weaker attacker
    b.Unit(1, 9, 5, 4, 14, 1);  // stronger attacker
    b.Unit(2, 6, 5, 1, 1, 1);   // next to the weaker one
    b.Unit(2, 8, 4, 1, 5, 2);   // scores higher, reachable by both
    EXPECT_PLAN(g, Move(9, 5, {kWest, kNorth}, true));
    // Without the enemy on (8, 4) the stronger attacker still goes first and walks three squares,
    // though the weaker one stands next to the target. Rank decides, not distance.
    g.Units.at(4).X = 0;
    EXPECT_PLAN(g, Move(9, 5, {kWest, kWest, kWest}, true));
}

// Columns grow eastwards and rows southwards. Where both kinds of step are needed, the horizontal
// ones come first; a target in the same column gives vertical steps alone.
TEST(PlanComputerMove, DirectionsFollowTheDestination) {
    struct Case {
        int tx, ty;
        Path path;
    };
    const Case cases[] = {
        {10, 9, {kEast, kEast, kSouth}}, {6, 9, {kWest, kWest, kSouth}},
        {10, 7, {kEast, kEast, kNorth}}, {6, 7, {kWest, kWest, kNorth}},
        {8, 6, {kNorth, kNorth}},        {8, 10, {kSouth, kSouth}},
    };
    for (const Case& c : cases) {
        GameState g;
        test::PositionBuilder b(g, 2);
        b.Unit(2, 8, 8, 5, 20, 1);
        b.Unit(1, c.tx, c.ty, 1, 1, 1);
        EXPECT_PLAN(g, Move(8, 8, c.path, true)) << c.tx << ", " << c.ty;
    }
}

TEST(PlanComputerMove, UnitsOffTheBoardChangeNothing) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(1, 4, 4, 3, 3, 3);
    b.Unit(1, 6, 4, 2, 2, 2);
    b.Unit(2, 12, 4, 1, 1, 1);
    // This is a real move, the regroup from (4, 4) to (6, 4), so a stray piece would have
    // something to disturb.
    const auto before = PlanComputerMove(g);
    for (int y : {0, 4, 5}) {
        for (std::uint8_t side : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
            GameState h = g;
            // Entry 4 is the first one the builder has not used. Its mobility of 9 and attack of
            // 30 would change the plan if it were counted; row 4 is also the row of the live
            // units.
            const int dead = 4;
            h.Units.at(dead).Side = side;
            h.Units.at(dead).X = 0;
            h.Units.at(dead).Y = static_cast<std::uint8_t>(y);
            h.Units.at(dead).Mobility = 9;
            h.Units.at(dead).Attack = 30;
            EXPECT_EQ(Describe(PlanComputerMove(h)), Describe(before))
                << "side " << int{side} << " y " << y;
        }
    }
}

// A terrain number without a known rule closes a square both as the goal and as a step on the way.
// Restoring the plain under the enemy leaves the path as the one obstacle in the second half.
TEST(PlanComputerMove, SquaresOfUnknownTerrainAreAvoided) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(1, 5, 5, 5, 20, 1);
    b.Unit(2, 7, 5, 1, 1, 0);
    b.Terrain(7, 5, 9);
    EXPECT_PLAN(g, std::nullopt) << "an enemy on unknown terrain";
    b.Terrain(7, 5, kPlain);
    b.Terrain(6, 5, 200);
    EXPECT_PLAN(g, std::nullopt) << "unknown terrain on the only path";
}

TEST(ChooseComputerMove, SaysOnceThatThereIsNoGoodMoveAndPasses) {
    test::FakeBoard f;
    test::PositionBuilder b(f.w.g, 2);
    b.Unit(2, 2, 2, 1, 1, 1);
    b.Unit(1, 17, 9, 1, 1, 1);
    // The enemy is 15 + 7 = 22 steps away for a mobility of 1, and there is no second own square,
    // so neither kind of move exists.
    ChooseComputerMove(f.w);
    // The check has to stop the test here, since front() on an empty list is undefined.
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    const MessageRequest& m = f.dialogs.messages.front();
    EXPECT_EQ(m.text, "No good move!");
    EXPECT_EQ(m.buttons, Buttons::OK);
    EXPECT_EQ(m.icon, Icon::None);
    EXPECT_EQ(m.title, "Quillmark");
    // The empty move from its first square: Move is pressed at once.
    EXPECT_TRUE(f.w.plan.PlanActive);
    EXPECT_EQ(f.w.plan.PathLength, 0);
    EXPECT_EQ(f.w.plan.FromX, 2);
    EXPECT_EQ(f.w.plan.FromY, 2);
    EXPECT_EQ(f.w.v.cmdMove.caption, "Done &Moving");
    // The timer stays on after the message, so the turn goes on by itself.
    EXPECT_TRUE(f.w.v.tmrAI.enabled);
}

// The path test exactly as the rule reads, on one listed path.
bool PassesPathTest(const GameState& g, const SquareTally& s, Square d, Path& path) {
    // Rewrites the path in place, from step kinds (1 across, 2 up or down) to directions. The walk
    // does not stop at a failure: all steps are converted and the cost is compared at the end.
    const std::uint8_t across = s.X > d.x ? kWest : kEast;
    const std::uint8_t down = s.Y < d.y ? kSouth : kNorth;
    int x = s.X, y = s.Y, cost = 0;
    bool fails = false;
    for (std::uint8_t& step : path) {
        step = step == 1 ? across : down;
        x += step == kEast ? 1 : step == kWest ? -1 : 0;
        y += step == kSouth ? 1 : step == kNorth ? -1 : 0;
        const TerrainRule& rule = g.TerrainRules.at(g.TerrainAt(x, y));
        cost += rule.MoveCost;
        if (rule.NeedsBoat && s.InanimateCount == 0) {
            // The destination may be occupied, since an attack ends on an enemy and a regroup on
            // own pieces.
            fails = true;
        } else if (IsOccupied(g, x, y) && !(x == d.x && y == d.y)) {
            fails = true;
        }
    }
    return !fails && cost <= s.MobilitySum;
}

// Starting with all horizontal steps in front, the sorted arrangement, lets next_permutation run
// through all of them in lexicographic order. The first that passes is the answer the faster
// search must give.
std::optional<Path> FirstOfTheFullList(const GameState& g, const SquareTally& s, Square d) {
    Path kinds(static_cast<std::size_t>(std::abs(d.x - s.X)), 1);
    kinds.insert(kinds.end(), static_cast<std::size_t>(std::abs(d.y - s.Y)), 2);
    do {
        // A copy is tested because the path test overwrites the kinds, and next_permutation needs
        // them unchanged to find the next arrangement.
        Path candidate = kinds;
        if (PassesPathTest(g, s, d, candidate)) {
            return candidate;
        }
    } while (std::next_permutation(kinds.begin(), kinds.end()));
    return std::nullopt;
}

// The seed is fixed, so a failing trial can be run again. The start square is drawn apart from the
// pieces; its mobility and boat come from the tally alone.
TEST(FirstPassingPath, MatchesTheFullListOnRandomBoards) {
    std::mt19937 rng(1977);
    std::uniform_int_distribution<int> col(1, 18), row(1, 10), terrain(0, 13), side(0, 2),
        mobility(0, 30), pieces(0, 23), percent(0, 99);
    int found = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        GameState g;
        test::PositionBuilder b(g, 1);
        for (int x = 1; x <= kBoardColumns; ++x) {
            for (int y = 1; y <= kBoardRows; ++y) {
                // Numbers from 7 to 13 become plain, so at least about half of the board is easy
                // ground and paths stay open.
                const int t = terrain(rng);
                b.Terrain(x, y, static_cast<std::uint8_t>(t <= 6 ? t : kPlain));
            }
        }
        const int n = pieces(rng);
        for (int k = 0; k < n; ++k) {
            b.Unit(static_cast<std::uint8_t>(side(rng)), col(rng), row(rng), 1, 1, 1);
        }
        SquareTally s;
        s.X = static_cast<std::uint8_t>(col(rng));
        s.Y = static_cast<std::uint8_t>(row(rng));
        s.MobilitySum = static_cast<std::uint8_t>(mobility(rng));
        s.InanimateCount = percent(rng) < 30 ? 1 : 0;
        Square d;
        // Eleven steps keep the full list short: at most C(11, 5) = 462 arrangements. Start and
        // destination may coincide, which gives an empty path of cost 0.
        do {
            d = Square{static_cast<std::uint8_t>(col(rng)), static_cast<std::uint8_t>(row(rng))};
        } while (std::abs(d.x - s.X) + std::abs(d.y - s.Y) > 11);
        const auto expected = FirstOfTheFullList(g, s, d);
        found += expected ? 1 : 0;
        ASSERT_EQ(FirstPassingPath(g, s, d), expected)
            << "trial " << trial << " from (" << int{s.X} << ", " << int{s.Y} << ") to ("
            << int{d.x} << ", " << int{d.y} << ")";
    }
    // Without this count the test could agree on "no path" nearly throughout and prove little.
    EXPECT_GT(found, 300) << "the boards should leave many paths open";
}

}  // namespace
}  // namespace qm
