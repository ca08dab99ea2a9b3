/*
 * Presses the mnuAbout entry on a faked board and checks that the press which opens the window
 * also disables the entry until CloseAboutWindow runs.
 */
#include "board/about_commands.h"

#include <gtest/gtest.h>

#include "board/board_input.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

using test::FakeBoard;

TEST(About, EntryIsDisabledWhileTheWindowIsOpen) {
    FakeBoard b;
    ASSERT_EQ(PressControl(b.w, "mnuAbout"), InputResult::Done);
    EXPECT_EQ(b.desktop.aboutShown, 1);
    EXPECT_FALSE(b.w.v.mnuAbout.enabled);

    // A refused press must stop before the desktop port, so the count of windows shown stays at 1.
    EXPECT_EQ(PressControl(b.w, "mnuAbout"), InputResult::Refused);
    EXPECT_EQ(b.desktop.aboutShown, 1);

    ASSERT_EQ(CloseAboutWindow(b.w), InputResult::Done);
    EXPECT_TRUE(b.w.v.mnuAbout.enabled);
    EXPECT_EQ(PressControl(b.w, "mnuAbout"), InputResult::Done);
    EXPECT_EQ(b.desktop.aboutShown, 2);
}

TEST(About, WithoutADesktopNothingOpensAndNothingIsDisabled) {
    FakeBoard b;
    b.w.ports.desktop = nullptr;
    EXPECT_EQ(PressControl(b.w, "mnuAbout"), InputResult::Done);
    EXPECT_TRUE(b.w.v.mnuAbout.enabled);
}

}  // namespace
}  // namespace qm
