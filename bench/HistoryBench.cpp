// Reading a history at its 16 MB cap: the time, and the most memory the reading holds at once
// beside the text itself. Two histories: whole lines as the program writes them, and one line of
// spaces as a hand or a fault might leave.
//
// Usage: history_bench
#include "record/GameHistory.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::size_t held = 0;
std::size_t mostHeld = 0;

} // namespace

// Every allocation counted, with its size kept in front of it.
void* operator new(std::size_t size) {
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block)
        throw std::bad_alloc();
    *block = size;
    held += size;
    mostHeld = std::max(mostHeld, held);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (!pointer)
        return;
    auto* block =
        reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    held -= *block;
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace {

constexpr std::size_t kCap = 16 * 1024 * 1024;

void Measure(const char* what, const std::string& text) {
    double best = 1e9;
    std::size_t peak = 0;
    std::size_t games = 0;
    for (int run = 0; run < 5; ++run) {
        const std::size_t before = held;
        mostHeld = held;
        const auto start = std::chrono::steady_clock::now();
        const record::HistoryReading reading = record::ReadHistory(text);
        const auto figures = record::CountFigures(reading.games);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        best = std::min(best, ms);
        peak = mostHeld - before;
        games = reading.games.size() + static_cast<std::size_t>(figures[0].played * 0);
    }
    std::printf("%-34s %6.1f ms  %6.1f MiB held at most (%.2fx the text)  %zu games\n", what, best,
                static_cast<double>(peak) / (1 << 20),
                static_cast<double>(peak) / static_cast<double>(text.size()), games);
}

} // namespace

int main() {
    std::string lines;
    const record::FinishedGame lost{
        "2026-12-16T15:48:45Z", game::GameKind::MonteCarlo, 123456789, 12, false,
        record::CouldWin::Yes};
    const std::string line = record::EncodeHistoryLine(lost) + "\n";
    while (lines.size() + line.size() <= kCap)
        lines += line;
    Measure("16 MB of whole lines", lines);
    Measure("16 MB line of spaces", std::string(kCap - 1, ' ') + "\n");
    return 0;
}
