// The player's moves: the judgement of two marked cards, undo, and the hints.
#include "ui/FormLayout.h"
#include "ui/SpokenText.h"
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
        announcement_ = {spoken::PairTaken(state)};
    } else {
        announcement_ = {platform::Tr(spoken::kNoPair)};
    }
    state.ClearMarks();
    // After a removal the closing-up draws the table instead.
    if (!Timer2.Enabled())
        hyouji();
    if (state.nokori == 0 &&
        dialogs_.MessageBox(platform::Tr(message::kSuccess), platform::Tr(message::kSuccessCaption),
                            platform::MessageButtons::YesNo,
                            platform::MessageIcon::Exclamation) == MessageAnswer::Yes)
        start();
}

void TForm1::N4Click() {
    if (Panel1.Visible || state.kiroku.size() < 4)
        return;
    SettleAnimations();
    const int first = state.Undo()->first;
    hyouji();
    // The cursor goes where the pair's earlier card came back; the stock, when it came back
    // there.
    if (const int cell = state.CellOfDealIndex(first); cell >= 0)
        cursor.ToCell(cell);
    else
        cursor.ToStock();
    announcement_ = {spoken::Undone(state)};
}

void TForm1::hint() {
    table.ClearBackBuffer();
    const auto found = state.FindHint();
    if (!found) {
        dialogs_.ShowMessage(platform::Tr(message::kNoCardCanBeTaken));
        return;
    }
    table.ShowHint(state);
    cursor.ToCell(found->cellNumber);
    announcement_ = {spoken::Hint(state, found->cellNumber, state.CellNumber(found->second)), true};
}

void TForm1::N8Click() {
    hint();
    Timer3.SetEnabled(true);
}

void TForm1::hint2() {
    if (state.CanRemoveAny())
        return;
    dialogs_.ShowMessage(platform::Tr(state.game == 1 ? message::kNoCardCanBeTakenKana
                                                      : message::kNoCardCanBeTaken));
}

} // namespace ui
