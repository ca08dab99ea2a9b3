/*
 * Checks that NoDisplayReason judges from environment variables alone whether a display can be
 * tried. Each case supplies its own small environment through a lookup function, so the variables
 * of the test run have no influence. The answer is empty when a try makes sense, or else a
 * one-line reason.
 */
#include "platform/display_presence.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace qm::platform {
namespace {

struct EnvironmentCase {
    const char* what;
    std::map<std::string, std::string> env;
    bool canTry;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
    *os << c.what;
}

class DisplayPresence : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DisplayPresence, SaysWhyBeforeTheToolkitIsAsked) {
    const EnvironmentCase& c = GetParam();
    const auto reason = NoDisplayReason([&](const char* name) -> std::optional<std::string> {
        // A missing variable gives nullopt and one set to nothing gives an empty string, so the
        // two stay distinct for the code under test.
        const auto it = c.env.find(name);
        return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    EXPECT_EQ(!reason.has_value(), c.canTry) << reason.value_or("");
    if (reason) {
        EXPECT_EQ(reason->find('\n'), std::string::npos) << "one line";
    }
}

// A platform named in QT_QPA_PLATFORM decides which variable counts: xcb needs DISPLAY, even with
// WAYLAND_DISPLAY set. In "wayland;xcb" with only DISPLAY set, the first entry fails and the
// second is enough.
INSTANTIATE_TEST_SUITE_P(
    Desktop, DisplayPresence,
    ::testing::Values(
        EnvironmentCase{"nothing", {}, false},
        EnvironmentCase{"an empty DISPLAY", {{"DISPLAY", ""}}, false},
        EnvironmentCase{"X11", {{"DISPLAY", ":0"}}, true},
        EnvironmentCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        EnvironmentCase{"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        EnvironmentCase{"offscreen with options",
                        {{"QT_QPA_PLATFORM", "offscreen:configfile=/tmp/s.json"}},
                        true},
        EnvironmentCase{"xcb without DISPLAY",
                        {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                        false},
        EnvironmentCase{"xcb with DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true},
        EnvironmentCase{"wayland-egl without WAYLAND_DISPLAY",
                        {{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":1"}},
                        false},
        EnvironmentCase{"a fallback list whose second entry works",
                        {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}},
                        true},
        EnvironmentCase{
            "a fallback list where none works", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, false}));

}  // namespace
}  // namespace qm::platform
