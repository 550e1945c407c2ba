// The keys that find and read cards without changing the game: the partner, the next card that
// can be taken, the row and the table read out, and the winning move shown as a hint is.
#include "ui/FormLayout.h"
#include "ui/TForm1.h"

namespace ui {

void TForm1::PartnerKey() {
    const CursorPlace place = CursorAt();
    if (place.stock) {
        announcement_ = {i18n::Tr(a11y::kNoPartner)};
        return;
    }
    // Pressed again where it last landed, on the same table, it walks on round the card it
    // started from; anywhere else it starts from the cursor's card.
    const bool goingRound = place.cell == partnerLanding_ && partnerAnchor_ >= 0 &&
                            partnerAnchor_ < state.TableCount() &&
                            state.CardAt(partnerAnchor_) == partnerAnchorCard_;
    std::optional<int> next;
    if (goingRound)
        next = game::NextInPartnerRound(state, partnerAnchor_, place.cell);
    if (!next) {
        partnerAnchor_ = place.cell;
        partnerAnchorCard_ = state.CardAt(place.cell);
        next = game::NextInPartnerRound(state, place.cell, place.cell);
    }
    if (!next) {
        partnerLanding_ = -1;
        announcement_ = {i18n::Tr(a11y::kNoPartner)};
        return;
    }
    partnerLanding_ = *next;
    cursor.ToCell(*next);
}

void TForm1::TakeableKey(game::Direction direction) {
    const CursorPlace place = CursorAt();
    const int from = place.stock ? state.TableCount() : place.cell;
    if (const auto next = game::NextTakeable(state, from, direction))
        cursor.ToCell(*next);
    else
        announcement_ = {i18n::Tr(a11y::kNoTakeableCard)};
}

void TForm1::ReadRow() {
    const CursorPlace place = CursorAt();
    // Both name the place they are read on, so they stand alone.
    if (place.stock)
        announcement_ = {a11y::Stock(state), true};
    else
        announcement_ = {a11y::Row(state, place.cell), true};
}

void TForm1::ReadTable() {
    announcement_ = {a11y::Summary(state)};
}

void TForm1::ShowPair(int firstCell, int secondCell) {
    table.ClearBackBuffer();
    for (const int cell : {firstCell, secondCell}) {
        const game::Cell place = state.CellAt(cell);
        state.trm[place.column][place.row] = game::kMarked;
    }
    table.ShowHint(state);
    Timer3.SetEnabled(true);
    cursor.ToCell(firstCell);
}

bool TForm1::ShowWinningMove(const game::GameState& askedOn, const solver::WinningMove& move) {
    if (askedOn.trjunh != state.trjunh || askedOn.dan != state.dan || askedOn.game != state.game ||
        askedOn.trjun != state.trjun)
        return false;
    switch (move.verdict) {
    case solver::Verdict::NotWinnable:
    case solver::Verdict::Unknown:
        dialogs_.ShowMessage(i18n::Tr(message::ForVerdict(move.verdict)));
        break;
    case solver::Verdict::Winnable:
        if (move.pair) {
            ShowPair(move.pair->first, move.pair->second);
            announcement_ = {a11y::WinningMove(state, move.pair->first, move.pair->second), true};
        } else if (move.dealRow) {
            cursor.ToStock();
            dialogs_.ShowMessage(i18n::Tr(message::kWinningMoveIsDeal));
        } else {
            dialogs_.ShowMessage(i18n::Tr(message::kNoCardCanBeTaken));
        }
        break;
    }
    return true;
}

} // namespace ui
