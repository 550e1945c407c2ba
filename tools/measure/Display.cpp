// Grabs through GetImage on the root window and clicks through the XTEST extension.
#include "Display.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace measure {

double MillisecondsSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// A failed connection or an unsuitable screen does not throw: connection_ stays null, so Open()
// returns false and the destructor has nothing to close.
Display::Display() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object must still be released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Grab copies the server's pixels as 32-bit words without converting them, which only fits a
    // root window of this depth.
    if (screen->root_depth != 24) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = screen->root;
    width_ = screen->width_in_pixels;
    height_ = screen->height_in_pixels;
    // This reply belongs to the connection's cache and must not be freed here.
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    hasTest_ = test != nullptr && test->present;
}

Display::~Display() {
    if (connection_)
        xcb_disconnect(connection_);
}

// Needs an open display, and waits for the server's answer. An area reaching off the screen makes
// the server return an error, which becomes the exception.
Picture Display::Grab(const Area& area) {
    const Clock::time_point asked = Clock::now();
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                      static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                      static_cast<std::uint16_t>(area.width),
                      static_cast<std::uint16_t>(area.height), ~0u),
        &error);
    const Clock::time_point received = Clock::now();
    if (!reply) {
        std::free(error);
        throw std::runtime_error("the X server refused a screen grab");
    }
    Picture picture;
    picture.width = area.width;
    picture.height = area.height;
    // The server reads the pixels somewhere between the two times, so the midpoint is wrong by at
    // most half the round trip: 4 ms for one of 8 ms.
    picture.taken = asked + (received - asked) / 2;
    // Depth 24 comes as 32 bits a pixel: 0x00RRGGBB in the server's (our) byte order.
    const std::size_t count = static_cast<std::size_t>(area.width) * area.height;
    picture.pixels.resize(count);
    // The length check keeps the copy from reading past the end of the reply.
    if (static_cast<std::size_t>(xcb_get_image_data_length(reply)) >= count * sizeof(Pixel))
        std::memcpy(picture.pixels.data(), xcb_get_image_data(reply), count * sizeof(Pixel));
    // The top byte carries no colour; clearing it lets two pictures compare equal by colour alone.
    for (Pixel& pixel : picture.pixels)
        pixel &= 0x00FFFFFF;
    std::free(reply);
    return picture;
}

void Display::Click(int x, int y) {
    if (!hasTest_)
        throw std::runtime_error("the X server has no XTEST extension to click with");
    // The motion must go first, because a button event carries no position and lands wherever the
    // pointer is. The 0 after the event type makes the coordinates absolute.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip, so the events are in the server's hands when this returns.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

} // namespace measure
