// `make bench`'s frame costs: every frame of the opening deal, of a pair's closing-up and
// refill, and of a row dealt from the menu, at drawing scales 1, 2 and 4 with the real card
// sheet; for each, the bytes it changes on the screen and its time against a memcpy of those
// bytes. Each frame's time takes in the window's copy of the changed parts into a picture of
// its own, as the view at 100 % makes it: from the screen image, or with the flights left to
// the window, composed from the snapshot and the faces. The rest of the window's repaint is not
// in it: `make measure` takes the whole program.
//
// Usage: frame_costs [--frames] [--repeats N] [--scale S]
#include "game/Partners.h"
#include "shell/window/CardSheet.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SimulatedClock.h"
#include "ui/TForm1.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
    long long bytes = 0;
    double microseconds = 0;
};

// Starts an animation with `start` (the player's click or menu choice) and fires the form's
// ticks one by one until nothing runs; the start and each tick are a frame, and their changed
// parts are copied into `window` as the view copies them.
template <typename Start>
std::vector<Frame> Animation(ui::TForm1& form, test_support::SimulatedClock& clock,
                             std::vector<platform::DevicePixel>& window, Start start) {
    const platform::Surface& screen = form.table.Image1;
    const int scale = screen.Scale();
    const int stride = screen.DeviceWidth();
    std::vector<Frame> frames;
    form.table.Image1.TakeDirtyRegion();
    for (bool first = true; first || clock.AnyRunning(); first = false) {
        const Clock::time_point started = Clock::now();
        if (first)
            start();
        else
            clock.FireNext(std::numeric_limits<std::int64_t>::max());
        const platform::DirtyRegion changed = form.table.Image1.TakeDirtyRegion();
        for (const platform::Rect& part : changed)
            form.table.ForEachScreenPiece(part, [&](const platform::Surface& source,
                                                    const platform::Rect& from,
                                                    const platform::Rect& to) {
                source.CopyOut(from,
                               window.data() +
                                   static_cast<std::ptrdiff_t>(to.top) * scale * stride +
                                   to.left * scale,
                               stride);
            });
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - started).count();
        // A tick that changes nothing on the screen (a plan, the rest after the last frame)
        // is still the animation's work.
        frames.push_back({changed.Area() * scale * scale * 4, us});
    }
    return frames;
}

// The three animations on one game, in turn; with the flights left to the window or not.
std::map<std::string, std::vector<Frame>> PlayOnce(const platform::Surface& sheet,
                                                   bool windowComposes) {
    test_support::SimulatedClock clock;
    test_support::ScriptedDialogs dialogs;
    game::SeededDeals deals([] { return std::uint64_t{20261216}; });
    ui::TForm1 form(clock, dialogs, deals);
    form.table.UseCardSheet(sheet);
    form.table.LetViewComposeFlights(windowComposes);
    form.FormCreate();
    std::vector<platform::DevicePixel> window(
        static_cast<std::size_t>(form.table.Image1.DeviceWidth()) *
        form.table.Image1.DeviceHeight());
    std::map<std::string, std::vector<Frame>> frames;
    const std::string how = windowComposes ? ", window composes" : "";
    frames["opening deal" + how] = Animation(form, clock, window, [&] { form.Button1Click(); });
    const auto pairs = game::TakeablePairs(form.state);
    if (!pairs.empty()) {
        const int columns = form.state.ColumnCount();
        // The first card marked is a move of its own; the second starts the animation.
        test_support::ClickCell(form, game::CellAt(pairs.front().first, columns));
        frames["pair: closing-up and refill" + how] = Animation(form, clock, window, [&] {
            test_support::ClickCell(form, game::CellAt(pairs.front().second, columns));
        });
    }
    frames["row dealt" + how] = Animation(form, clock, window, [&] { form.N7Click(); });
    return frames;
}

// The best of several memcpys of `bytes` between two buffers that hold them.
double MemcpyMicroseconds(long long bytes) {
    if (bytes == 0)
        return 0;
    static std::map<long long, double> known;
    if (const auto found = known.find(bytes); found != known.end())
        return found->second;
    std::vector<char> from(static_cast<std::size_t>(bytes), 1);
    std::vector<char> to(static_cast<std::size_t>(bytes), 0);
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < 7; ++i) {
        const Clock::time_point started = Clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - started).count();
        best = std::min(best, us);
        from[static_cast<std::size_t>(i) % from.size()] ^= to[0];
    }
    known[bytes] = best;
    return best;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    bool listFrames = false;
    int repeats = 5;
    int onlyScale = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0)
            listFrames = true;
        else if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc)
            repeats = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            onlyScale = std::atoi(argv[++i]);
    }
    // The sheet for scale 4 is drawn with text outlines, which need the font database.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    std::printf("%-6s %-45s %6s %11s %11s %11s %10s %10s %10s %9s\n", "scale", "animation",
                "frames", "changed MB", "median KB", "max KB", "time ms", "median us", "memcpy ms",
                "x memcpy");
    for (const int scale : {1, 2, 4}) {
        if (onlyScale != 0 && scale != onlyScale)
            continue;
        const platform::Surface sheet = shell::LoadCardSheet(scale);
        // The same frames each time: each frame's time is its best of the repeats.
        std::map<std::string, std::vector<Frame>> best;
        for (int run = 0; run < 2 * repeats; ++run)
            for (auto& [name, frames] : PlayOnce(sheet, run % 2 == 1)) {
                auto& kept = best[name];
                if (kept.size() != frames.size()) {
                    kept = frames;
                    continue;
                }
                for (std::size_t i = 0; i < frames.size(); ++i)
                    kept[i].microseconds = std::min(kept[i].microseconds, frames[i].microseconds);
            }
        for (const auto& [name, frames] : best) {
            long long bytes = 0;
            long long most = 0;
            double us = 0;
            double floor = 0;
            std::vector<double> sizes;
            std::vector<double> times;
            for (const Frame& f : frames) {
                bytes += f.bytes;
                most = std::max(most, f.bytes);
                us += f.microseconds;
                floor += MemcpyMicroseconds(f.bytes);
                sizes.push_back(static_cast<double>(f.bytes));
                times.push_back(f.microseconds);
            }
            std::printf("%-6d %-45s %6zu %11.1f %11.1f %11.1f %10.2f %10.1f %10.2f %8.2fx\n", scale,
                        name.c_str(), frames.size(), static_cast<double>(bytes) / 1e6,
                        Median(sizes) / 1e3, static_cast<double>(most) / 1e3, us / 1e3,
                        Median(times), floor / 1e3, floor > 0 ? us / floor : 0.0);
            if (!listFrames)
                continue;
            for (std::size_t i = 0; i < frames.size(); ++i)
                std::printf("       frame %3zu  %9.1f KB  %9.1f us  memcpy %8.1f us\n", i,
                            static_cast<double>(frames[i].bytes) / 1e3, frames[i].microseconds,
                            MemcpyMicroseconds(frames[i].bytes));
        }
    }
    return 0;
}
