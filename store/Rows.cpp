// Rows to games and back, each checked through the history's own reader.
#include "store/Rows.h"

namespace store {

// Carries finished games to and from the eight columns of kGameColumns. BindGame and RowOf both
// follow that order, so a column moved in one must move in the other and in the constant.
// Placeholders count from 1 and result columns from 0, which `first` has to allow for. GameOfRow
// then turns the raw values into a game only if they pass its range checks and survive a round
// trip through the history's line format.
void BindGame(Statement& statement, int first, const record::FinishedGame& finished) {
    statement.Bind(first, finished.when)
        .Bind(first + 1, game::GameWord(finished.game))
        .Bind(first + 2, static_cast<std::int64_t>(finished.deal))
        .Bind(first + 3, static_cast<std::int64_t>(finished.pairs))
        .Bind(first + 4, static_cast<std::int64_t>(finished.won))
        .Bind(first + 5, static_cast<std::int64_t>(finished.couldWin))
        .Bind(first + 6, static_cast<std::int64_t>(finished.demo))
        .Bind(first + 7, static_cast<std::int64_t>(finished.winnableOnly));
}

// Checks nothing: SQLite converts a column of another type, and a NULL arrives as 0 or empty text.
GameRow RowOf(const Statement& row, int first) {
    return {row.Text(first),        row.Text(first + 1),    row.Integer(first + 2),
            row.Integer(first + 3), row.Integer(first + 4), row.Integer(first + 5),
            row.Integer(first + 6), row.Integer(first + 7)};
}

std::optional<record::FinishedGame> GameOfRow(const GameRow& row) {
    const auto kind = game::GameFromWord(row.game);
    const auto flag = [](std::int64_t value) { return value == 0 || value == 1; };
    // The ranges are checked on the 64-bit values, before the casts below could hide a bad one: a
    // pairs value of 4294967297 would narrow to 1, and a deal of -1 would become a huge unsigned
    // number.
    if (!kind || *kind == game::GameKind::None || row.deal < 0 ||
        !game::IsDealNumber(static_cast<std::uint64_t>(row.deal)) || row.pairs < 0 ||
        row.pairs > game::kDeckSize / 2 || !flag(row.won) || !flag(row.demo) ||
        !flag(row.winnableOnly) || row.couldWin < 0 ||
        row.couldWin > static_cast<std::int64_t>(record::CouldWin::Unknown))
        return std::nullopt;
    record::FinishedGame finished;
    // Copied as it stands; the round trip below is what judges the time.
    finished.when = row.ended;
    finished.game = *kind;
    finished.deal = static_cast<game::DealNumber>(row.deal);
    finished.pairs = static_cast<int>(row.pairs);
    finished.won = row.won == 1;
    finished.couldWin = static_cast<record::CouldWin>(row.couldWin);
    finished.demo = row.demo == 1;
    finished.winnableOnly = row.winnableOnly == 1;
    // The history's reader holds every other rule: a time that was, the pairs of the outcome.
    if (record::DecodeHistoryLine(record::EncodeHistoryLine(finished)) != finished)
        return std::nullopt;
    return finished;
}

} // namespace store
