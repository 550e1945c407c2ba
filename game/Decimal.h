// Whole numbers in decimal, as the files hold them and as a player types them on the command
// line: one reader for all.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Whether a zero may stand before a number's other digits. The program never writes one, so a
// file in which only this program's own form is read refuses it; a number typed by a person
// may carry it.
enum class LeadingZeros { Refused, Allowed };

// Nineteen digits always fit in 64 bits.
constexpr std::size_t kMostDecimalDigits = 19;

// The number `text` writes with ASCII digits alone, from one to `maxDigits` of them (at most
// kMostDecimalDigits); nothing for a sign, a space or any other character.
constexpr std::optional<std::uint64_t> ParseDecimal(std::string_view text, std::size_t maxDigits,
                                                    LeadingZeros zeros) {
    if (text.empty() || text.size() > std::min(maxDigits, kMostDecimalDigits))
        return std::nullopt;
    if (zeros == LeadingZeros::Refused && text.size() > 1 && text.front() == '0')
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

} // namespace game
