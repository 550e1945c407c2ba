// The X screen as the measurements see it from outside the program: grabs of its pixels and
// presses of the pointer, both through the server as a user's would go.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace measure {

using Pixel = std::uint32_t; // 0x00RRGGBB
using Clock = std::chrono::steady_clock;

// Milliseconds from `since` to now.
double MillisecondsSince(Clock::time_point since);

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    Clock::time_point taken; // halfway between asking and receiving

    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(const Picture& other) const { return pixels == other.pixels; }
};

class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Open() const { return connection_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    Picture Grab(const Area& area);
    // Moves the pointer to (x, y) on the screen and presses and releases the left button.
    void Click(int x, int y);

private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool hasTest_ = false;
};

} // namespace measure
