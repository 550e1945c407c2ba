// The one reader of decimal numbers: what it reads, what it refuses, and where the two rules on
// zeros in front part.
#include "game/Decimal.h"

#include <gtest/gtest.h>

namespace {

using game::LeadingZeros;

struct DecimalCase {
    const char* text;
    std::size_t maxDigits;
    std::optional<std::uint64_t> refusingZeros; // what each rule reads; nothing when refused
    std::optional<std::uint64_t> allowingZeros;
};

TEST(Decimal, ReadsDigitsAloneWithinTheirCount) {
    constexpr auto none = std::nullopt;
    const DecimalCase cases[] = {
        {"0", 1, 0, 0},
        {"7", 1, 7, 7},
        {"12345", 9, 12345, 12345},
        {"999999999", 9, 999'999'999, 999'999'999},
        {"1000000000", 9, none, none}, // one digit too many
        {"", 9, none, none},
        {"012345", 9, none, 12345},
        {"07", 2, none, 7},
        {"00", 2, none, 0},
        {"0000000001", 10, none, 1},
        {"00000000001", 10, none, none}, // zeros count among the digits
        {"+7", 2, none, none},
        {"-5", 2, none, none},
        {" 7", 2, none, none},
        {"7 ", 2, none, none},
        {"7\n", 2, none, none},
        {"12a", 3, none, none},
        {"1.5", 3, none, none},
        {"0x1F", 4, none, none},
        {"\xd9\xa3", 2, none, none}, // a digit of another script
        {"/", 1, none, none},        // the characters either side of the digits
        {":", 1, none, none},
        // The most digits the reader takes at all, whatever is asked: nineteen always fit.
        {"9999999999999999999", 19, 9'999'999'999'999'999'999u, 9'999'999'999'999'999'999u},
        {"18446744073709551615", 25, none, none},
        {"99999999999999999999", 25, none, none},
    };
    for (const DecimalCase& c : cases) {
        EXPECT_EQ(game::ParseDecimal(c.text, c.maxDigits, LeadingZeros::Refused), c.refusingZeros)
            << '"' << c.text << '"';
        EXPECT_EQ(game::ParseDecimal(c.text, c.maxDigits, LeadingZeros::Allowed), c.allowingZeros)
            << '"' << c.text << '"';
    }
}

} // namespace
