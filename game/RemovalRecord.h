// The removal record (kiroku): every pair taken, in order, as four digits, the deal-order
// indexes of its two cards two digits each, the one the judgement met first in front. Written
// and read here alone.
#pragma once

#include "game/Decimal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

constexpr std::size_t kRecordDigitsPerPair = 4;

// The deal-order indexes of a pair taken.
struct RecordedPair {
    int first = 0;
    int second = 0;

    bool operator==(const RecordedPair&) const = default;
};

constexpr int RecordedPairs(std::string_view record) {
    return static_cast<int>(record.size() / kRecordDigitsPerPair);
}

// The pair four digits name; nothing for anything else. An index may still lie past the deck.
constexpr std::optional<RecordedPair> ReadPair(std::string_view digits) {
    constexpr std::size_t kIndexDigits = kRecordDigitsPerPair / 2;
    if (digits.size() != kRecordDigitsPerPair)
        return std::nullopt;
    const auto first =
        ParseDecimal(digits.substr(0, kIndexDigits), kIndexDigits, LeadingZeros::Allowed);
    const auto second =
        ParseDecimal(digits.substr(kIndexDigits), kIndexDigits, LeadingZeros::Allowed);
    if (!first || !second)
        return std::nullopt;
    return RecordedPair{static_cast<int>(*first), static_cast<int>(*second)};
}

// Pair n of the record, counted from 0; nothing past its last pair or where it holds no digits.
constexpr std::optional<RecordedPair> PairAt(std::string_view record, int n) {
    if (n < 0 || n >= RecordedPairs(record))
        return std::nullopt;
    return ReadPair(
        record.substr(static_cast<std::size_t>(n) * kRecordDigitsPerPair, kRecordDigitsPerPair));
}

// Indexes 0 to 99, each written as two digits.
inline void AppendPair(std::string& record, RecordedPair pair) {
    for (const int index : {pair.first, pair.second}) {
        record += static_cast<char>('0' + index / 10);
        record += static_cast<char>('0' + index % 10);
    }
}

} // namespace game
