// The game in progress as a small text file a person can read: the deal (game, number and
// the deal order itself), the rows dealt, the removal record and the pairs redo would take
// again. A position is restored by replaying the removals through the judgement, so a file can
// only give a position the rules allow; the pairs to redo must pass the judgement after it too.
#pragma once

#include "game/GameState.h"
#include "game/RemovalRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace saved {

// Larger files are refused unread; a real one is under 300 bytes.
constexpr std::size_t kSavedGameMaxBytes = 4096;

// The removal record of a won game: every pair's digits.
constexpr std::size_t kWonRecordDigits = game::kRecordDigitsPerPair * (game::kDeckSize / 2);

struct SavedGame {
    game::GameKind game = game::GameKind::Tamore;
    game::DealNumber deal = game::kFirstDealNumber;
    std::array<int, game::kDeckSize> order{};
    int dan = 0;
    std::string kiroku;
    // For the record of games: the most pairs this game has had out at once, and whether it
    // is in the history already (won, then taken back).
    int mostPairs = 0;
    bool counted = false;
    // The pairs undone that redo takes again, next first, as the removal record writes them;
    // written only when there are any.
    std::string redo;
    // The demo played some of its pairs, so it is never the player's win; it was dealt by the
    // option that deals only games that can be won. Each written only when true.
    bool demo = false;
    bool winnableOnly = false;
    // The game's own identity, made at its deal, under which the record counts it once; kept
    // beside the text, never in it (0: none yet).
    std::uint64_t identity = 0;

    bool operator==(const SavedGame&) const = default;
};

// What the record of games knows of the game in progress, kept with it.
struct RecordFields {
    int mostPairs = 0;
    bool counted = false;
    bool demo = false;
    bool winnableOnly = false;
    // The game's own identity, kept beside the saved text (SavedGame::identity).
    std::uint64_t identity = 0;
};

// The game in progress on a state, with the record's fields as given.
SavedGame SaveOf(const game::GameState& state, const RecordFields& record);
std::string EncodeSavedGame(const SavedGame& saved);

// What could not be read, in words for the player.
struct DecodeError {
    std::string problem;
};
// The saved game, checked field by field and its removals replayed; or what is wrong with it.
// The pairs to redo are checked apart: when they do not hold, the game is read without them.
std::variant<SavedGame, DecodeError> DecodeSavedGame(std::string_view text);

// The position a checked save gives: the deal laid out, `dan` rows dealt, the removals
// replayed in order through the judgement, and the pairs to redo when the judgement would
// take each of them in turn; no marks, hints from the first cell.
game::GameState Replay(const SavedGame& saved);

} // namespace saved
