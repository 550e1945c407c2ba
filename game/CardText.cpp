// Rank letters A 2..9 T J Q K, suit letters S C D H in the card code's suit order.
#include "game/CardText.h"

#include "game/Card.h"

namespace game {

namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "SCDH";

} // namespace

std::string CardText(int code) {
    return {kRankLetters[RankOf(code)], kSuitLetters[SuitOf(code)]};
}

std::optional<int> ParseCardText(std::string_view text) {
    if (text.size() != 2)
        return std::nullopt;
    const auto rank = kRankLetters.find(text[0]);
    const auto suit = kSuitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        return std::nullopt;
    return CardCode(static_cast<int>(suit), static_cast<int>(rank));
}

} // namespace game
