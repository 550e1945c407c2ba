// Lays out cards by rank: the k-th card in play gets the k-th rank of the list; suits are
// picked so every code stays unique, and the cards not listed follow in the sheet's order.
#pragma once

#include "game/GameState.h"

#include <stdexcept>
#include <vector>

namespace test_support {

// Deal-order indexes from first up to, not including, end.
inline std::vector<int> Indexes(int first, int end) {
    std::vector<int> indexes;
    for (int p = first; p < end; ++p)
        indexes.push_back(p);
    return indexes;
}

inline void ArrangeRanks(game::GameState& state, const std::vector<int>& ranks) {
    std::array<bool, 400> used{};
    std::array<int, game::kRanks> suitsUsed{};
    std::vector<int> codes;
    for (int rank : ranks) {
        if (suitsUsed[rank] == game::kSuits)
            throw std::invalid_argument("more than four cards of one rank");
        const int code = game::CardCode(suitsUsed[rank]++, rank);
        codes.push_back(code);
        used[code] = true;
    }
    for (int suit = 0; suit < game::kSuits; ++suit)
        for (int rank = 0; rank < game::kRanks; ++rank)
            if (!used[game::CardCode(suit, rank)])
                codes.push_back(game::CardCode(suit, rank));
    std::size_t next = 0;
    for (int p = 0; p < game::kDeckSize; ++p)
        if (state.trjunh[p])
            state.trjun[p] = codes[next++];
    for (int p = 0; p < game::kDeckSize; ++p)
        if (!state.trjunh[p])
            state.trjun[p] = codes[next++];
}

// A deal of the game with its four opening rows dealt, as the panel's choice leaves it.
inline game::GameState Opening(game::DealNumber deal, game::GameKind game) {
    game::GameState state;
    state.NewGame(deal);
    state.game = game;
    for (int row = 0; row < 4; ++row)
        state.DealRow();
    return state;
}

} // namespace test_support
