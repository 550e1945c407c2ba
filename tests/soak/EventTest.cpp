// The byte form seeds the fuzzer's corpus with player runs and the text form carries shrunk
// failures: both must give back exactly the events they were made from.
#include "tests/soak/Event.h"

#include "tests/soak/Replay.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Checks that scripts survive the trip through Encode and Decode and through ToText and ParseText,
// that arbitrary bytes give arguments in range, and that cut-off bytes and malformed text are
// handled. The bytes carry no scale, so here they are compared while it is still 1, and only the
// text is tried again at 2.
TEST(EventForms, PlayerRunSurvivesBytesAndText) {
    soak::Script script = soak::Generate(7, 400);
    ASSERT_EQ(script.events.size(), 400u);
    const auto bytes = soak::Encode(script);
    EXPECT_EQ(soak::Decode(bytes.data(), bytes.size()), script);
    EXPECT_EQ(soak::ParseText(soak::ToText(script)), script);
    script.scale = 2;
    EXPECT_EQ(soak::ParseText(soak::ToText(script)), script);
}

TEST(EventForms, AnyBytesDecodeToEventsInRange) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 engine(1);
    std::vector<std::uint8_t> bytes(20000);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(engine());
    const soak::Script script = soak::Decode(bytes.data(), bytes.size());
    // Keeps the loop below from passing on next to nothing; an event takes at most 7 bytes.
    ASSERT_GT(script.events.size(), 1000u);
    for (const soak::Event& e : script.events) {
        EXPECT_GE(e.waitMs, 1);
        EXPECT_LE(e.waitMs, 1000);
        switch (e.kind) {
        case soak::Kind::Click:
            EXPECT_TRUE(e.a >= -10 && e.a < 610 && e.b >= -10 && e.b < 510) << ToText(e);
            break;
        case soak::Kind::ClickCell:
            EXPECT_TRUE(e.a >= 0 && e.a < 52) << ToText(e);
            break;
        case soak::Kind::Menu:
            EXPECT_TRUE(e.a >= 0 && e.a < soak::kCommands) << ToText(e);
            break;
        case soak::Kind::Button:
            EXPECT_TRUE(e.a == 1 || e.a == 2) << ToText(e);
            break;
        default:
            break;
        }
    }
    // The text form holds whatever the bytes gave.
    EXPECT_EQ(soak::ParseText(soak::ToText(script)), script);
}

TEST(EventForms, CutOffEventIsDropped) {
    // The times are exact steps, 40 as byte 10 and 20 as byte 19; others would be rounded and the
    // comparison would fail.
    const soak::Script script{3, 1, {}, {{soak::Kind::Click, 100, 200, true, 40, 20}}};
    auto bytes = soak::Encode(script);
    EXPECT_EQ(soak::Decode(bytes.data(), bytes.size()), script);
    // Leaves 10 of 11 bytes: seed 4, header 3 and only three of the click's four argument bytes.
    bytes.pop_back();
    EXPECT_TRUE(soak::Decode(bytes.data(), bytes.size()).events.empty());
}

TEST(EventForms, AStartingPositionComesBackInBothForms) {
    // The start begins with the mark Decode tests for and ends in a single newline, to which
    // Encode adds the second.
    soak::Script script{7,
                        1,
                        "tamore saved game 1\ngame tamore\nrows 4\n",
                        {{soak::Kind::Menu, 2, 0, false, 0, 20}}};
    const auto bytes = soak::Encode(script);
    EXPECT_EQ(soak::Decode(bytes.data(), bytes.size()), script);
    EXPECT_EQ(soak::ParseText(soak::ToText(script)), script);
}

// The four texts fail at different points: the seed test after the loop, the command lookup, the
// answer test and the kind lookup.
TEST(EventForms, MalformedTextIsRefused) {
    EXPECT_FALSE(soak::ParseText("click 1 2 yes 0 20\n")) << "no seed";
    EXPECT_FALSE(soak::ParseText("seed 1\nmenu N9 no 0 20\n"));
    EXPECT_FALSE(soak::ParseText("seed 1\nclick 1 2 maybe 0 20\n"));
    EXPECT_FALSE(soak::ParseText("seed 1\nfly 1 2 yes 0 20\n"));
}

} // namespace
