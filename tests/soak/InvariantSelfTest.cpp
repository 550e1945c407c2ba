// Every invariant check must be able to fail: a settled game passes them all, and each way of
// breaking it is reported by the check that guards against it.
#include "tests/soak/Invariants.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace {

using game::GameKind;
using soak::Invariant;

// One way of breaking the settled game. The name becomes the last part of the test's name, and
// apply is a plain function pointer, so the lambdas in the table can capture nothing and must work
// from the form alone.
struct Corruption {
    const char* name;
    Invariant caughtBy;
    void (*apply)(ui::TForm1& form);
};

class InvariantSelfTest : public test_support::FormTest,
                          public ::testing::WithParamInterface<Corruption> {
protected:
    // A settled Tamore game with one pair removed and one card marked.
    void SetUp() override {
        ChooseAndDeal(GameKind::Tamore);
        form.N8Click();
        RunAnimations();
        // The hint is searched for in a copy, so the form under test is changed by nothing but the
        // clicks.
        game::GameState probe = form.state;
        const auto pair = probe.FindHint();
        ASSERT_TRUE(pair);
        test_support::ClickCell(form, pair->first);
        test_support::ClickCell(form, pair->second);
        RunAnimations();
        // 52 less one pair is 50, so the record now holds four digits. The corruptions that edit
        // the record need that pair to be there.
        ASSERT_EQ(form.state.nokori, 50);
        test_support::ClickCell(form, {0, 0});
        ASSERT_EQ(form.state.han, 1);
    }

    // Built after the base fixture's form, whose card sheet it borrows, so both draw from the same
    // pictures.
    soak::InvariantChecker checker{form.table.Image4};
};

TEST_F(InvariantSelfTest, SettledGamePassesEveryCheck) {
    // The streamed text is evaluated only when the expectation fails, so an empty breach is not
    // dereferenced.
    const auto breach = checker.CheckAll(form);
    EXPECT_FALSE(breach) << soak::Name(breach->invariant) << ": " << breach->message;
}

TEST_P(InvariantSelfTest, CorruptionIsReported) {
    // The checks that compare with the last event see the settled game first.
    ASSERT_FALSE(checker.CheckAll(form));
    GetParam().apply(form);
    // Only the named check is asked. A corruption may break other rules too, and CheckAll would
    // then report whichever comes first.
    const auto message = checker.Check(GetParam().caughtBy, form);
    ASSERT_TRUE(message) << soak::Name(GetParam().caughtBy) << " missed it";
    EXPECT_FALSE(message->empty());
}

// The removed pair's indexes, read from the record.
int FirstRemoved(const ui::TForm1& form) {
    // An index takes two digits and the smaller of a pair comes first, so "0417" gives 4.
    return std::stoi(form.state.kiroku.substr(0, 2));
}
int FirstInPlay(const ui::TForm1& form) {
    return form.state.DealIndexOfCell(0);
}

