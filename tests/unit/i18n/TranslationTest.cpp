// Texts in another language: the spoken sentences are made from whole translated patterns, so
// a language may order their parts as it needs, and numbered places are filled once.
#include "i18n/Translation.h"

#include "a11y/SpokenText.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

// A small English catalogue, as the window's library would give it; an unknown text stays as
// written, as Qt leaves it.
std::string English(const char* context, const char* source, int count) {
    // The context is part of the key because one source text can need different translations:
    // "%1、%2" becomes "%1 of %2" for a card but "%1, %2" in a spoken list.
    static const std::map<std::pair<std::string, std::string>, std::string> kCatalogue = {
        {{"Card", "%1、%2"}, "%1 of %2"},
        {{"Card", "クラブ"}, "clubs"},
        {{"Card", "クイーン"}, "Queen"},
        {{"Spoken", "%1、%2"}, "%1, %2"},
        {{"Spoken", "%1 行目の %2 枚目"}, "row %1, card %2"},
        {{"Spoken", "場に %1 枚、山札 %2 枚"}, "%1 on the table, %2 in the stock"},
        {{"Spoken", "タモレ"}, "Tamore"},
        {{"Spoken", "ゲーム番号 %1"}, "deal %1"},
        {{"Spoken", "%n 行配りました。%1"}, "%n rows dealt. %1"},
    };
    const auto found = kCatalogue.find({context, source});
    std::string text = found == kCatalogue.end() ? source : found->second;
    // The singular is chosen while the text still holds %n; once the number is filled in, this
    // comparison could no longer match.
    if (text == "%n rows dealt. %1" && count == 1)
        text = "%n row dealt. %1";
    // A negative count means the text has no number, and %n is then left as it stands.
    if (const std::size_t at = text.find("%n"); count >= 0 && at != std::string::npos)
        text.replace(at, 2, std::to_string(count));
    return text;
}

// The translator is shared by the whole process, so it is taken away after each test; otherwise
// the tests below that expect the Japanese source texts would depend on the order of running.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { i18n::SetTranslator(&English); }
    void TearDown() override { i18n::SetTranslator(nullptr); }
};

TEST_F(InEnglish, CardsAndPlacesReadInTheLanguagesOrder) {
    EXPECT_EQ(a11y::CardName(111), "Queen of clubs");
    // The catalogue has no entry for "7", so it passes through unchanged.
    EXPECT_EQ(a11y::CardName(106), "7 of clubs");
    game::GameState state;
    state.NewGame(1);
    state.game = game::GameKind::Tamore;
    // Four rows of four columns put 16 cards on the table and leave 36. Position 5 counts from 0,
    // so it is row 5 / 4 + 1 = 2 and card 5 % 4 + 1 = 2.
    state.dan = 4;
    const int code = state.CardAt(5);
    EXPECT_EQ(a11y::CardAndPlace(state, 5), a11y::CardName(code) + ", row 2, card 2");
    state.dealNumber = 12;
    EXPECT_EQ(a11y::TableDescription(state), "Tamore, deal 12, 16 on the table, 36 in the stock");
}

// Monte Carlo has five columns, so one row is 5 cards with 47 left, and four rows are 20 with 32
// left. The finished table sentence fills %1 of the dealt sentence.
TEST_F(InEnglish, CountsChooseTheirWords) {
    game::GameState state;
    state.game = game::GameKind::MonteCarlo;
    state.dan = 1;
    EXPECT_EQ(a11y::OpeningDealt(state), "1 row dealt. 5 on the table, 47 in the stock");
    state.dan = 4;
    EXPECT_EQ(a11y::OpeningDealt(state), "4 rows dealt. 20 on the table, 32 in the stock");
}

// Without a translator the number must still be filled in, so 3 replaces %n in the source text
// itself.
TEST(Translation, WithoutACatalogueEveryTextIsItsSource) {
    EXPECT_EQ(i18n::Tr(i18n::Translatable("Spoken", "場")), "場");
    EXPECT_EQ(i18n::Tr(i18n::TranslatableCount("Spoken", "取れるペア %n 組"), 3),
              "取れるペア 3 組");
}

struct ArgCase {
    const char* name;
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* expected;
};

// Filled-in values are not searched again: "%2" and "x" in "%1 and %2" give "%2 and x", where
// replacing one place after another would give "x and x". A place without a value stays, and %0 or
// a bare % is plain text.
TEST(Translation, ArgFillsEachPlaceOnce) {
    for (const ArgCase& c : {
             ArgCase{"InOrder", "%1 行目の %2 枚目", {"3", "2"}, "3 行目の 2 枚目"},
             ArgCase{"Reordered", "card %2 of row %1", {"3", "2"}, "card 2 of row 3"},
             ArgCase{"ValueHoldingAPlace", "%1 and %2", {"%2", "x"}, "%2 and x"},
             ArgCase{"PlaceWithoutValue", "%1 %2 %3", {"a"}, "a %2 %3"},
             ArgCase{"NotAPlace", "100% %0 %", {"a"}, "100% %0 %"},
             ArgCase{"Repeated", "%1-%1", {"z"}, "z-z"},
         })
        EXPECT_EQ(i18n::Arg(c.pattern, c.values), c.expected) << c.name;
}

} // namespace
