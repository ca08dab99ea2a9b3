#pragma once

// A board window over a crafted position: a scenario emptied of units and
// terrain, with the pieces a test puts where it needs them.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "board_form_fixture.h"
#include "support/board_builder.h"

namespace qm::ui::test {

class CraftedForm : public ::testing::Test {
  protected:
    void Open() {
        b.Redraw();
        form = std::make_unique<GameForm>(b.w);
        form->show();
    }
    void Press(std::string_view button) {
        auto* widget = qobject_cast<QPushButton*>(form->Widget(button));
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    void ClickSquare(int x, int y) { QTest::mouseClick(form->Cell(x, y), Qt::LeftButton); }
    QImage Grab() const { return form->Canvas()->grab().toImage(); }

    qm::test::CraftedBoard b;
    std::unique_ptr<GameForm> form;
};

}  // namespace qm::ui::test
