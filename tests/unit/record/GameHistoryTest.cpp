// History lines written and read back, lines that cannot be read, and the figures counted.
#include "record/GameHistory.h"

#include <gtest/gtest.h>

namespace {

using enum game::GameKind;

record::FinishedGame Game(game::GameKind game, bool won,
                          record::CouldWin couldWin = record::CouldWin::NotAsked) {
    return {"2026-12-16T15:48:45Z", game, 12345, won ? 26 : 7, won, couldWin};
}

record::FinishedGame Marked(record::FinishedGame game, bool demo, bool winnableOnly) {
    game.demo = demo;
    game.winnableOnly = winnableOnly;
    return game;
}

TEST(GameHistory, LinesComeBackAsWritten) {
    for (const record::FinishedGame& game :
         {Game(Tamore, true), Game(MonteCarlo, false), Game(Tamore, false, record::CouldWin::Yes),
          Game(MonteCarlo, false, record::CouldWin::No),
          Game(Tamore, false, record::CouldWin::Unknown), Marked(Game(Tamore, true), true, false),
          Marked(Game(MonteCarlo, true), false, true),
          Marked(Game(Tamore, false, record::CouldWin::No), true, true),
          Marked(Game(MonteCarlo, false), false, true)}) {
        const std::string line = record::EncodeHistoryLine(game);
        EXPECT_EQ(record::DecodeHistoryLine(line), game) << line;
    }
    // The last moment of a leap day, and a game lost with all but one pair out.
    const record::FinishedGame leap{"2028-02-29T23:59:59Z", Tamore, 999999999, 25, false, {}};
    EXPECT_EQ(record::DecodeHistoryLine(record::EncodeHistoryLine(leap)), leap);
    EXPECT_EQ(record::EncodeHistoryLine(Game(MonteCarlo, false)),
              "1 2026-12-16T15:48:45Z montecarlo 12345 7 lost");
    // The longest line there is, every word at its widest.
    const record::FinishedGame widest =
        Marked({"2028-02-29T23:59:59Z", MonteCarlo, 999999999, 25, false, record::CouldWin::No},
               true, true);
    EXPECT_EQ(record::EncodeHistoryLine(widest),
              "1 2028-02-29T23:59:59Z montecarlo 999999999 25 lost not-winnable demo "
              "winnable-only");
    EXPECT_EQ(record::DecodeHistoryLine(record::EncodeHistoryLine(widest)), widest);
}

TEST(GameHistory, LinesThatCannotBeReadAreSkippedAndCounted) {
    const std::string good = record::EncodeHistoryLine(Game(Tamore, true)) + "\n";
    const char* bad[] = {
        "2 2026-12-16T15:48:45Z tamore 12345 26 won",       // another version
        "1 yesterday tamore 12345 26 won",                  // no time
        "1 2026-12-16T15:48:45Z solitaire 12345 26 won",    // no such game
        "1 2026-12-16T15:48:45Z tamore 0 26 won",           // deal number out of range
        "1 2026-12-16T15:48:45Z tamore 12345 27 lost",      // more pairs than the deck
        "1 2026-12-16T15:48:45Z tamore 12345 20 won",       // won without every pair
        "1 2026-12-16T15:48:45Z tamore 12345 26 won yes",   // a won game could always win
        "1 2026-12-16T15:48:45Z tamore 12345 7 lost maybe", // no such answer
        "1 2026-12-16T15:48:45Z tamore 12345 7",            // no outcome
        "1 2026-02-29T15:48:45Z tamore 12345 26 won",       // no such day in 2026
        "1 2026-13-16T15:48:45Z tamore 12345 26 won",       // no such month
        "1 2026-00-16T15:48:45Z tamore 12345 26 won",       // nor this one
        "1 2026-12-16T24:00:00Z tamore 12345 26 won",       // no such hour
        "1 2026-12-16T15:60:45Z tamore 12345 26 won",       // no such minute
        "1 2026-12-16T15:48:60Z tamore 12345 26 won",       // no such second
        "1 2026-12-16T15:48:45Z tamore 12345 0 lost",       // lost before any pair was taken
        "1 2026-12-16T15:48:45Z tamore 12345 26 lost",      // every pair out, and lost
        "1 2026-12-16T15:48:45Z tamore 012345 26 won",      // a number the program never writes
        "1 2026-12-16T15:48:45Z tamore 12345 07 lost",      // nor this one
        "1  2026-12-16T15:48:45Z tamore 12345 26 won",      // two spaces
        "1 2026-12-16T15:48:45Z tamore 12345 26 won ",      // a space at the end
        "1 2026-12-16T15:48:45Z tamore 12345 26 won winnable-only demo", // marks out of order
        "1 2026-12-16T15:48:45Z tamore 12345 26 won demo demo",          // a mark twice
        "1 2026-12-16T15:48:45Z tamore 12345 7 lost demo winnable",      // answer after a mark
        "1 2026-12-16T15:48:45Z tamore 12345 26 won winnable",           // a won game's answer
    };
    std::string text = good;
    for (const char* line : bad)
        text += std::string(line) + "\n";
    // Lines far longer than any the program writes are refused unsplit: a file of spaces
    // costs no more than its size.
    text += std::string(16 * 1024 * 1024, ' ') + "\n";
    text += record::EncodeHistoryLine(Game(Tamore, true)) + std::string(100, ' ') + "\n";
    // A last line without its newline is a write that never finished.
    text += good + good.substr(0, 20);
    const record::HistoryReading reading = record::ReadHistory(text);
    EXPECT_EQ(reading.games.size(), 2u);
    EXPECT_EQ(reading.unreadLines, static_cast<int>(std::size(bad)) + 3);
}

TEST(GameHistory, FiguresCountEachGameApartWithItsStreaks) {
    using record::CouldWin;
    const std::vector<record::FinishedGame> games = {
        Game(Tamore, true),      Game(Tamore, true),
        Game(MonteCarlo, false), Game(Tamore, false, CouldWin::Yes),
        Game(Tamore, false),     Game(Tamore, false),
        Game(Tamore, true),      Game(MonteCarlo, false, CouldWin::No),
    };
    const auto figures = record::CountFigures(games);
    EXPECT_EQ(figures[0].played, 6);
    EXPECT_EQ(figures[0].won, 3);
    EXPECT_EQ(figures[0].streak, 1);
    EXPECT_EQ(figures[0].longestWinning, 2);
    EXPECT_EQ(figures[0].longestLosing, 3);
    EXPECT_EQ(figures[0].lostButWinnable, 1);
    EXPECT_EQ(record::ShareWon(figures[0]), "50%");
    EXPECT_EQ(figures[1].played, 2);
    EXPECT_EQ(figures[1].streak, -2);
    EXPECT_EQ(figures[1].longestWinning, 0);
    EXPECT_EQ(record::ShareWon(figures[1]), "0%");
    EXPECT_EQ(record::ShareWon(record::GameFigures{}), "—");
}

TEST(GameHistory, DemoGamesAndWinnableDealsAreCountedApart) {
    const std::vector<record::FinishedGame> games = {
        Game(Tamore, false),
        Marked(Game(Tamore, true), true, false), // the demo's win is nobody's
        Marked(Game(Tamore, true), false, true),
        Marked(Game(Tamore, true), false, true),
        Marked(Game(MonteCarlo, true), true, true),
        Game(Tamore, false),
    };
    const record::RecordFigures figures = record::CountRecordFigures(games);
    // The usual deals' streak runs across the games counted apart.
    EXPECT_EQ(figures.usual[0].played, 2);
    EXPECT_EQ(figures.usual[0].won, 0);
    EXPECT_EQ(figures.usual[0].streak, -2);
    EXPECT_EQ(figures.winnableOnly[0].played, 2);
    EXPECT_EQ(figures.winnableOnly[0].won, 2);
    EXPECT_EQ(figures.winnableOnly[1].played, 0);
    EXPECT_EQ(figures.usual[1].played, 0);
    EXPECT_EQ(figures.demo, (std::array<int, 2>{1, 1}));
}

} // namespace
