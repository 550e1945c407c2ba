// History lines: a version, the time, the game, the deal number, the pairs and the outcome,
// and for a lost game, once asked, whether its deal could have been won.
#include "ui/GameHistory.h"

#include <algorithm>
#include <charconv>

namespace ui {

namespace {

// DecodeHistoryLine refuses a line whose first word differs from this, so a new value turns lines
// already stored into unread ones.
constexpr std::string_view kVersion = "1";

// The words are views into the line and last only as long as its text. Two spaces in a row give an
// empty word between them, which still counts towards the number of words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < line.size()) {
        // Without a further space, find gives npos; the clamp to the line's size makes this the
        // last word and ends the loop.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The first character must be a digit because from_chars would also take a minus sign. The limit
// on digits keeps the value far from overflow for the lengths asked here, 9 and 2.
std::optional<long long> Number(std::string_view text, std::size_t digits) {
    if (text.empty() || text.size() > digits || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: "12x" stops after 12 and is refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// YYYY-MM-DDTHH:MM:SSZ, digits where digits belong.
bool IsTime(std::string_view text) {
    // A 0 here stands for any digit and the rest must match exactly. Only the shape is checked, so
    // a month of 99 passes.
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    if (text.size() != kShape.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (kShape[i] == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != kShape[i])
            return false;
    return true;
}

// A word's index is the numeric value of its CouldWin, for writing and reading alike, so the two
// orders must change together.
constexpr std::string_view kCouldWinWords[] = {"", "winnable", "not-winnable", "unknown"};

} // namespace

// The line comes back without a newline. ReadHistory accepts only lines that end in one, so it has
// to be added when the line is stored.
std::string EncodeHistoryLine(const FinishedGame& finished) {
    std::string line(kVersion);
    line += " " + finished.when;
    line += finished.game == 1 ? " tamore " : " montecarlo ";
    line += std::to_string(finished.deal) + " " + std::to_string(finished.pairs);
    line += finished.won ? " won" : " lost";
    if (!finished.won && finished.couldWin != CouldWin::NotAsked) {
        line += " ";
        line += kCouldWinWords[static_cast<int>(finished.couldWin)];
    }
    return line;
}

std::optional<FinishedGame> DecodeHistoryLine(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if ((words.size() != 6 && words.size() != 7) || words[0] != kVersion || !IsTime(words[1]))
        return std::nullopt;
    FinishedGame finished;
    finished.when = words[1];
    if (words[2] != "tamore" && words[2] != "montecarlo")
        return std::nullopt;
    finished.game = words[2] == "tamore" ? 1 : 2;
    const auto deal = Number(words[3], 9);
    const auto pairs = Number(words[4], 2);
    if (!deal || !game::IsDealNumber(*deal) || !pairs || *pairs > 26)
        return std::nullopt;
    finished.deal = static_cast<game::DealNumber>(*deal);
    finished.pairs = static_cast<int>(*pairs);
    if (words[5] != "won" && words[5] != "lost")
        return std::nullopt;
    finished.won = words[5] == "won";
    // A win means all 26 pairs were taken, so a won line with fewer contradicts itself.
    if (finished.won && finished.pairs != 26)
        return std::nullopt;
    if (words.size() == 7) {
        // The search skips the empty word at index 0; otherwise an empty seventh word would pass
        // as an answer.
        const auto* found =
            std::find(std::begin(kCouldWinWords) + 1, std::end(kCouldWinWords), words[6]);
        if (finished.won || found == std::end(kCouldWinWords))
            return std::nullopt;
        finished.couldWin = static_cast<CouldWin>(found - std::begin(kCouldWinWords));
    }
    return finished;
}

// A line that can't be decoded is counted and skipped, so one damaged line doesn't cost the games
// after it.
HistoryReading ReadHistory(std::string_view text) {
    HistoryReading reading;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // A last line without its newline is a write that never finished.
        if (end == text.size() || !line.empty()) {
            if (auto finished = end < text.size() ? DecodeHistoryLine(line) : std::nullopt)
                reading.games.push_back(std::move(*finished));
            else
                ++reading.unreadLines;
        }
        start = end + 1;
    }
    return reading;
}

// The streaks follow the order of the games given. A streak is positive for wins and negative for
// losses: after three losses it is -3, and a win makes it max(-3, 0) + 1 = 1.
std::array<GameFigures, 2> CountFigures(const std::vector<FinishedGame>& games) {
    std::array<GameFigures, 2> figures{};
    for (const FinishedGame& finished : games) {
        GameFigures& f = figures[finished.game == 1 ? 0 : 1];
        ++f.played;
        if (finished.won) {
            ++f.won;
            f.streak = std::max(f.streak, 0) + 1;
            f.longestWinning = std::max(f.longestWinning, f.streak);
        } else {
            f.streak = std::min(f.streak, 0) - 1;
            f.longestLosing = std::max(f.longestLosing, -f.streak);
            if (finished.couldWin == CouldWin::Yes)
                ++f.lostButWinnable;
        }
    }
    return figures;
}

std::string ShareWon(const GameFigures& figures) {
    if (figures.played == 0)
        return "—";
    // Adding half the divisor rounds to the nearest percent: 2 won of 3 gives (200 + 1) / 3 = 67.
    return std::to_string((figures.won * 100 + figures.played / 2) / figures.played) + "%";
}

} // namespace ui
