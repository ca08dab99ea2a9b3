#pragma once

#include <gtest/gtest.h>

#include "board/board_input.h"
#include "position_builder.h"
#include "support/fake_ports.h"

namespace qm::test {

// Side 1 computer-played by the classic opponent, with one regroup of three
// squares east to make: from (5, 5) onto the boat at (8, 5). Side 2, a
// person's, stands on (16, 9).
class ComputerTurnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PositionBuilder b(w.g, 1);
        b.Unit(1, 5, 5, 3, 1, 1);
        b.Unit(2, 16, 9, 1, 1, 1);
        b.Boat(8, 5);
        DrawBoard(w.v, w.g);
        w.g.PlayerName = {"", "Brightpaw", "Darkpaw"};
        w.g.ComputerPlays = {false, true, false};
        ASSERT_EQ(PressControl(w, "mnuStrengthClassic"), InputResult::Done);
        w.v.tmrAI.enabled = true;
    }

    FakeBoard f;
    BoardWindow& w = f.w;
};

}  // namespace qm::test
