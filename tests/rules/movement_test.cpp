/*
 * Checks what a step costs, whether it is allowed and what it leads to. Some tests call the rules
 * directly with a chosen cost, selection and budget, which isolates one rule. Others go through
 * the button and click handlers, where the selection, the budget and the status text must fit
 * together. The pieces actually selected decide both the cost and the limits, not everything on
 * the start square. A direct attack is part of a step, so several cases must prepare dialog
 * answers and die faces before the click.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rules/movement.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;
using test::UnitValues;

// Strong enough in attack, 10 against the stoat's defense of 4, that the attack cases need just
// the one question answered.
const UnitValues kHare{"Hare", "H", 1, 3, 10, 4};
const UnitValues kStoat{"Stoat", "ST", 2, 3, 4, 4};

// Scenario 7's transport pieces: 18 is the cart, 19..24 are boats.
constexpr int kCart = 18;
constexpr int kBoat = 19;

// A special of 811 pays 1 on every terrain tried here. One of 821 pays 2 even on plain, where the
// usual cost is 1. One of 961 gains on mountain and forest but pays the usual 2 for swamp and 3
// for sand. In a group these specials do not count, so a mountain costs 5 again.
TEST(StepCostFor, FliersAndClimbersPayTheirOwnCostOnlyAlone) {
    struct Case {
        std::int16_t special;
        bool group;
        std::uint8_t terrain;
        int cost;
    };
    const Case cases[] = {
        {811, false, kPlain, 1},    {811, false, kMountain, 1}, {811, false, kSand, 1},
        {811, false, kSwamp, 1},    {811, false, kOcean, 1},    {811, false, kForest, 1},
        {821, false, kPlain, 2},    {821, false, kFortress, 1},  // the fortress keeps its cost
        {811, true, kMountain, 5},  {811, true, kSand, 3},      {961, false, kMountain, 2},
        {961, false, kForest, 1},   {961, false, kSwamp, 2},    {961, false, kSand, 3},
        {961, false, kPlain, 1},    {961, true, kForest, 2},    {961, true, kMountain, 5},
        {911, false, kMountain, 1}, {861, false, kMountain, 2}, {861, false, kPlain, 1},
        {812, false, kMountain, 5},  // only a last digit of 1 moves
        {602, false, kMountain, 5}, {0, false, kMountain, 5},   {81, false, kMountain, 5},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.Put(1, {"Bird", "B", 1, 3, 3, 3, c.special}, 5, 5);
        // The hare stands beside the bird in every case, selected or not. A case with group false
        // thus shows that the selection decides who is alone, not the square.
        b.Put(2, kHare, 5, 5);
        b.SetTerrain(6, 5, c.terrain);
        const std::vector<std::uint8_t> selection =
            c.group ? std::vector<std::uint8_t>{1, 2} : std::vector<std::uint8_t>{1};
        EXPECT_EQ(StepCostFor(b.w.g, selection, {6, 5}), c.cost)
            << "special " << c.special << " group " << c.group << " terrain " << int(c.terrain);
    }
}

// Bird and hare bring 6 together and the mountain takes 5, leaving 1. The vole left behind must
// not alter that, and its code alone remains on the start square.
TEST(MoveThroughHandlers, AGroupPaysTheSameWhetherOrNotItLeftUnitsBehind) {
    for (bool leaveOneBehind : {false, true}) {
        CraftedBoard b;
        b.Put(1, {"Bird", "B", 1, 3, 3, 3, 811}, 5, 5);
        b.Put(2, kHare, 5, 5);
        if (leaveOneBehind) {
            b.Put(3, {"Vole", "V", 1}, 5, 5);
        }
        b.SetTerrain(6, 5, kMountain);
        b.Press("cmdMove");
        b.Click(5, 5);
        if (leaveOneBehind) {
            b.Tick(3, false);
        }
        b.Press("cmdDoneSel");
        b.Click(6, 5);
        EXPECT_EQ(b.Status(), "You have 1 mobility units left.") << leaveOneBehind;
        EXPECT_EQ(b.Text(5, 5), leaveOneBehind ? "V    " : "");
    }
}

// Both boards hold the same two pieces, and the difference is who goes. Together they have 6 and
// pay 5, leaving 1. The bird alone has 3 and pays 1, leaving 2.
TEST(MoveThroughHandlers, AFlierAloneAndInAGroupPaysDifferently) {
    CraftedBoard b;
    b.Put(1, {"Bird", "B", 1, 3, 3, 3, 811}, 5, 5);
    b.Put(2, kHare, 5, 5);
    b.SetTerrain(6, 5, kMountain);
    b.BeginMove(5, 5);
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), "You have 1 mobility units left.");

    CraftedBoard single;
    single.Put(1, {"Bird", "B", 1, 3, 3, 3, 811}, 5, 5);
    single.Put(2, kHare, 5, 5);
    single.SetTerrain(6, 5, kMountain);
    single.Press("cmdMove");
    single.Click(5, 5);
    // Unticking the hare reduces the selection to one, which brings the flier's own cost into
    // force.
    single.Tick(2, false);
    single.Press("cmdDoneSel");
    single.Click(6, 5);
    EXPECT_EQ(single.Status(), "You have 2 mobility units left.");
    EXPECT_EQ(single.Unit(2).X, 5) << "the hare stayed behind";
}

// From 4, the forest takes 1 and the mountain 2, leaving 1. The swamp costs 2 even for this piece,
// so the last step is refused.
TEST(MoveThroughHandlers, AClimberAlonePaysTwoIntoMountainAndOneIntoForest) {
    CraftedBoard b;
    b.Put(1, {"Squirrel", "SQ", 1, 4, 3, 3, 961}, 5, 5);
    b.SetTerrain(6, 5, kForest);
    b.SetTerrain(7, 5, kMountain);
    b.SetTerrain(7, 6, kSwamp);
    b.BeginMove(5, 5);
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), "You have 3 mobility units left.");
    b.Click(7, 5);
    EXPECT_EQ(b.Status(), "You have 1 mobility units left.");
    b.Click(7, 6);
    EXPECT_EQ(b.Status(),
              "You do not have enough mobility units to go there.\nPick another destination.");
}

// One row for one step result. The answers and faces are what the step is expected to use up, and
// the name also becomes the test name, so it may hold only letters and digits or underscores.
struct StepCase {
    const char* name;
    // Runs after the hare is placed, so a case may put entry 1 again with other values.
    std::function<void(CraftedBoard&)> setUp;  // the mover is entry 1 on (5, 5)
    std::vector<Answer> answers;
    std::vector<int> faces;
    std::uint8_t destX, destY;
    StepResult result;
    const char* status;
    // Without this, GoogleTest would describe a failing case by its raw bytes.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StepResults : public ::testing::TestWithParam<StepCase> {};

// Plays one prepared step through the handlers and then checks the text, the position and the
// dialogs.
TEST_P(StepResults, ReachEachResultWithItsText) {
    const StepCase& c = GetParam();
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, kHare, 5, 5);
    // Must come before BeginMove: pieces added on (5, 5) have to be there when the item choice
    // opens, or they would not be part of the group.
    c.setUp(b);
    b.BeginMove(5, 5);
    for (Answer a : c.answers) {
        b.dialogs.answers.push_back(a);
    }
    for (int face : c.faces) {
        b.QueueFaces({face});
    }
    ASSERT_EQ(b.Click(c.destX, c.destY), InputResult::Done);
    EXPECT_EQ(b.Status(), c.status);
    // The position follows from the result: a result that enters puts the hare on the target, and
    // any other leaves it on (5, 5).
    const bool entered = StepEnters(c.result) && !AbbeyForbids(b.w.g, {c.destX, c.destY});
    EXPECT_EQ(b.Unit(1).X, entered ? c.destX : 5);
    EXPECT_EQ(b.Unit(1).Y, entered ? c.destY : 5);
    // An answer left over would mean that an expected question was not asked.
    EXPECT_TRUE(b.dialogs.answers.empty());
    // A lost attack's text gives way at once to the casualty choice.
    if (c.result != StepResult::Accepted && c.result != StepResult::AttackLost) {
        EXPECT_NE(b.Status().find(StepResultText(c.result)), std::string::npos);
    }
}

// For cases that need no piece or terrain beyond the lone hare.
void Nothing(CraftedBoard&) {}

INSTANTIATE_TEST_SUITE_P(
    EveryResult, StepResults,
    ::testing::Values(
        StepCase{"accepted",
                 Nothing,
                 {},
                 {},
                 6,
                 5,
                 StepResult::Accepted,
                 "You have 2 mobility units left."},
        StepCase{"joined",
                 [](CraftedBoard& b) {
                     // A character of the mover's own side on the target, so the step joins it and
                     // ends the move with 2 mobility unspent.
                     b.Put(2, {"Mole", "M", 1}, 6, 5);
                 },
                 {},
                 {},
                 6,
                 5,
                 StepResult::JoinedOwnUnits,
                 "You stepped into a square with characters from your side.\nYour move is "
                 "finished. Click Done &Moving."},
        StepCase{"won",
                 [](CraftedBoard& b) { b.Put(2, kStoat, 6, 5); },
                 {Answer::Yes},
                 {1, 2},
                 6,
                 5,
                 StepResult::AttackWon,
                 "You won the attack.\nYour move is finished. Click Done &Moving."},
        StepCase{"diagonal",
                 Nothing,
                 {},
                 {},
                 6,
                 6,
                 StepResult::Impossible,
                 "It is physically imposible to go there.\nPick another destination."},
        StepCase{"budget",
                 [](CraftedBoard& b) {
                     // Replaces the hare by one with mobility 2, which cannot pay the 3 for sand.
                     b.Put(1, {"Hare", "H", 1, 2, 10, 4}, 5, 5);
                     b.SetTerrain(6, 5, kSand);
                 },
                 {},
                 {},
                 6,
                 5,
                 StepResult::NotEnoughMobility,
                 "You do not have enough mobility units to go there.\nPick another destination."},
        StepCase{"transport",
                 [](CraftedBoard& b) {
                     b.Put(2, {"Mole", "M", 1}, 6, 5);
                     // Entries 16 and 17 are turned into boats, as entries 18 to 24 alone cannot
                     // supply eight besides the cart. Four go with the hare and four wait on the
                     // target: 4 + 4 = 8, one over the limit of 7. The two characters stay within
                     // their own limit of 4.
                     b.Put(16, {"Boat", "BT", 0, 0, 0, 0}, 5, 5);
                     b.Put(17, {"Boat", "BT", 0, 0, 0, 0}, 5, 5);
                     for (int u : {19, 20}) {
                         b.Place(u, 5, 5);
                     }
                     for (int u : {21, 22, 23, 24}) {
                         b.Place(u, 6, 5);
                     }
                 },
                 {},
                 {},
                 6,
                 5,
                 StepResult::TooManyTransport,
                 "There will be more than 7 transportation pieces in that unit."},
        StepCase{"characters",
                 [](CraftedBoard& b) {
                     // Two movers and three voles make 5 characters, one over the limit.
                     b.Put(2, {"Mole", "M", 1}, 5, 5);
                     for (int u : {3, 4, 5}) {
                         b.Put(u, {"Vole", "V", 1}, 6, 5);
                     }
                 },
                 {},
                 {},
                 6,
                 5,
                 StepResult::TooManyCharacters,
                 "There will be more than 4 characters in that unit.\nPick another destination."},
        StepCase{"water",
                 [](CraftedBoard& b) {
                     // A cart is a transport piece but does not carry anyone over water, so the
                     // stream still refuses the group.
                     b.Place(kCart, 5, 5);
                     b.SetTerrain(6, 5, kStream);
                 },
                 {},
                 {},
                 6,
                 5,
                 StepResult::WaterWithoutBoat,
                 "You can not go on water without a boat.\nPick another destination."},
        StepCase{"tied",
                 [](CraftedBoard& b) { b.Put(2, kStoat, 6, 5); },
                 {Answer::Yes},
                 {3},
                 6,
                 5,
                 StepResult::AttackTied,
                 "The attack was a draw.\nYour move is finished. Click Done &Moving."},
        StepCase{"lost",
                 [](CraftedBoard& b) { b.Put(2, kStoat, 6, 5); },
                 {Answer::Yes},
                 {5},
                 6,
                 5,
                 StepResult::AttackLost,
                 "Select the character which died in the attack."},
        StepCase{"declined",
                 [](CraftedBoard& b) { b.Put(2, kStoat, 6, 5); },
                 {Answer::No},
                 {},
                 6,
                 5,
                 StepResult::AttackCanceled,
                 "The attack was canceled.\nPick another destination."}),
    [](const auto& info) { return std::string(info.param.name); });

// The limits apply to movers and residents together, and a full square is still allowed: 1 + 3 = 4
// characters and 3 + 4 = 7 transport pieces pass, while 2 + 3 and 4 + 4 do not. The last case
// breaks both limits and fixes which one is reported.
TEST(TryStep, StackingLimitsCountBothSquares) {
    struct Case {
        int movers;      // characters moving
        int residents;   // own characters already there
        int moverBoats;  // boats moving along
        int residentBoats;
        StepResult result;
    };
    const Case cases[] = {
        {1, 3, 0, 0, StepResult::JoinedOwnUnits},
        {2, 3, 0, 0, StepResult::TooManyCharacters},
        {2, 2, 0, 0, StepResult::JoinedOwnUnits},
        {1, 1, 3, 4, StepResult::JoinedOwnUnits},
        {1, 1, 4, 4, StepResult::TooManyTransport},
        {3, 2, 4, 4, StepResult::TooManyCharacters},  // characters are judged first
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.KeepBothSidesAlive();
        int entry = 1;
        std::vector<std::uint8_t> selection;
        for (int i = 0; i < c.movers; ++i, ++entry) {
            b.Put(entry, {"Mover", "M", 1}, 5, 5);
            // The selection is built by hand because no item choice is opened here.
            selection.push_back(static_cast<std::uint8_t>(entry));
        }
        for (int i = 0; i < c.residents; ++i, ++entry) {
            b.Put(entry, {"Resident", "R", 1}, 6, 5);
        }
        // Transport pieces after the characters: 16 and 17 become boats too.
        b.Put(16, {"Boat", "BT", 0, 0, 0, 0}, 0, 0);
        b.Put(17, {"Boat", "BT", 0, 0, 0, 0}, 0, 0);
        std::vector<int> transport = {16, 17, 18, 19, 20, 21, 22, 23, 24};
        // Both loops advance the same iterator, so no piece is placed twice. With three boats
        // moving and four waiting, entries 16 to 18 go to (5, 5) and 19 to 22 to (6, 5). The cart,
        // entry 18, counts towards the limit like a boat.
        auto next = transport.begin();
        for (int i = 0; i < c.moverBoats; ++i, ++next) {
            b.Place(*next, 5, 5);
            selection.push_back(static_cast<std::uint8_t>(*next));
        }
        for (int i = 0; i < c.residentBoats; ++i, ++next) {
            b.Place(*next, 6, 5);
        }
        // Stores the same selection in the game state, as Done Selecting does in a played move.
        b.w.g.SelectedUnits = selection;
        // The step is given a cost of 1 and a budget of 9, so mobility cannot be what refuses it.
        EXPECT_EQ(TryStep(b.w, {5, 5}, {6, 5}, 1, selection, 9), c.result)
            << c.movers << "+" << c.residents << " characters, " << c.moverBoats << "+"
            << c.residentBoats << " boats";
        EXPECT_TRUE(b.dialogs.messages.empty());
    }
}

// The boat stands on the start square in all cases but helps only when it is in the selection.
// Stream and ocean need one, swamp does not, and a cart may come along if a boat does.
TEST(TryStep, WaterNeedsABoatAmongTheMovers) {
    struct Case {
        std::uint8_t terrain;
        std::vector<std::uint8_t> selection;
        StepResult result;
    };
    const Case cases[] = {
        {kStream, {1}, StepResult::WaterWithoutBoat},
        {kStream, {1, kCart}, StepResult::WaterWithoutBoat},
        {kStream, {1, kBoat}, StepResult::Accepted},
        {kOcean, {1}, StepResult::WaterWithoutBoat},
        {kOcean, {1, kBoat, kCart}, StepResult::Accepted},
        {kSwamp, {1, kCart}, StepResult::Accepted},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.Put(1, kHare, 5, 5);
        b.Place(kCart, 5, 5);
        b.Place(kBoat, 5, 5);
        b.SetTerrain(6, 5, c.terrain);
        EXPECT_EQ(TryStep(b.w, {5, 5}, {6, 5}, 1, c.selection, 5), c.result)
            << "terrain " << int(c.terrain) << " with " << c.selection.size() << " items";
    }
}

// The boat adds no mobility and the stream costs 1, so the hare's 3 become 2. Both codes appear on
// the water square in entry order.
TEST(MoveThroughHandlers, ABoatCarriesOverAStreamAtCostOne) {
    CraftedBoard b;
    b.Put(1, kHare, 5, 5);
    b.Place(kBoat, 5, 5);
    b.SetTerrain(6, 5, kStream);
    b.BeginMove(5, 5);
    b.Click(6, 5);
    EXPECT_EQ(b.Status(), "You have 2 mobility units left.");
    EXPECT_EQ(b.Text(6, 5), "H    BT   ");
}

// Covers a diagonal, the start square itself and two squares two steps away, with a budget of 20
// against a cost of 1. The reach is judged before anything else: the stoat on the diagonal must
// not bring up the attack question.
TEST(TryStep, NeighboursOnlyWhateverTheBudget) {
    for (const Square dest : {Square{6, 6}, Square{5, 5}, Square{7, 5}, Square{5, 3}}) {
        CraftedBoard b;
        b.Put(1, kHare, 5, 5);
        b.Put(2, kStoat, 6, 6);
        EXPECT_EQ(TryStep(b.w, {5, 5}, dest, 1, {1}, 20), StepResult::Impossible)
            << int(dest.x) << "," << int(dest.y);
        EXPECT_TRUE(b.dialogs.messages.empty()) << "no question for a square out of reach";
    }
}

// Side 1 may enter the abbey whether it is empty or has to be won. Side 2 is turned away from an
// empty one, and may attack an occupied one but stays on (5, 5) even after winning.
TEST(AbbeyRule, EachSideMeetsTheAbbeyDifferently) {
    struct Case {
        std::uint8_t side;
        bool occupied;
        const char* status;
        int endX;
    };
    const Case cases[] = {
        {1, false, "You have 2 mobility units left.", 6},
        {2, false, "It is physically imposible to go there.\nPick another destination.", 5},
        {2, true, "You won the attack.\nYour move is finished. Click Done &Moving.", 5},
        {1, true, "You won the attack.\nYour move is finished. Click Done &Moving.", 6},
    };
    for (const Case& c : cases) {
        // Scenario 4 has the abbey's rules.
        CraftedBoard b(4, c.side);
        b.KeepBothSidesAlive();
        // The occupant belongs to the other side, so entering means an attack in both occupied
        // cases.
        const std::uint8_t enemy = c.side == 1 ? 2 : 1;
        b.Put(1, {"Mover", "MV", c.side, 3, 20, 4}, 5, 5);
        b.SetTerrain(6, 5, kAbbey);
        if (c.occupied) {
            b.Put(2, {"Monk", "MK", enemy, 3, 2, 2}, 6, 5);
            // An answer and faces are queued just for the occupied abbey, since the empty one
            // raises no question.
            b.dialogs.answers = {Answer::Yes};
            b.QueueFaces({1, 2});
        }
        b.BeginMove(5, 5);
        b.Click(6, 5);
        EXPECT_EQ(b.Status(), c.status) << "side " << int(c.side);
        EXPECT_EQ(b.Unit(1).X, c.endX) << "side " << int(c.side);
        EXPECT_EQ(b.w.g.TerrainAt(6, 5), kAbbey) << "a direct attack never burns the abbey";
    }
}

TEST(TryStep, NoDirectAttackWhereTheTerrainForbidsIt) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, kHare, 5, 5);
    b.Put(2, kStoat, 6, 5);
    // Changes the rule for plain on this board alone. The step then shows a single notice with an
    // OK button in place of the yes or no question, and ends like a declined attack.
    b.w.g.TerrainRules[kPlain].DirectAttack = false;
    b.BeginMove(5, 5);
    b.Click(6, 5);
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.LastMessage().text, "You can not directly attack here.");
    EXPECT_EQ(b.LastMessage().buttons, Buttons::OK);
    EXPECT_EQ(b.LastMessage().title, "Quillmark");
    EXPECT_EQ(b.Status(), "The attack was canceled.\nPick another destination.");
    EXPECT_FALSE(b.w.g.AttackMode);
    EXPECT_EQ(b.Unit(1).X, 5);
}

// Pins the exact wording and look of the question. Answering No stops the step there, so this is
// the sole dialog recorded.
TEST(TryStep, TheDirectAttackQuestion) {
    CraftedBoard b;
    b.KeepBothSidesAlive();
    b.Put(1, kHare, 5, 5);
    b.Put(2, kStoat, 6, 5);
    b.BeginMove(5, 5);
    b.dialogs.answers = {Answer::No};
    b.Click(6, 5);
    ASSERT_EQ(b.dialogs.messages.size(), 1u);
    const MessageRequest& m = b.dialogs.messages.front();
    EXPECT_EQ(m.text,
              "You will have to initiate a direct attack to proceed.  Do you want to attack?");
    EXPECT_EQ(m.buttons, Buttons::YesNo);
    EXPECT_EQ(m.title, "Move");
    EXPECT_EQ(m.icon, Icon::None);
}

// The first character listed on a square decides whose it is: on (4, 4) the stoat comes before the
// hare, so the square is the opponent's. A boat alone cannot start a move, but beside the hare on
// (3, 3) it does no harm.
TEST(StartSquareCheck, RefusalsInOrder) {
    CraftedBoard b;
    b.Put(1, kHare, 3, 3);
    b.Put(2, kStoat, 4, 4);
    b.Put(3, kHare, 4, 4);  // listed after the stoat
    b.Place(kBoat, 5, 5);
    b.Place(kBoat + 1, 3, 3);
    EXPECT_EQ(StartSquareCheck(b.w.g, 6, 6), StartVerdict::NoOneHere);
    EXPECT_EQ(StartSquareCheck(b.w.g, 5, 5), StartVerdict::TransportAlone);
    EXPECT_EQ(StartSquareCheck(b.w.g, 4, 4), StartVerdict::OpponentPieces);
    EXPECT_EQ(StartSquareCheck(b.w.g, 3, 3), StartVerdict::Accepted);
}

// The boat is judged before the cart, so a selection of both without a character reports the boat.
// One character is enough to take both along.
TEST(SelectionCheck, BoatsAndCartsNeedSomeone) {
    CraftedBoard b;
    b.Put(1, kHare, 3, 3);
    struct Case {
        std::vector<std::uint8_t> selection;
        SelectionVerdict verdict;
    };
    const Case cases[] = {
        {{}, SelectionVerdict::NoneSelected},
        {{kBoat}, SelectionVerdict::BoatAlone},
        {{kBoat, kCart}, SelectionVerdict::BoatAlone},
        {{kCart}, SelectionVerdict::CartAlone},
        {{1, kBoat, kCart}, SelectionVerdict::Accepted},
        {{1}, SelectionVerdict::Accepted},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionCheck(b.w.g, c.selection), c.verdict) << c.selection.size();
    }
}

TEST(MoveBudget, TransportPiecesLendTheirMobility) {
    CraftedBoard b;
    b.Put(1, {"Hare", "H", 1, 3}, 3, 3);
    b.Place(kCart, 3, 3);  // the cart of scenario 7 brings 6
    // The hare's 3 and the cart's 6 give 9.
    EXPECT_EQ(MoveBudget(b.w.g, {1, kCart}), 9);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// Scenario 7's fliers are held to the boat rule like everyone else, alone
// or not, and Done Moving never sends them back.
TEST(Birds, FliersNeedABoatOverWater) {
    // Both entries keep the values the scenario gives them, as nothing here puts them anew. The
    // assertion below makes sure that they still carry the flier's special, without which the test
    // would prove nothing.
    for (const int flier : {12, 13}) {
        for (const std::uint8_t water : {kStream, kOcean}) {
            test::CraftedBoard b(7, 1, false);
            ASSERT_EQ(b.Unit(flier).Special1, 811);
            b.Place(flier, 5, 5);
            // Sets the three squares explicitly, so the outcome does not hang on the scenario's
            // own map.
            b.SetTerrain(5, 5, kPlain);
            b.SetTerrain(6, 5, water);
            b.SetTerrain(5, 6, kPlain);
            b.BeginMove(5, 5);
            b.Click(6, 5);
            EXPECT_EQ(b.Status(),
                      "You can not go on water without a boat.\nPick another destination.");
            // After the refusal the flier can still take a land step, and finishing the move must
            // leave it there.
            b.Click(5, 6);
            b.Press("cmdMove");
            EXPECT_EQ(b.Unit(flier).Y, 6);
            EXPECT_TRUE(b.Messages().empty());
        }
    }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// A code above 8 (only a game file can bring one) is no terrain to enter.
TEST(TryStep, ASquareOfNoTerrainCannotBeEntered) {
    test::CraftedBoard b;
    b.Put(1, {"Hare", "H", 1}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2}, 6, 6);
    b.SetTerrain(6, 5, 9);
    b.SetTerrain(6, 6, 200);
    EXPECT_EQ(TryStep(b.w, {5, 5}, {6, 5}, StepCostFor(b.w.g, {1}, {6, 5}), {1}, 3),
              StepResult::Impossible);
    // The start square is the one passed in, (5, 6), although the hare stands on (5, 5). That
    // makes (6, 6) a neighbour, so it is the terrain and not the distance that refuses the step.
    EXPECT_EQ(TryStep(b.w, {5, 6}, {6, 6}, StepCostFor(b.w.g, {1}, {6, 6}), {1}, 3),
              StepResult::Impossible);
    EXPECT_TRUE(b.Messages().empty());
}

}  // namespace
}  // namespace qm
