// The record of games: a history of finished games, one line each, from which the figures
// the record's window shows are counted.
#pragma once

#include "game/DealNumber.h"
#include "game/GameKind.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// Whether a lost game's deal could still have been won from its start.
enum class CouldWin { NotAsked, Yes, No, Unknown };

struct FinishedGame {
    std::string when; // UTC, 2026-12-16T15:48:45Z
    game::GameKind game = game::GameKind::Tamore;
    game::DealNumber deal = game::kFirstDealNumber;
    int pairs = 0; // the most pairs out at once; 26 when won
    bool won = false;
    CouldWin couldWin = CouldWin::NotAsked;
    // The demo played some of it: never the player's win, counted apart.
    bool demo = false;
    // Dealt by the option that deals only games that can be won: its figures stand apart.
    bool winnableOnly = false;

    bool operator==(const FinishedGame&) const = default;
};

// One line, without its newline: "1 2026-12-16T15:48:45Z tamore 12345 26 won", then for a lost
// game whether its deal could be won, and "demo" and "winnable-only" for the games so marked.
std::string EncodeHistoryLine(const FinishedGame& finished);
// Nothing for a line that cannot be read; such a line is skipped, and kept in the file.
std::optional<FinishedGame> DecodeHistoryLine(std::string_view line);

struct HistoryReading {
    std::vector<FinishedGame> games;
    int unreadLines = 0;
};
HistoryReading ReadHistory(std::string_view text);

// How the games counted together were dealt: by the clock, or only among games that can be
// won.
enum class DealWay { Usual, WinnableOnly };

// The figures of one game, counted over the history in order.
struct GameFigures {
    int played = 0;
    int won = 0;
    int streak = 0; // the current streak: games won in a row (> 0) or lost in a row (< 0)
    int longestWinning = 0;
    int longestLosing = 0;
    int lostButWinnable = 0;

    bool operator==(const GameFigures&) const = default;
};
// The figures after one more game, the latest.
void AddToFigures(GameFigures& figures, const FinishedGame& finished);
// Index 0 タモレ, 1 モンテカルロ.
constexpr std::size_t FiguresIndex(game::GameKind kind) {
    return kind == game::GameKind::Tamore ? 0 : 1;
}
// Index 0 タモレ, 1 モンテカルロ: the games dealt `way`, leaving out those the demo played.
std::array<GameFigures, 2> CountFigures(const std::vector<FinishedGame>& games,
                                        DealWay way = DealWay::Usual);
// The games the demo played, however dealt, of each game.
std::array<int, 2> CountDemoGames(const std::vector<FinishedGame>& games);

// Everything the record's window shows: the figures of the games dealt by the clock, apart
// from those dealt only among games that can be won, and the games the demo played.
struct RecordFigures {
    std::array<GameFigures, 2> usual{};
    std::array<GameFigures, 2> winnableOnly{};
    std::array<int, 2> demo{};

    bool operator==(const RecordFigures&) const = default;
};
// The record's figures after one more game, the latest, counted where it belongs.
void AddToRecordFigures(RecordFigures& figures, const FinishedGame& finished);
RecordFigures CountRecordFigures(const std::vector<FinishedGame>& games);

// "62%"-style share, or "—" before any game.
std::string ShareWon(const GameFigures& figures);

} // namespace record
