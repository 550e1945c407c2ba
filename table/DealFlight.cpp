// Deal and refill flights: the plan, the snapshot behind the cards, and each frame.
#include "table/Table.h"

#include <algorithm>

namespace table {

void Table::TakeSnapshot() {
    flightShownSince_ = false;
    // The stock as it is after the flight: its top back wiped, the back beneath drawn whole.
    Image3.CopyRect(Image3.ClipRect(), Image2, Image3.ClipRect());
    Image3.CopyRect(CardRect(t1x2, t1y2), Image4, kGreenPatchCell);
    if (t1x2 < StockBackLeft(1))
        Image3.CopyRect(CardRect(t1x2 + kStockBackStep, t1y2), Image4, kBackCell);
}

void Table::PlanDealFlight(const game::GameState& state) {
    flightShownSince_ = false;
    const int columns = state.ColumnCount();
    const int firstCell = columns * (state.dan - 1);
    const int stockBefore = state.nokori - firstCell;
    last = std::min(stockBefore, columns);
    for (int i = 1; i <= last; ++i) {
        const int code = state.trjun[state.DealIndexOfCell(firstCell + i - 1)];
        t1m[i] = game::SuitOf(code);
        t1s[i] = game::RankOf(code);
    }
    t1x1 = ColumnLeft(0);
    // The pitch of the rows before this deal; the redraw at the end may choose a smaller one.
    t1y1 = RowTop(state.dan - 1, tatey);
    const int groupsBefore = (stockBefore + columns - 1) / columns;
    t1x2 = StockBackLeft(groupsBefore);
    t1y2 = StockTop(Height);
    TakeSnapshot();
    timeon = true;
}

int Table::FlyingCards(const game::GameState& state, int timer2Tag) const {
    if (timer2Tag > 0)
        return 2;
    // Tamore flies a full row's cards, and two of a short row.
    if (state.game == game::GameKind::Tamore)
        return last == state.ColumnCount() ? last : 2;
    return last;
}

platform::Rect Table::FlyingCardRect(int card, int frame) const {
    const int targetX = t1x1 + kCardWidth * (card - 1);
    if (card == 1) {
        // Multiplies before it divides, so it lands exactly at its last step.
        if (frame >= kFlightSteps)
            return CardRect(t1x1, t1y1);
        return CardRect(t1x2 - ((t1x2 - t1x1) * frame) / kFlightSteps,
                        t1y2 - ((t1y2 - t1y1) * frame) / kFlightSteps);
    }
    // Later cards leave kFlightDepartureGap frames apart, move by the truncated kFlightSteps-th
    // of the way for kFlightSteps − 1 steps and jump the remainder into their cell.
    const int departure = kFlightDepartureGap * (card - 1);
    if (frame < departure)
        return CardRect(t1x2, t1y2);
    const int step = frame - departure + 1;
    if (step >= kFlightSteps)
        return CardRect(targetX, t1y1);
    return CardRect(t1x2 - ((t1x2 - targetX) / kFlightSteps) * step,
                    t1y2 - ((t1y2 - t1y1) / kFlightSteps) * step);
}

platform::Rect Table::FlightRect() const {
    return {t1x1, std::min(t1y1, t1y2), t1x2 + kCardWidth, std::max(t1y1, t1y2) + kCardHeight};
}

void Table::DrawFlightFrame(int frame, int flyingCards) {
    std::array<platform::Rect, game::kGridColumns + 1> cards{};
    // The last card first, so a card with a lower number lies over the ones after it.
    for (int card = flyingCards; card >= 1; --card) {
        cards[card] = FlyingCardRect(card, frame);
        Image2.CopyRect(cards[card], Image4, FaceCell(game::CardCode(t1m[card], t1s[card])));
    }
    const platform::Rect flight = FlightRect();
    if (!flightShownSince_) {
        Image1.CopyRect(flight, Image2, flight);
        Image2.CopyRect(flight, Image3, flight);
    } else {
        // Since the last frame nothing else was drawn: the screen shows the snapshot in the
        // flight's rectangle but where the cards were, and the back buffer the snapshot. Only
        // where they were and are does this frame change anything, the same pixels as a copy
        // of the whole rectangle would give.
        const auto copy = [&](platform::Surface& to, const platform::Surface& from,
                              const platform::Rect& rect) {
            const platform::Rect part = platform::Intersect(rect, flight);
            if (!part.Empty())
                to.CopyRect(part, from, part);
        };
        for (int card = 1; card <= flightCardsShown_; ++card)
            copy(Image1, Image2, flightCardRects_[card]);
        for (int card = 1; card <= flyingCards; ++card)
            copy(Image1, Image2, cards[card]);
        for (int card = 1; card <= flyingCards; ++card)
            copy(Image2, Image3, cards[card]);
    }
    flightCardRects_ = cards;
    flightCardsShown_ = flyingCards;
    flightShownSince_ = true;
}

} // namespace table
