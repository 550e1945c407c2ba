// Which of the two games is on the table, the word that names it in the files and on the
// command line, and what follows from it alone: cards a row and the rows the deck can fill.
#pragma once

#include "game/Card.h"

#include <optional>
#include <string_view>

namespace game {

// None until the panel's choice (or a kept game) sets it.
enum class GameKind { None, Tamore, MonteCarlo };

// "tamore" or "montecarlo"; nothing names None, so it has the empty word.
constexpr std::string_view GameWord(GameKind kind) {
    switch (kind) {
    case GameKind::Tamore:
        return "tamore";
    case GameKind::MonteCarlo:
        return "montecarlo";
    case GameKind::None:
        break;
    }
    return {};
}

// The game a word names; nothing for any other word, the empty one among them.
constexpr std::optional<GameKind> GameFromWord(std::string_view word) {
    for (const GameKind kind : {GameKind::Tamore, GameKind::MonteCarlo})
        if (word == GameWord(kind))
            return kind;
    return std::nullopt;
}

// Tamore lays four cards a row, Monte Carlo five; before a choice the table is five wide.
constexpr int ColumnCount(GameKind kind) {
    return kind == GameKind::Tamore ? 4 : 5;
}

// The rows the whole deck fills, the last one perhaps short.
constexpr int MostRows(GameKind kind) {
    return (kDeckSize + ColumnCount(kind) - 1) / ColumnCount(kind);
}

} // namespace game
