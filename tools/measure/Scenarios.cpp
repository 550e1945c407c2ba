// The game's run: launch, rest on the panel, the opening deal, rest, a deal from the menu bar,
// a click on a card. The minimal program's: launch and rest. Everything is seen from outside,
// on the screen and in /proc.
#include "Scenarios.h"

#include "Process.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

namespace measure {

namespace {

constexpr Pixel kTableGreen = 0x008000;
// The window colour of Qt's Fusion style: the minimal program's whole client area.
constexpr Pixel kFusionWindow = 0xEFEFEF;
constexpr int kViewWidth = 600;
constexpr int kViewHeight = 500;
// Nothing may move for this long before an animation counts as ended; the slowest timer
// that drives one ticks every 100 ms.
constexpr double kStillMs = 1000;
constexpr double kTimeoutMs = 20000;
// The first deal number whose first two cards are of one rank.
constexpr int kPairFirstDeal = 46;

void Sleep(double milliseconds) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
}

void EnsureRunning(Program& program, const char* waitingFor) {
    if (!program.Running())
        throw std::runtime_error(std::string("the program ended while waiting for ") + waitingFor);
}

// A row of `picture` holding `colour` over nearly the client area's width without a break.
bool HasLongRun(const Picture& picture, Pixel colour) {
    for (int y = 0; y < picture.height; ++y) {
        int run = 0;
        for (int x = 0; x < picture.width; ++x) {
            run = picture.At(x, y) == colour ? run + 1 : 0;
            if (run >= kViewWidth - 10)
                return true;
        }
    }
    return false;
}

// Milliseconds from `started` until the client area's colour shows: windows are centred, so
// rows through the middle of the screen cross it, and a few rows are cheap to grab.
double WaitForFirstFrame(Display& display, Program& program, Pixel colour,
                         Clock::time_point started) {
    while (MillisecondsSince(started) < kTimeoutMs) {
        EnsureRunning(program, "its first frame");
        for (int k = -6; k <= 6; ++k) {
            const int y = display.Height() / 2 + 37 * k;
            const Picture row = display.Grab({0, y, display.Width(), 1});
            if (HasLongRun(row, colour))
                return std::chrono::duration<double, std::milli>(row.taken - started).count();
        }
        // The program may want both cores while it starts; polling leaves it one.
        Sleep(1);
    }
    throw std::runtime_error("no first frame within 20 s");
}

// The game's view: the bounding box of the table green, 600 × 500 (times the scale) at the
// start.
Area LocateView(Display& display, int scale) {
    const Picture screen = display.Grab({0, 0, display.Width(), display.Height()});
    int left = screen.width, top = screen.height, right = -1, bottom = -1;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.At(x, y) == kTableGreen) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const Area view{left, top, right - left + 1, bottom - top + 1};
    if (view.width != kViewWidth * scale || view.height != kViewHeight * scale)
        throw std::runtime_error("the table green does not span 600 x 500 game pixels");
    return view;
}

struct Changes {
    Clock::time_point first;
    Clock::time_point last;
};

// Grabs `area` over and over until it has held still for kStillMs after changing from
// `before`: the times of the first and the last grab that differed from the one before it.
Changes WatchUntilStill(Display& display, Program& program, const Area& area, Picture before) {
    const Clock::time_point started = Clock::now();
    bool changed = false;
    Changes changes;
    while (MillisecondsSince(started) < kTimeoutMs) {
        EnsureRunning(program, "the screen to settle");
        Picture now = display.Grab(area);
        if (!(now == before)) {
            if (!changed)
                changes.first = now.taken;
            changed = true;
            changes.last = now.taken;
            before = std::move(now);
        } else if (changed && MillisecondsSince(changes.last) >= kStillMs) {
            return changes;
        }
        // Room for the program and the server between grabs, on a machine of two cores.
        Sleep(1);
    }
    throw std::runtime_error(changed ? "the view did not settle within 20 s"
                                     : "the view did not change within 20 s");
}

Rest MeasureRest(Program& program) {
    const Usage before = program.ReadUsage();
    Sleep(kRestSeconds * 1000.0);
    const Usage after = program.ReadUsage();
    return {(after.cpuMs - before.cpuMs) / (kRestSeconds * 10.0),
            static_cast<double>(after.switches - before.switches)};
}

// Clicks (x, y) and times the animation it starts until the view settles.
Animation MeasureAnimation(Display& display, Program& program, const Area& view, int x, int y) {
    const Picture before = display.Grab(view);
    const Usage used = program.ReadUsage();
    const Clock::time_point clicked = Clock::now();
    display.Click(x, y);
    const Changes changes = WatchUntilStill(display, program, view, before);
    const double span = std::chrono::duration<double, std::milli>(changes.last - clicked).count();
    return {std::chrono::duration<double, std::milli>(changes.last - changes.first).count(),
            (program.ReadUsage().cpuMs - used.cpuMs) / span * 100.0};
}

