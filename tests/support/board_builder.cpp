#include "support/board_builder.h"

#include <gtest/gtest.h>

namespace qm::test {

// Sets up board positions for rule tests and drives them through the same inputs a player uses.
// Placement and terrain helpers write the game state, then Redraw brings the view and the per-side
// unit counts back in line with it. Queued die faces become the random numbers the rules draw.
Answer StatusRecorder::ShowMessage(const MessageRequest& request) {
    // Copied before the callback and the answer, either of which may lead to a new status.
    statuses.push_back(view_.status());
    if (onMessage) {
        onMessage(request);
    }
    return ForwardingDialogs::ShowMessage(request);
}

CraftedBoard::CraftedBoard(std::uint8_t id, std::uint8_t side, bool flat) {
    w.ports.dialogs = recorder;
    SetUpScenario(id, side);
    // Unused roster entries are moved off too, so a later Put starts from an empty board.
    for (int u = 1; u <= kRosterSize; ++u) {
        Place(u, 0, 0);
    }
    if (flat) {
        for (int x = 1; x <= kBoardColumns; ++x) {
            for (int y = 1; y <= kBoardRows; ++y) {
                w.g.Terrain.at(x, y) = kPlain;
            }
        }
    }
    Redraw();
}

void CraftedBoard::Put(int entry, const UnitValues& values, int x, int y) {
    UnitRecord& unit = w.g.Units.at(static_cast<std::size_t>(entry));
    unit.Name = values.name;
    unit.Code = PadCode(values.code);
    unit.Side = values.side;
    unit.Mobility = values.mobility;
    unit.Attack = values.attack;
    unit.Defense = values.defense;
    unit.Special1 = values.special1;
    unit.Special2 = 0;
    // Comes last, because its Redraw paints and counts from the fields written above.
    Place(entry, x, y);
}

void CraftedBoard::KeepBothSidesAlive() {
    Put(14, {"Reserve", "R1", 1}, 1, 1);
    Put(15, {"Reserve", "R2", 2}, 18, 1);
}

void CraftedBoard::Place(int entry, int x, int y) {
    UnitRecord& unit = w.g.Units.at(static_cast<std::size_t>(entry));
    unit.X = static_cast<std::uint8_t>(x);
    unit.Y = static_cast<std::uint8_t>(y);
    Redraw();
}

void CraftedBoard::SetTerrain(int x, int y, std::uint8_t code) {
    w.g.Terrain.at(x, y) = code;
    Redraw();
}

void CraftedBoard::Redraw() {
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            ClearSquareText(w.v, x, y);
        }
    }
    DrawBoard(w.v, w.g);
    w.g.UnitsOnBoard = {};
    // The count stops at the first entry with side 0; a unit placed behind such a gap is not
    // counted.
    for (int u = 1; u <= kRosterSize && w.g.Units.at(static_cast<std::size_t>(u)).Side != 0; ++u) {
        const UnitRecord& unit = w.g.Units.at(static_cast<std::size_t>(u));
        if (unit.OnBoard()) {
            ++w.g.UnitsOnBoard.at(unit.Side);
        }
    }
}

void CraftedBoard::BeginMove(int x, int y) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(Press("cmdMove"), InputResult::Done);
    ASSERT_EQ(Click(x, y), InputResult::Done);
    ASSERT_EQ(Press("cmdDoneSel"), InputResult::Done) << Status();
    ASSERT_TRUE(w.g.MoveMode) << Status();
}

void CraftedBoard::BeginAttack(int x, int y) {
    ASSERT_EQ(Press("cmdAttack"), InputResult::Done);
    ASSERT_EQ(Click(x, y), InputResult::Done);
    ASSERT_EQ(Status(), "Select the square you would like to attack.");
}

void CraftedBoard::QueueFaces(std::initializer_list<int> faces) {
    for (int face : faces) {
        random.Queue(RandomForFace(face));
    }
}

double RandomForFace(int face) {
    // Aims at the middle of the face's fifth, clear of rounding at the edges: face 3 gives 0.5,
    // and Int(2.5) + 1 is 3.
    return (face - 1) / 5.0 + 0.1;
}

}  // namespace qm::test
