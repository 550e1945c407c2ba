// Partners on the table, by the one definition of touching cells.
#include "game/Partners.h"

#include <algorithm>

namespace game {

// Scans the three-by-three block round the card, whose own cell Touch rejects.
std::vector<int> PartnersOf(const GameState& state, int cell) {
    std::vector<int> partners;
    const int cards = state.TableCount();
    if (cell < 0 || cell >= cards)
        return partners;
    const int columns = state.ColumnCount();
    const Cell here = CellAt(cell, columns);
    const int rank = RankOf(state.CardAt(cell));
    // Rows above first and columns left to right, so the partners come in deal order.
    for (int row = here.row - 1; row <= here.row + 1; ++row)
        for (int column = here.column - 1; column <= here.column + 1; ++column) {
            const Cell there{column, row};
            // Without the column check, a table of nine columns would turn column -1 of row 1 into
            // cell number 8, the end of the row above.
            if (row < 0 || column < 0 || column >= columns || !Touch(here, there))
                continue;
            const int number = CellNumber(there, columns);
            if (number < cards && RankOf(state.CardAt(number)) == rank)
                partners.push_back(number);
        }
    return partners;
}

std::optional<int> NextTakeable(const GameState& state, int from, Direction direction) {
    const int cards = state.TableCount();
    if (cards == 0)
        return std::nullopt;
    const bool forward = direction == Direction::Forward;
    // Starts one step short of the wanted card: going forward, step 1 leads from cards - 1 to 0.
    if (from < 0 || from >= cards)
        from = forward ? cards - 1 : 0;
    for (int step = 1; step <= cards; ++step) {
        // Adding cards before the second remainder keeps a backward step from going negative: with
        // 10 cards, from 2 and step 5, -3 becomes 7.
        const int cell = ((forward ? from + step : from - step) % cards + cards) % cards;
        if (!PartnersOf(state, cell).empty())
            return cell;
    }
    return std::nullopt;
}

// Each pair turns up from both of its cells; only the meeting from the lower number is kept.
std::vector<std::pair<int, int>> TakeablePairs(const GameState& state) {
    std::vector<std::pair<int, int>> pairs;
    for (int cell = 0; cell < state.TableCount(); ++cell)
        for (const int partner : PartnersOf(state, cell))
            if (partner > cell)
                pairs.emplace_back(cell, partner);
    return pairs;
}

// The removal runs on the copy, so state stays as it was. RemovePair does not check that the ranks
// match.
GameState AfterTaking(const GameState& state, std::pair<int, int> pair) {
    GameState after = state;
    after.RemovePair({state.CellAt(pair.first), state.CellAt(pair.second)});
    return after;
}

int TakeablePairCount(const GameState& state) {
    return static_cast<int>(TakeablePairs(state).size());
}

std::optional<int> NextInPartnerRound(const GameState& state, int anchor, int current) {
    std::vector<int> round = PartnersOf(state, anchor);
    if (round.empty())
        return std::nullopt;
    // PartnersOf leaves the anchor out, so it goes in at its sorted place: partners 1 and 11 of
    // anchor 10 give 1, 10, 11, and after 11 comes 1.
    round.insert(std::upper_bound(round.begin(), round.end(), anchor), anchor);
    const auto here = std::find(round.begin(), round.end(), current);
    if (here == round.end())
        return std::nullopt;
    return std::next(here) == round.end() ? round.front() : *std::next(here);
}

} // namespace game
