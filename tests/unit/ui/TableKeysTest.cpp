// The keys that find and read cards: the partner key's round, the next card that can be taken,
// the row and the table read out, the winning move shown as a hint, and undo's cursor. None of
// them changes the game.
#include "a11y/SpokenText.h"
#include "tests/support/Arrange.h"
#include "tests/support/FormFixture.h"
#include "ui/FormLayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using enum game::GameKind;
using ui::CursorPlace;

constexpr CursorPlace Card(int cell) {
    return {false, cell};
}
constexpr CursorPlace kStock{true, 0};

class TableKeys : public test_support::FormTest {
protected:
    // Four rows of four with the stock behind: rank 3 at cells 3 and 4 (across the row end, no
    // pair), rank 4 in a chain 5 – 9 – 14, rank 10 at cell 12 and on top of the stock.
    void LayChain() {
        Lay(Tamore, 4);
        test_support::ArrangeRanks(form.state,
                                   {0, 1, 2, 3, 3, 4, 5, 6, 7, 4, 8, 9, 10, 11, 4, 12, 10});
        form.hyouji();
    }
    std::string Name(int cell) const { return a11y::CardName(form.state.CardAt(cell)); }
    // What a key may not touch.
    struct Game {
        std::string kiroku;
        int nokori, dan, han, hij;
        std::array<std::array<game::Flag, game::kGridRows>, game::kGridColumns> trm;
        bool operator==(const Game&) const = default;
    };
    Game Now() const {
        const game::GameState& s = form.state;
        return {s.kiroku, s.nokori, s.dan, s.han, s.hij, s.trm};
    }
};

TEST_F(TableKeys, PartnerKeyWalksRoundTheCardItStartedFrom) {
    LayChain();
    const Game before = Now();
    form.cursor.ToCell(9);
    std::vector<CursorPlace> visited;
    for (int press = 0; press < 4; ++press) {
        form.PartnerKey();
        visited.push_back(form.CursorAt());
        EXPECT_EQ(form.TakeAnnouncement().words, "") << "the card's own name tells where it is";
    }
    EXPECT_EQ(visited, (std::vector{Card(14), Card(5), Card(9), Card(14)}));

    // Moved elsewhere, it starts from the card it finds there: 5's one partner, and back.
    form.cursor.ToCell(5);
    form.PartnerKey();
    EXPECT_EQ(form.CursorAt(), Card(9));
    form.PartnerKey();
    EXPECT_EQ(form.CursorAt(), Card(5));
    EXPECT_EQ(Now(), before);
}

TEST_F(TableKeys, PartnerKeySaysSoAndStaysWhenThereIsNone) {
    LayChain();
    // Across the row end, above the stock's top card of its rank, and on the stock itself.
    for (const CursorPlace place : {Card(3), Card(4), Card(12), kStock}) {
        place.stock ? form.cursor.ToStock() : form.cursor.ToCell(place.cell);
        form.PartnerKey();
        EXPECT_EQ(form.CursorAt(), place);
        EXPECT_EQ(form.TakeAnnouncement().words, "相手なし");
    }
}

TEST_F(TableKeys, TakeableKeyWalksTheCardsWithAPartnerBothWays) {
    LayChain();
    const Game before = Now();
    form.cursor.ToFirstCard();
    std::vector<CursorPlace> forward;
    for (int press = 0; press < 4; ++press) {
        form.TakeableKey(game::Direction::Forward);
        forward.push_back(form.CursorAt());
    }
    EXPECT_EQ(forward, (std::vector{Card(5), Card(9), Card(14), Card(5)}));
    form.cursor.ToStock();
    form.TakeableKey(game::Direction::Backward);
    EXPECT_EQ(form.CursorAt(), Card(14));
    EXPECT_EQ(form.TakeAnnouncement().words, "");
    EXPECT_EQ(Now(), before);

    Lay(Tamore, 1);
    test_support::ArrangeRanks(form.state, {0, 1, 2, 3});
    form.cursor.ToCell(2);
    form.TakeableKey(game::Direction::Forward);
    EXPECT_EQ(form.CursorAt(), Card(2));
    EXPECT_EQ(form.TakeAnnouncement().words, "取れるカードなし");
}

