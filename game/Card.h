// A card code is suit × 100 + rank; this is the one place that takes it apart.
#pragma once

namespace game {

enum class Suit { Spades = 0, Clubs = 1, Diamonds = 2, Hearts = 3 };

constexpr int kSuits = 4;
constexpr int kRanks = 13; // ace, 2..10, jack, queen, king
constexpr int kDeckSize = kSuits * kRanks;

constexpr int CardCode(int suit, int rank) {
    return suit * 100 + rank;
}
constexpr int SuitOf(int code) {
    return code / 100;
}
constexpr int RankOf(int code) {
    return code % 100;
}
// Two cards pair when their ranks are equal; suits play no part.
constexpr bool SameRank(int a, int b) {
    return RankOf(a) == RankOf(b);
}

} // namespace game
