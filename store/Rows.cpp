// Rows to games and back, each checked through the history's own reader.
#include "store/Rows.h"

namespace store {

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

std::optional<record::FinishedGame> GameOfRow(const Statement& row, int first) {
    const std::int64_t deal = row.Integer(first + 2);
    const std::int64_t pairs = row.Integer(first + 3);
    const std::int64_t won = row.Integer(first + 4);
    const std::int64_t couldWin = row.Integer(first + 5);
    const std::int64_t demo = row.Integer(first + 6);
    const std::int64_t winnableOnly = row.Integer(first + 7);
    const auto kind = game::GameFromWord(row.Text(first + 1));
    if (!kind || *kind == game::GameKind::None ||
        !game::IsDealNumber(static_cast<std::uint64_t>(deal)) || deal < 0 || pairs < 0 ||
        pairs > game::kDeckSize / 2 || (won != 0 && won != 1) || (demo != 0 && demo != 1) ||
        (winnableOnly != 0 && winnableOnly != 1) || couldWin < 0 ||
        couldWin > static_cast<std::int64_t>(record::CouldWin::Unknown))
        return std::nullopt;
    record::FinishedGame finished;
    finished.when = row.Text(first);
    finished.game = *kind;
    finished.deal = static_cast<game::DealNumber>(deal);
    finished.pairs = static_cast<int>(pairs);
    finished.won = won == 1;
    finished.couldWin = static_cast<record::CouldWin>(couldWin);
    finished.demo = demo == 1;
    finished.winnableOnly = winnableOnly == 1;
    // The history's reader holds every other rule: a time that was, the pairs of the outcome.
    if (record::DecodeHistoryLine(record::EncodeHistoryLine(finished)) != finished)
        return std::nullopt;
    return finished;
}

} // namespace store
