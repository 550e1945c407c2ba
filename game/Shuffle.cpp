// The shuffle: random draws, and a probe past cards already placed.
#include "game/GameState.h"

namespace game {

int ProbeFreeCard(const std::array<std::array<Flag, kRanks>, kSuits>& tr, int suit, int rank) {
    const int drawnRank = rank;
    // Up the ranks of the drawn suit (king wraps to ace); back at the drawn rank, on to the next
    // suit (hearts wrap to spades). At most one full round of the deck.
    for (int step = 0; step <= kDeckSize && tr[suit][rank]; ++step) {
        rank = (rank + 1) % kRanks;
        if (rank == drawnRank)
            suit = (suit + 1) % kSuits;
    }
    return CardCode(suit, rank);
}

void GameState::Shuffle(DealNumber number) {
    dealNumber = number;
    ShuffleGenerator random(number);
    for (int k = 0; k < kDeckSize; ++k) {
        const int suit = random.Below(kSuits);
        const int rank = random.Below(kRanks);
        const int code = ProbeFreeCard(tr, suit, rank);
        tr[SuitOf(code)][RankOf(code)] = 1;
        trjun[k] = code;
    }
}

std::array<int, kDeckSize> DealOrder(DealNumber number) {
    GameState state;
    state.NewGame(number);
    return state.trjun;
}

} // namespace game
