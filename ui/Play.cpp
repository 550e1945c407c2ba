// The player's moves: the judgement of two marked cards, undo and redo, the way back to a
// position that can be won, and the hints.
#include "a11y/SpokenText.h"
#include "game/RemovalRecord.h"
#include "ui/FormLayout.h"
#include "ui/TForm1.h"

namespace ui {

using platform::MessageAnswer;

void TForm1::hanbetu() {
    const auto pair = state.FindMarkedPair();
    if (pair && state.PairMatches(*pair)) {
        SettleAnimations();
        table.SetHoles(state.RemovePair(*pair));
        Timer2.SetEnabled(true);
        record.PairTaken(state);
        KeptGameChanged();
        announcement_ = {a11y::PairTaken(state)};
    } else {
        announcement_ = {i18n::Tr(a11y::kNoPair)};
    }
    state.ClearMarks();
    // After a removal the closing-up draws the table instead.
    if (!Timer2.Enabled())
        hyouji();
    if (state.nokori == 0 &&
        dialogs_.MessageBox(i18n::Tr(message::kSuccess), i18n::Tr(message::kSuccessCaption),
                            platform::MessageButtons::YesNo,
                            platform::MessageIcon::Exclamation) == MessageAnswer::Yes)
        start();
}

void TForm1::N4Click() {
    if (Panel1.Visible || game::RecordedPairs(state.kiroku) == 0)
        return;
    SettleAnimations();
    const int first = state.Undo()->first;
    KeptGameChanged();
    hyouji();
    // The cursor goes where the pair's earlier card came back; the stock, when it came back
    // there.
    if (const int cell = state.CellOfDealIndex(first); cell >= 0)
        cursor.ToCell(cell);
    else
        cursor.ToStock();
    announcement_ = {a11y::Undone(state)};
}

void TForm1::RedoClick() {
    const std::optional<game::CellPair> pair = state.RedoPair();
    if (Panel1.Visible || !pair)
        return;
    // The cursor stays where the pair's first card was, as after a pair the player takes; a
    // new game after the last pair puts it back on the first card.
    cursor.ToCell(state.CellNumber(pair->first));
    state.han = 0;
    state.MarkRedoPair();
    hanbetu();
}

void TForm1::TakeBack(int pairs) {
    if (Panel1.Visible || pairs <= 0 || pairs > game::RecordedPairs(state.kiroku))
        return;
    for (int n = 0; n < pairs; ++n)
        N4Click();
    dialogs_.ShowMessage(i18n::Tr(message::kTookBack, pairs));
}

bool TForm1::BackToWinnable(const game::GameState& askedOn, const solver::TakeBack& found) {
    // The count of pairs holds only for the record it was counted on.
    if (Panel1.Visible || askedOn.kiroku != state.kiroku || askedOn.trjunh != state.trjunh ||
        askedOn.dan != state.dan || askedOn.game != state.game || askedOn.trjun != state.trjun)
        return false;
    switch (found.answer) {
    case solver::TakeBackAnswer::TakeBack:
        TakeBack(found.pairs);
        break;
    case solver::TakeBackAnswer::StillWinnable:
        dialogs_.ShowMessage(i18n::Tr(message::ForVerdict(solver::Verdict::Winnable)));
        break;
    case solver::TakeBackAnswer::LostFromStart:
        dialogs_.ShowMessage(i18n::Tr(message::kLostFromStart));
        break;
    case solver::TakeBackAnswer::Unknown:
        dialogs_.ShowMessage(i18n::Tr(message::ForVerdict(solver::Verdict::Unknown)));
        break;
    }
    return true;
}

void TForm1::hint() {
    table.ClearBackBuffer();
    const auto found = state.FindHint();
    if (!found) {
        dialogs_.ShowMessage(i18n::Tr(message::kNoCardCanBeTaken));
        return;
    }
    table.ShowHint(state);
    cursor.ToCell(found->cellNumber);
    announcement_ = {a11y::Hint(state, found->cellNumber, state.CellNumber(found->second)), true};
}

void TForm1::N8Click() {
    hint();
    Timer3.SetEnabled(true);
}

void TForm1::hint2() {
    if (state.CanRemoveAny())
        return;
    // The game can go no further: the record counts it now, before the message waits.
    if (state.StockEmpty())
        record.GameStuck(state);
    dialogs_.ShowMessage(i18n::Tr(state.game == game::GameKind::Tamore
                                      ? message::kNoCardCanBeTakenKana
                                      : message::kNoCardCanBeTaken));
}

} // namespace ui