TEST_F(TableKeys, ReadOutsTellTheRowAndTheTable) {
    LayChain();
    form.state.dealNumber = 12345;
    const Game before = Now();
    form.cursor.ToCell(6);
    form.ReadRow();
    const a11y::Announcement row = form.TakeAnnouncement();
    EXPECT_EQ(row.words, "2 行目：" + Name(4) + "。" + Name(5) + "。" + Name(6) + "。" + Name(7));
    EXPECT_TRUE(row.namesPlace);
    EXPECT_EQ(form.CursorAt(), Card(6));

    form.cursor.ToStock();
    form.ReadRow();
    const a11y::Announcement stock = form.TakeAnnouncement();
    EXPECT_EQ(stock.words, "山札、残り 36 枚");
    EXPECT_TRUE(stock.namesPlace);

    form.ReadTable();
    const a11y::Announcement table = form.TakeAnnouncement();
    EXPECT_EQ(table.words, "タモレ、ゲーム番号 12345、場に 16 枚、山札 36 枚、取れるペア 2 組");
    EXPECT_FALSE(table.namesPlace);
    EXPECT_EQ(Now(), before);

    // A short last row is read as far as it goes; a table without pairs says so.
    Lay(MonteCarlo, 11, test_support::Indexes(8, 52));
    test_support::ArrangeRanks(form.state, {0, 1, 2, 3, 4, 5, 6, 7});
    form.cursor.ToCell(7);
    form.ReadRow();
    EXPECT_EQ(form.TakeAnnouncement().words,
              "2 行目：" + Name(5) + "。" + Name(6) + "。" + Name(7));
    form.ReadTable();
    EXPECT_EQ(form.TakeAnnouncement().words,
              "モンテカルロ、ゲーム番号 12345、場に 8 枚、山札 0 枚、取れるペアなし");
}

TEST_F(TableKeys, WinningMoveIsShownAsTheHintShowsAPair) {
    LayChain();
    const game::GameState asked = form.state;
    ASSERT_TRUE(form.ShowWinningMove(asked, {solver::Verdict::Winnable, std::pair{9, 14}, false}));
    EXPECT_EQ(form.CursorAt(), Card(9));
    EXPECT_EQ(form.state.trm[1][2], game::kMarked);
    EXPECT_EQ(form.state.trm[2][3], game::kMarked);
    const a11y::Announcement words = form.TakeAnnouncement();
    EXPECT_EQ(words.words,
              "勝てる手：" + Name(9) + "、3 行目の 2 枚目 と " + Name(14) + "、4 行目の 3 枚目");
    EXPECT_TRUE(words.namesPlace);
    // Inverted on the screen, then cleared by the hint's timeout.
    const int cardNine = table::kTableTop + 2 * form.table.tatey + 5;
    EXPECT_EQ(ScreenAt(table::kTableLeft + 71 + 30, cardNine),
              test_support::Expected(form.state.CardAt(9), true));
    RunAnimations();
    EXPECT_EQ(form.state.trm[1][2], game::kUnmarked);
    EXPECT_EQ(ScreenAt(table::kTableLeft + 71 + 30, cardNine),
              test_support::Expected(form.state.CardAt(9)));
    EXPECT_EQ(form.state.hij, asked.hij) << "the hint's walk is not moved on";
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(TableKeys, WinningMoveTellsWhatElseItFound) {
    LayChain();
    const game::GameState asked = form.state;
    struct Case {
        solver::WinningMove move;
        const char* message;
        CursorPlace cursor;
    };
    for (const Case& c :
         {Case{{solver::Verdict::NotWinnable, {}, false}, ui::message::kCannotWin.source, Card(1)},
          Case{{solver::Verdict::Unknown, {}, false}, ui::message::kDoNotKnow.source, Card(1)},
          Case{{solver::Verdict::Winnable, {}, true},
               ui::message::kWinningMoveIsDeal.source,
               kStock},
          Case{{solver::Verdict::Winnable, {}, false},
               ui::message::kNoCardCanBeTaken.source,
               Card(1)}}) {
        dialogs.asked.clear();
        form.cursor.ToCell(1);
        ASSERT_TRUE(form.ShowWinningMove(asked, c.move));
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(form.CursorAt(), c.cursor) << c.message;
    }
}

TEST_F(TableKeys, WinningMoveForAnEarlierTableIsDropped) {
    LayChain();
    const game::GameState asked = form.state;
    form.cursor.ToCell(5);
    form.PressAtCursor();
    form.cursor.ToCell(9);
    form.PressAtCursor();
    ASSERT_EQ(form.state.nokori, 50);
    form.TakeAnnouncement();
    EXPECT_FALSE(form.ShowWinningMove(asked, {solver::Verdict::Winnable, std::pair{9, 14}, false}));
    EXPECT_EQ(form.TakeAnnouncement().words, "");
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(TableKeys, UndoPutsTheCursorOnThePairsFirstCard) {
    LayChain();
    form.cursor.ToCell(9);
    form.PressAtCursor();
    form.cursor.ToCell(14);
    form.PressAtCursor();
    RunAnimations();
    form.cursor.ToFirstCard();
    form.N4Click();
    EXPECT_EQ(form.CursorAt(), Card(9));

    // A pair that goes back behind the table's last card goes back into the stock.
    Lay(Tamore, 1, {});
    test_support::ArrangeRanks(form.state, {0, 1, 2, 3, 4, 5});
    form.state.trjunh[4] = form.state.trjunh[5] = 0;
    form.state.nokori = 50;
    form.state.kiroku = "0405";
    form.N4Click();
    EXPECT_EQ(form.CursorAt(), kStock);
}

} // namespace
