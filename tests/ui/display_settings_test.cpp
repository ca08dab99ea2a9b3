/*
 * Checks that the Qt display settings offer the current screen as their one mode off X11 and
 * refuse to change or store another.
 */
#include "platform/qt_display_settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace qm::platform {
namespace {

// Off X11 the display has one mode, the screen as it is, and never changes.
TEST(DisplaySettings, WithoutX11TheScreenIsWhatItIs) {
    // On xcb the mode list differs, so these checks would not hold.
    if (QGuiApplication::platformName() == "xcb") {
        GTEST_SKIP() << "on X11 the modes come from RandR";
    }
    QtDisplaySettings display;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const auto mode = display.ListModes(0);
    ASSERT_TRUE(mode.has_value());
    EXPECT_EQ(mode->width, screen.width());
    EXPECT_EQ(mode->height, screen.height());
    // nullopt past the last index marks the end of the list.
    EXPECT_EQ(display.ListModes(1), std::nullopt);
    EXPECT_EQ(display.CurrentWidth(), screen.width());
    EXPECT_EQ(display.CurrentHeight(), screen.height());

    DisplayMode request = *mode;
    request.width = 1024;
    request.height = 768;
    // The fields tell which members of the request count, here width and height.
    request.fields = DisplayMode::kWidth | DisplayMode::kHeight;
    EXPECT_EQ(display.TryChangeMode(request), ModeChange::Failed);
    EXPECT_FALSE(display.StoreMode(request));
    EXPECT_EQ(display.CurrentWidth(), screen.width());
}

}  // namespace
}  // namespace qm::platform