// The menu bar's items above the view, as spans of dark columns, left to right; a gap wider
// than any inside a caption parts two items.
std::vector<std::pair<int, int>> MenuBarItems(Display& display, const Area& view, int scale) {
    const int kMaxBarHeight = 40 * scale;
    const int kMinGap = 8 * scale;
    const Picture strip = display.Grab({view.x, view.y - kMaxBarHeight, view.width, kMaxBarHeight});
    // The bar's rows: up from the view to where the screen's black shows at its empty right end.
    int top = strip.height;
    while (top > 0 && strip.At(strip.width - 5, top - 1) != 0)
        --top;
    std::vector<std::pair<int, int>> items;
    int lastDark = -kMinGap - 1;
    for (int x = 0; x < strip.width; ++x) {
        bool dark = false;
        for (int y = top; y < strip.height && !dark; ++y) {
            const Pixel p = strip.At(x, y);
            dark = std::max({p >> 16, (p >> 8) & 0xFF, p & 0xFF}) < 128;
        }
        if (!dark)
            continue;
        if (x - lastDark > kMinGap)
            items.emplace_back(x, x);
        else
            items.back().second = x;
        lastDark = x;
    }
    return items;
}

} // namespace

GameFigures MeasureGame(Display& display, const std::string& path, int scale, bool launchOnly) {
    GameFigures figures;
    const Clock::time_point started = Clock::now();
    // A deal whose first two cards are a pair side by side, so that two clicks take it.
    Program program(path, scale, {"--deal", std::to_string(kPairFirstDeal)});
    figures.launchMs = WaitForFirstFrame(display, program, kTableGreen, started);
    // Start-up's memory, before the screen is searched; what a game adds comes at the end.
    figures.peakMiB = program.PeakMiB();
    const Area view = LocateView(display, scale);
    const int s = scale;
    if (launchOnly)
        return figures;

    // Whatever start-up leaves to do lazily is not rest.
    Sleep(2000);
    figures.onPanel = MeasureRest(program);

    // The panel's first button chooses タモレ.
    figures.openingDeal =
        MeasureAnimation(display, program, view, view.x + 300 * s, view.y + 210 * s);
    figures.afterDeal = MeasureRest(program);

    const auto items = MenuBarItems(display, view, scale);
    // ゲーム, カードを配る, ヒントを出す, 記録, 表示 and ヘルプ.
    if (items.size() != 6)
        throw std::runtime_error("the menu bar does not show six items");
    const int dealItem = (items[1].first + items[1].second) / 2;
    figures.dealFlight =
        MeasureAnimation(display, program, view, view.x + dealItem, view.y - 10 * s);

    // A press on the first card marks it: its strip shows inverted.
    const Area strip{view.x + 30 * s, view.y + 25 * s, 20 * s, 10 * s};
    const Picture unmarked = display.Grab(strip);
    const Clock::time_point clicked = Clock::now();
    display.Click(view.x + 55 * s, view.y + 40 * s);
    for (;;) {
        EnsureRunning(program, "the marked card");
        if (MillisecondsSince(clicked) > kTimeoutMs)
            throw std::runtime_error("the clicked card was not inverted within 20 s");
        const Picture now = display.Grab(strip);
        if (now == unmarked)
            continue;
        if (now.At(0, 0) != (~unmarked.At(0, 0) & 0xFFFFFF))
            throw std::runtime_error("the clicked card changed but does not show inverted");
        figures.clickToInvertedMs =
            std::chrono::duration<double, std::milli>(now.taken - clicked).count();
        break;
    }

    figures.peakAfterPlayMiB = program.PeakMiB();

    // Its partner beside it takes the pair; 新規ゲーム, the first item of the first menu,
    // then ends the game lost, which the record notes with whether its deal could be won.
    figures.pair =
        MeasureAnimation(display, program, view, view.x + (55 + 71) * s, view.y + 40 * s);
    // What is written to the disk after a move comes within a second.
    Sleep(2000);
    figures.atRestWithGameMiB = program.ResidentMiB();
    const Picture beforeNewGame = display.Grab(view);
    display.Click(view.x + (items[0].first + items[0].second) / 2, view.y - 10 * s);
    Sleep(500);
    display.Click(view.x + items[0].first + 20 * s, view.y + 12 * s);
    WatchUntilStill(display, program, view, beforeNewGame);
    // The record's solve and write run on a thread of their own, in a fraction of a second.
    Sleep(2000);
    figures.afterPlayMiB = program.ResidentMiB();
    return figures;
}

MinimalFigures MeasureMinimal(Display& display, const std::string& path, int scale,
                              bool launchOnly) {
    MinimalFigures figures;
    const Clock::time_point started = Clock::now();
    Program program(path, scale);
    figures.launchMs = WaitForFirstFrame(display, program, kFusionWindow, started);
    figures.peakMiB = program.PeakMiB();
    if (launchOnly)
        return figures;
    Sleep(2000);
    figures.atRest = MeasureRest(program);
    figures.atRestMiB = program.ResidentMiB();
    return figures;
}

} // namespace measure
