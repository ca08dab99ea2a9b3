/*
 * Makes small changes to a board and checks that BrokenInvariant names the broken rule, or stays
 * silent when the rules are kept. Position holds a board window, its drawn view and a snapshot; an
 * event alters either side, and the check compares the snapshot with the window as it then stands.
 * Records, counts and view have to agree when the snapshot is taken, or a case would report more
 * than its own change. CountUnitsOnBoard supplies those counts and has a test of its own.
 */
#include "cli/game_invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "ai/position_builder.h"
#include "support/fake_ports.h"

namespace qm::cli {
namespace {

// Two brightpaw units on (3, 3), one on (5, 3), a darkpaw unit on (9, 9)
// and a boat on (7, 7) as entry 12; counts as a recount gives them.
struct Position {
    // Entries 1 to 3 go to side 1 and entries 4 and 5 to side 2, so the counts start at 3 and 2.
    // Counting and drawing come before the snapshot, which therefore shows a board in order.
    Position() {
        test::PositionBuilder b(w.g, 1);
        b.Unit(1, 3, 3, 3, 3, 3);
        b.Unit(1, 3, 3, 3, 3, 3);
        b.Unit(1, 5, 3, 3, 3, 3);
        b.Unit(2, 9, 9, 3, 3, 3);
        b.Unit(2, 10, 9, 3, 3, 3);
        b.UnitAt(12, 0, 7, 7, 0, 0, 0);  // a boat, after room for more units
        w.g.UnitsOnBoard = CountUnitsOnBoard(w.g);
        DrawBoard(w.v, w.g);
        before = TakeSnapshot(w.g);
    }

    // Moves an entry the way the move rules do, view included.
    void MoveEntry(int u, int x, int y) {
        UnitRecord& unit = w.g.Units.at(u);
        unit.X = static_cast<std::uint8_t>(x);
        unit.Y = static_cast<std::uint8_t>(y);
        Redraw();
    }
    // (0, 0) marks a killed unit. UnitsOnBoard is left as it was, so each event decides whether
    // the counts follow.
    void Kill(int u) { MoveEntry(u, 0, 0); }
    void Redraw() {
        // Clearing comes before drawing so that a square a unit has left does not keep its text.
        for (int x = 1; x <= kBoardColumns; ++x) {
            for (int y = 1; y <= kBoardRows; ++y) {
                ClearSquareText(w.v, x, y);
            }
        }
        DrawBoard(w.v, w.g);
    }

    // Three more brightpaw units on (3, 3): five characters there.
    void Crowd() {
        for (int k = 0; k < 3; ++k) {
            w.g.Units.at(static_cast<std::size_t>(7 + k)) = w.g.Units.at(1);
        }
        w.g.UnitsOnBoard = CountUnitsOnBoard(w.g);
        Redraw();
        before = TakeSnapshot(w.g);
    }

    test::FakeBoard f;
    // Refers into f, so f has to be declared first; a copied Position would still refer to the
    // first one's board.
    BoardWindow& w = f.w;
    GameSnapshot before;
};

struct Event {
    const char* what;
    std::function<void(Position&)> apply;
    const char* broken;  // a piece of the report, "" when nothing is broken
};

TEST(Invariants, EachEventIsCheckedAgainstTheRules) {
    // Some events edit the snapshot instead of the board: with position 5 set to (0, 0) there, the
    // living entry 5 looks like one that came back. In the case of five characters, Crowd puts
    // five on (3, 3), killing entry 9 leaves four, and entry 3 makes it five again; the new
    // snapshot keeps that kill out of the comparison.
    const Event events[] = {
        {"a group steps onto an empty square", [](Position& t) { t.MoveEntry(3, 6, 3); }, ""},
        {"two units join one", [](Position& t) { t.MoveEntry(3, 3, 3); }, ""},
        {"the boat is carried away", [](Position& t) { t.MoveEntry(12, 8, 7); }, ""},
        {"a unit dies and the counts follow",
         [](Position& t) {
             t.Kill(4);
             t.w.g.UnitsOnBoard[2] = 1;
         },
         ""},
        {"a recount corrects the set-up's counts",
         [](Position& t) { t.before.unitsOnBoard[1] = 9; }, ""},
        {"a unit leaves the board", [](Position& t) { t.MoveEntry(1, 19, 3); }, "off the board"},
        {"a row outside the board", [](Position& t) { t.MoveEntry(1, 3, 0); }, "off the board"},
        {"a killed unit comes back",
         [](Position& t) {
             t.before.positions[5] = Square{0, 0};
         },
         "came back"},
        {"a unit dies without a recount", [](Position& t) { t.Kill(4); }, "units died"},
        {"the counts change on their own", [](Position& t) { t.w.g.UnitsOnBoard[1] = 2; },
         "counts changed"},
        {"the last unit of a side dies and the game goes on",
         [](Position& t) {
             t.Kill(4);
             t.Kill(5);
             t.w.g.UnitsOnBoard[2] = 0;
         },
         "goes on"},
        {"a move joins five characters",
         [](Position& t) {
             t.Crowd();
             t.Kill(9);
             t.w.g.UnitsOnBoard = CountUnitsOnBoard(t.w.g);
             t.before = TakeSnapshot(t.w.g);
             t.MoveEntry(3, 3, 3);
         },
         "joined 5 characters"},
        {"a killed unit still shows on its square",
         [](Position& t) {
             t.w.g.Units.at(4).X = 0;
             t.w.g.Units.at(4).Y = 0;
             t.w.g.UnitsOnBoard[2] = 1;
         },
         "killed entry 4"},
    };
    for (const Event& e : events) {
        Position t;
        e.apply(t);
        const auto broken = BrokenInvariant(t.before, t.w);
        if (std::string(e.broken).empty()) {
            EXPECT_FALSE(broken) << e.what << ": " << broken.value_or("");
        } else {
            ASSERT_TRUE(broken) << e.what;
            EXPECT_NE(broken->find(e.broken), std::string::npos) << e.what << ": " << *broken;
        }
    }
}

TEST(Invariants, FiveCharactersMayMoveTogetherOntoAnEmptySquare) {
    Position t;
    t.Crowd();
    // The snapshot still has all five on (3, 3), so these single moves are judged as one step of a
    // whole group.
    for (int u : {1, 2, 7, 8, 9}) {
        t.MoveEntry(u, 3, 4);
    }
    const auto broken = BrokenInvariant(t.before, t.w);
    EXPECT_FALSE(broken) << broken.value_or("");
}

TEST(CountUnitsOnBoard, StopsAtTheFirstBoatOrCart) {
    GameState g;
    test::PositionBuilder b(g, 1);
    b.Unit(1, 1, 1, 1, 1, 1);
    b.Unit(2, 2, 2, 1, 1, 1);
    b.Boat(3, 3);
    b.Unit(2, 4, 4, 1, 1, 1);  // after the boat: not counted
    const int dead = b.Unit(1, 5, 5, 1, 1, 1);
    g.Units.at(dead).X = 0;
    // Entries 1 and 2 give one unit to each side; the boat then ends the count, so the living side
    // 2 unit on (4, 4) adds nothing.
    EXPECT_EQ(CountUnitsOnBoard(g), (std::array<std::uint8_t, 3>{0, 1, 1}));
}

}  // namespace
}  // namespace qm::cli
