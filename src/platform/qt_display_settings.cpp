/*
 * Lists and switches the sizes of the first X11 screen through RandR, using the xcb connection Qt
 * already has open. Away from X11, or when the server gives no screen info, ListModes falls back
 * to a single mode taken from Qt's primary screen and TryChangeMode fails. The current width and
 * height come from Qt in either case.
 */
#include "platform/qt_display_settings.h"

#include <xcb/randr.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>

namespace qm::platform {
namespace {

// xcb hands out replies allocated with malloc, and the caller owns them.
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
using ScreenInfo = std::unique_ptr<xcb_randr_get_screen_info_reply_t, Free>;

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_screen_t* FirstScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// Needs a connection that is not null. Errors are not collected, so a failed request shows only as
// a null result.
ScreenInfo Info(xcb_connection_t* c) {
    const auto cookie = xcb_randr_get_screen_info(c, FirstScreen(c)->root);
    return ScreenInfo(xcb_randr_get_screen_info_reply(c, cookie, nullptr));
}

// QScreen counts in device-independent pixels: 1280x720 at a ratio of 1.5 is 1920x1080 real ones.
// Without a screen the size is invalid, -1 by -1.
QSize ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() * screen->devicePixelRatio() : QSize();
}

}  // namespace

std::optional<DisplayMode> QtDisplaySettings::ListModes(std::uint16_t number) {
    xcb_connection_t* c = Connection();
    const ScreenInfo info = c != nullptr ? Info(c) : nullptr;
    if (!info) {
        const QSize size = ScreenPixels();
        // The fallback has just mode 0, so a caller counting upwards gets nullopt at 1.
        if (number > 0 || size.isEmpty()) {
            return std::nullopt;
        }
        return DisplayMode{size.width(), size.height(), 0, 0, 0, 0};
    }
    if (number >= xcb_randr_get_screen_info_sizes_length(info.get())) {
        return std::nullopt;
    }
    const xcb_randr_screen_size_t& size = xcb_randr_get_screen_info_sizes(info.get())[number];
    DisplayMode mode;
    mode.width = size.width;
    mode.height = size.height;
    mode.bitsPerPixel = FirstScreen(c)->root_depth;
    // The server reports the rate in use, which says nothing about the other sizes; they get 0.
    mode.refreshHz = number == info->sizeID ? info->rate : 0;
    // The index in RandR's size list, the same kind of number TryChangeMode passes to the server.
    mode.platformHandle = number;
    return mode;
}

int QtDisplaySettings::CurrentWidth() {
    return ScreenPixels().width();
}

int QtDisplaySettings::CurrentHeight() {
    return ScreenPixels().height();
}

// Picks the listed size of the requested width and height and keeps the
// screen's rotation; the rate is left to the server.
ModeChange QtDisplaySettings::TryChangeMode(const DisplayMode& request) {
    xcb_connection_t* c = Connection();
    const ScreenInfo info = c != nullptr ? Info(c) : nullptr;
    if (!info) {
        return ModeChange::Failed;
    }
    const xcb_randr_screen_size_t* sizes = xcb_randr_get_screen_info_sizes(info.get());
    const int count = xcb_randr_get_screen_info_sizes_length(info.get());
    for (int i = 0; i < count; ++i) {
        if (sizes[i].width != request.width || sizes[i].height != request.height) {
            continue;
        }
        // The timestamp ties the index to the list it was read from; the server can refuse the
        // change if its configuration has moved on since. The first matching size decides, with no
        // further tries.
        const auto cookie = xcb_randr_set_screen_config(
            c, FirstScreen(c)->root, XCB_CURRENT_TIME, info->config_timestamp,
            static_cast<std::uint16_t>(i), info->rotation, 0);
        const std::unique_ptr<xcb_randr_set_screen_config_reply_t, Free> reply(
            xcb_randr_set_screen_config_reply(c, cookie, nullptr));
        // A reply may arrive and still carry a refusal, so its status counts too.
        return reply && reply->status == XCB_RANDR_SET_CONFIG_SUCCESS ? ModeChange::Changed
                                                                      : ModeChange::Failed;
    }
    return ModeChange::Failed;
}

bool QtDisplaySettings::StoreMode(const DisplayMode& request) {
    (void)request;
    return false;
}

void QtDisplaySettings::RestartComputer() {}

}  // namespace qm::platform
