// Redo on the rules alone: the pairs undo put back are taken again through the judgement, the
// last one undone first, with the refills from the stock they had; a row dealt between the
// pairs changes nothing of it; any other move forgets them.
#include "game/GameState.h"
#include "game/RemovalRecord.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using enum game::GameKind;

// What a move changes of the cards: which are in play, and the record.
struct Cards {
    std::array<game::Flag, game::kDeckSize> inPlay;
    int nokori;
    std::string record;
    bool operator==(const Cards&) const = default;
};

Cards CardsOf(const game::GameState& state) {
    return {state.trjunh, state.nokori, state.kiroku};
}

// Takes the pair the marks give, as the form's judgement does; false when they give no pair
// that matches.
bool Judge(game::GameState& state) {
    const auto pair = state.FindMarkedPair();
    const bool matches = pair && state.PairMatches(*pair);
    if (matches)
        state.RemovePair(*pair);
    state.ClearMarks();
    return matches;
}

// Redo as the form does it: the pair marked, then judged.
bool Redo(game::GameState& state) {
    return state.MarkRedoPair() && Judge(state);
}

// タモレ of deal 12345 after its four opening rows: every pair taken there refills the table
// from the stock.
game::GameState Opening() {
    game::GameState state;
    state.NewGame(12345);
    state.game = Tamore;
    for (int row = 0; row < 4; ++row)
        state.DealRow();
    return state;
}

// Three pairs the hint finds, a row, and three more, with a row besides wherever the hint finds
// none: the cards after each move.
std::vector<Cards> PlaySixPairsAndARow(game::GameState& state) {
    std::vector<Cards> seen;
    bool rowDealt = false;
    for (int taken = 0; taken < 6;) {
        if (taken == 3 && !rowDealt) {
            rowDealt = true;
            EXPECT_TRUE(state.DealRow());
        } else if (state.FindHint() && Judge(state)) {
            ++taken;
        } else if (!state.DealRow()) {
            ADD_FAILURE() << "nothing to take and no row to deal";
            break;
        }
        seen.push_back(CardsOf(state));
    }
    return seen;
}

TEST(Redo, TakesTheUndonePairsAgainInReverseOrderOfUndoing) {
    game::GameState played = Opening();
    const Cards start = CardsOf(played);
    const std::vector<Cards> seen = PlaySixPairsAndARow(played);
    // The positions after each pair, the start before them; the row dealt is no pair.
    std::vector<Cards> afterPairs = {start};
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (seen[k].record != afterPairs.back().record)
            afterPairs.push_back(seen[k]);
    ASSERT_EQ(afterPairs.size(), 7u);

    for (const int undos : {1, 3, 6}) {
        game::GameState state = played;
        for (int n = 0; n < undos; ++n)
            ASSERT_TRUE(state.Undo());
        EXPECT_EQ(game::RecordedPairs(state.redoRecord), undos);
        EXPECT_EQ(CardsOf(state), afterPairs[6 - undos]) << undos << " undone";
        for (int n = undos; n > 0; --n) {
            ASSERT_TRUE(Redo(state)) << undos << " undone, " << n << " to redo";
            // The cards the refill brings are the ones the pair brought the first time.
            EXPECT_EQ(CardsOf(state), afterPairs[7 - n]) << undos << " undone, " << n << " to redo";
        }
        EXPECT_EQ(state.redoRecord, "");
        EXPECT_FALSE(state.RedoPair());
        EXPECT_FALSE(Redo(state));
        EXPECT_EQ(CardsOf(state), CardsOf(played));
    }
}

TEST(Redo, UndoAfterRedoPutsTheSamePairBack) {
    game::GameState state = Opening();
    PlaySixPairsAndARow(state);
    const std::string record = state.kiroku;
    ASSERT_TRUE(state.Undo());
    ASSERT_TRUE(state.Undo());
    ASSERT_TRUE(Redo(state));
    const std::string redoLeft = state.redoRecord;
    ASSERT_TRUE(state.Undo());
    // The pair redone is the next one to redo again, in front of the one still waiting.
    EXPECT_EQ(state.redoRecord, record.substr(record.size() - 8));
    EXPECT_EQ(state.redoRecord.substr(4), redoLeft);
}

struct ForgetCase {
    const char* name;
    std::function<void(game::GameState&)> move;
};

class OtherMove : public ::testing::TestWithParam<ForgetCase> {};

TEST_P(OtherMove, ForgetsWhatCouldBeRedone) {
    game::GameState state = Opening();
    PlaySixPairsAndARow(state);
    ASSERT_TRUE(state.Undo());
    ASSERT_TRUE(state.Undo());
    ASSERT_TRUE(state.RedoPair());
    GetParam().move(state);
    EXPECT_EQ(state.redoRecord, "");
    EXPECT_FALSE(state.RedoPair());
    const auto marks = state.trm;
    EXPECT_FALSE(state.MarkRedoPair());
    EXPECT_EQ(state.trm, marks) << "nothing to redo marks nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, OtherMove,
    ::testing::Values(
        // The hint's pairs from the first cell on, until one is not the pair redo would take.
        ForgetCase{"AnotherPair",
                   [](game::GameState& state) {
                       const auto next = state.RedoPair();
                       state.hij = 0;
                       for (int tries = 0; tries < game::kDeckSize; ++tries) {
                           state.ClearMarks();
                           ASSERT_TRUE(state.FindHint());
                           const auto marked = state.FindMarkedPair();
                           if (marked->first != next->first || marked->second != next->second)
                               break;
                       }
                       ASSERT_TRUE(Judge(state));
                   }},
        ForgetCase{"ARowDealt", [](game::GameState& state) { ASSERT_TRUE(state.DealRow()); }},
        ForgetCase{"ARestart", [](game::GameState& state) { state.Restart(); }},
        ForgetCase{"ANewGame", [](game::GameState& state) { state.NewGame(12345); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Redo, ThePairRedoTakesNextTakenByHandLeavesTheRest) {
    game::GameState state = Opening();
    PlaySixPairsAndARow(state);
    ASSERT_TRUE(state.Undo());
    ASSERT_TRUE(state.Undo());
    const std::string second = state.redoRecord.substr(4);
    // The same two cards marked one by one, as clicks mark them.
    const auto next = state.RedoPair();
    ASSERT_TRUE(next);
    state.trm[next->second.column][next->second.row] = game::kMarked;
    state.trm[next->first.column][next->first.row] = game::kMarked;
    ASSERT_TRUE(Judge(state));
    EXPECT_EQ(state.redoRecord, second);
    EXPECT_TRUE(Redo(state));
}

TEST(Redo, NothingIsToRedoBeforeAnUndo) {
    game::GameState state = Opening();
    EXPECT_FALSE(state.RedoPair());
    state.trm[1][1] = game::kMarked;
    const auto marks = state.trm;
    EXPECT_FALSE(state.MarkRedoPair());
    EXPECT_EQ(state.trm, marks);
    // Undo with nothing to take back leaves nothing to redo.
    EXPECT_FALSE(state.Undo());
    EXPECT_EQ(state.redoRecord, "");
}

} // namespace
