// History lines: a version, the time, the game, the deal number, the pairs and the outcome,
// and for a lost game, once asked, whether its deal could have been won.
#include "record/GameHistory.h"

#include "game/Card.h"
#include "game/Decimal.h"

#include <algorithm>

namespace record {

namespace {

constexpr std::string_view kVersion = "1";

// The longest line the program writes is under 90 bytes; anything longer is no line of ours,
// and is refused before it is split, so that a huge line costs no memory.
constexpr std::size_t kLineMaxBytes = 100;
constexpr std::size_t kMostWords = 9;

// The words of a line split at single spaces; false when there are more than kMostWords.
bool SplitWords(std::string_view line, std::array<std::string_view, kMostWords>& words,
                std::size_t& count) {
    count = 0;
    std::size_t start = 0;
    while (start <= line.size()) {
        if (count == kMostWords)
            return false;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words[count++] = line.substr(start, end - start);
        start = end + 1;
    }
    return true;
}

// A number as the program writes it: digits only, no leading zero.
std::optional<std::uint64_t> Number(std::string_view text, std::size_t digits) {
    return game::ParseDecimal(text, digits, game::LeadingZeros::Refused);
}

// A field of the time: digits of a fixed width, zeros in front, which the shape has checked.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    return static_cast<int>(
        game::ParseDecimal(text.substr(at, count), count, game::LeadingZeros::Allowed).value_or(0));
}

// YYYY-MM-DDTHH:MM:SSZ, digits where digits belong, and a moment that exists: a month of the
// year, a day of that month, a time of day.
bool IsTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    if (text.size() != kShape.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (kShape[i] == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != kShape[i])
            return false;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return false;
    return Digits(text, 11, 2) < 24 && Digits(text, 14, 2) < 60 && Digits(text, 17, 2) < 60;
}

constexpr std::string_view kCouldWinWords[] = {"", "winnable", "not-winnable", "unknown"};
constexpr std::string_view kDemoWord = "demo";
constexpr std::string_view kWinnableOnlyWord = "winnable-only";

} // namespace

std::string EncodeHistoryLine(const FinishedGame& finished) {
    std::string line(kVersion);
    // Each word after a single space.
    const auto word = [&line](std::string_view text) {
        line += ' ';
        line += text;
    };
    word(finished.when);
    word(game::GameWord(finished.game));
    word(std::to_string(finished.deal));
    word(std::to_string(finished.pairs));
    word(finished.won ? "won" : "lost");
    if (!finished.won && finished.couldWin != CouldWin::NotAsked)
        word(kCouldWinWords[static_cast<int>(finished.couldWin)]);
    if (finished.demo)
        word(kDemoWord);
    if (finished.winnableOnly)
        word(kWinnableOnlyWord);
    return line;
}

std::optional<FinishedGame> DecodeHistoryLine(std::string_view line) {
    std::array<std::string_view, kMostWords> words;
    std::size_t count = 0;
    if (line.size() > kLineMaxBytes || !SplitWords(line, words, count) || count < 6 ||
        words[0] != kVersion || !IsTime(words[1]))
        return std::nullopt;
    FinishedGame finished;
    finished.when = words[1];
    const auto kind = game::GameFromWord(words[2]);
    if (!kind)
        return std::nullopt;
    finished.game = *kind;
    const auto deal = Number(words[3], game::kDealNumberDigits);
    const auto pairs = Number(words[4], 2);
    if (!deal || !game::IsDealNumber(*deal) || !pairs)
        return std::nullopt;
    finished.deal = static_cast<game::DealNumber>(*deal);
    finished.pairs = static_cast<int>(*pairs);
    if (words[5] != "won" && words[5] != "lost")
        return std::nullopt;
    finished.won = words[5] == "won";
    // A won game has every pair out; a lost one is recorded only once a pair was taken, and
    // never with the last.
    constexpr int kAllPairs = game::kDeckSize / 2;
    if (finished.won ? finished.pairs != kAllPairs
                     : finished.pairs < 1 || finished.pairs >= kAllPairs)
        return std::nullopt;
    // The words after the outcome, each in its place or absent: whether the deal could be won
    // (lost games only), then the two marks.
    std::size_t next = 6;
    if (next < count) {
        const auto* found =
            std::find(std::begin(kCouldWinWords) + 1, std::end(kCouldWinWords), words[next]);
        if (found != std::end(kCouldWinWords)) {
            if (finished.won)
                return std::nullopt;
            finished.couldWin = static_cast<CouldWin>(found - std::begin(kCouldWinWords));
            ++next;
        }
    }
    if (next < count && words[next] == kDemoWord) {
        finished.demo = true;
        ++next;
    }
    if (next < count && words[next] == kWinnableOnlyWord) {
        finished.winnableOnly = true;
        ++next;
    }
    if (next != count)
        return std::nullopt;
    return finished;
}

HistoryReading ReadHistory(std::string_view text) {
    HistoryReading reading;
    // One line a game at most: room for all at once, never a second copy while growing.
    reading.games.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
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

void AddToFigures(GameFigures& f, const FinishedGame& finished) {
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

std::array<GameFigures, 2> CountFigures(const std::vector<FinishedGame>& games, DealWay way) {
    std::array<GameFigures, 2> figures{};
    for (const FinishedGame& finished : games)
        if (!finished.demo && finished.winnableOnly == (way == DealWay::WinnableOnly))
            AddToFigures(figures[FiguresIndex(finished.game)], finished);
    return figures;
}

std::array<int, 2> CountDemoGames(const std::vector<FinishedGame>& games) {
    std::array<int, 2> demos{};
    for (const FinishedGame& finished : games)
        if (finished.demo)
            ++demos[finished.game == game::GameKind::Tamore ? 0 : 1];
    return demos;
}

void AddToRecordFigures(RecordFigures& figures, const FinishedGame& finished) {
    const std::size_t index = FiguresIndex(finished.game);
    if (finished.demo)
        ++figures.demo[index];
    else
        AddToFigures((finished.winnableOnly ? figures.winnableOnly : figures.usual)[index],
                     finished);
}

RecordFigures CountRecordFigures(const std::vector<FinishedGame>& games) {
    return {CountFigures(games, DealWay::Usual), CountFigures(games, DealWay::WinnableOnly),
            CountDemoGames(games)};
}

std::string ShareWon(const GameFigures& figures) {
    if (figures.played == 0)
        return "—";
    return std::to_string((figures.won * 100 + figures.played / 2) / figures.played) + "%";
}

} // namespace record