const Corruption kCorruptions[] = {
    {"CardTwiceInDealOrder", Invariant::DealOrder,
     [](ui::TForm1& f) { f.state.trjun[1] = f.state.trjun[0]; }},
    {"NotACardInDealOrder", Invariant::DealOrder, [](ui::TForm1& f) { f.state.trjun[5] = 13; }},
    {"FlagClearedWithoutCount", Invariant::CardsInPlay,
     [](ui::TForm1& f) { f.state.trjunh[static_cast<std::size_t>(FirstInPlay(f))] = 0; }},
    {"CountLoweredWithoutFlags", Invariant::CardsInPlay,
     [](ui::TForm1& f) { f.state.nokori -= 2; }},
    {"OddCount", Invariant::EvenCount,
     [](ui::TForm1& f) {
         // Flag and count go down together, from 50 to 49, so the two still agree and it is the
         // parity that gives the change away.
         f.state.trjunh[static_cast<std::size_t>(FirstInPlay(f))] = 0;
         f.state.nokori = 49;
     }},
    {"RecordCutShort", Invariant::Record, [](ui::TForm1& f) { f.state.kiroku.pop_back(); }},
    {"RecordNamesACardInPlay", Invariant::Record,
     [](ui::TForm1& f) {
         const int p = FirstInPlay(f);
         // Two digits are replaced by two, 7 becoming "07", so the length test passes and the
         // index itself has to be caught.
         f.state.kiroku.replace(0, 2, std::string{char('0' + p / 10), char('0' + p % 10)});
     }},
    {"RecordPairsTwoRanks", Invariant::Record,
     [](ui::TForm1& f) {
         // Swap a removed card for a card of another rank, both out of play.
         const int p = FirstRemoved(f);
         const int q = FirstInPlay(f);
         // Only the card codes change places; the flags stay with their indexes, so index p is
         // still out of play and its recorded partner no longer matches.
         std::swap(f.state.trjun[static_cast<std::size_t>(p)],
                   f.state.trjun[static_cast<std::size_t>(q)]);
         // When both cards share a rank the swap leaves the recorded pair matching, so another
         // rank is put in.
         if (game::SameRank(f.state.trjun[static_cast<std::size_t>(p)],
                            f.state.trjun[static_cast<std::size_t>(q)]))
             f.state.trjun[static_cast<std::size_t>(p)] = (f.state.trjun[p] + 1) % 13;
     }},
    {"MarkBelowTheTable", Invariant::Marks,
     [](ui::TForm1& f) { f.state.trm[0][f.state.dan] = game::kMarked; }},
    {"MarkInTheFifthColumnOfTamore", Invariant::Marks,
     [](ui::TForm1& f) { f.state.trm[4][0] = game::kMarked; }},
    {"TooManyRows", Invariant::Bounds, [](ui::TForm1& f) { f.state.dan = 14; }},
    {"SecondClickLeftCounted", Invariant::Bounds, [](ui::TForm1& f) { f.state.han = 2; }},
    {"TypedCharactersPileUp", Invariant::Bounds, [](ui::TForm1& f) { f.keybuf = u"abcdefghijk"; }},
    {"FlagWithoutFlight", Invariant::FlightFlag, [](ui::TForm1& f) { f.table.timeon = true; }},
    {"FlightWithoutFlag", Invariant::FlightFlag, [](ui::TForm1& f) { f.Timer1.SetEnabled(true); }},
    {"FlightDuringClosingUp", Invariant::OneAnimation,
     [](ui::TForm1& f) {
         // The flag is set along with Timer1 to keep the flight flag rule intact, leaving the
         // overlap with Timer2 as the fault.
         f.table.timeon = true;
         f.Timer1.SetEnabled(true);
         f.Timer2.SetEnabled(true);
     }},
    {"PanelOverDealtRows", Invariant::PanelAtRest, [](ui::TForm1& f) { f.Panel1.Visible = true; }},
    {"PanelDuringOpeningDeal", Invariant::PanelAtRest,
     [](ui::TForm1& f) {
         // The check looks at the tag only while the panel is visible, so start() has to come
         // first.
         f.start();
         f.Timer3.Tag = 2;
     }},
    {"PanelDuringClosingUp", Invariant::PanelAtRest,
     [](ui::TForm1& f) {
         f.start();
         f.Timer2.SetEnabled(true);
     }},
    {"StalePixel", Invariant::Screen,
     [](ui::TForm1& f) { f.table.Image1.SetPixel(300, 480, 0x123456); }},
    {"StaleRowPitch", Invariant::Screen, [](ui::TForm1& f) { f.table.tatey -= 1; }},
    {"KeptGameChangedUntold", Invariant::KeptRevision,
     [](ui::TForm1& f) {
         // One pair more than the present best is sure to differ, and the case relies on the
         // form's revision staying where it was.
         f.record.Restore({f.record.Progress().mostPairs + 1, false});
     }},
};

// The test framework accepts only letters, digits and underscores in these names, and each must be
// unique.
INSTANTIATE_TEST_SUITE_P(EachWay, InvariantSelfTest, ::testing::ValuesIn(kCorruptions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
