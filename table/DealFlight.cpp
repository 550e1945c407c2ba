// Deal and refill flights: the plan, the snapshot behind the cards, and each frame.
#include "table/Table.h"

#include <algorithm>
#include <vector>

namespace table {

void Table::TakeSnapshot() {
    ForgetFlightFrames();
    // Made in the back buffer itself by the first frame; until then it is the back buffer as
    // it is now, with the stock's top back wiped.
    snapshotPending_ = true;
    snapshotFresh_ = true;
}

platform::Rect Table::WipeStockTop(platform::Surface& image) const {
    // The stock as it is after the flight: its top back wiped, the back beneath drawn whole.
    image.CopyRect(CardRect(t1x2, t1y2), Image4, kGreenPatchCell);
    if (t1x2 < StockBackLeft(1))
        image.CopyRect(CardRect(t1x2 + kStockBackStep, t1y2), Image4, kBackCell);
    return platform::Unite(CardRect(t1x2, t1y2), CardRect(t1x2 + kStockBackStep, t1y2));
}

template <typename Draw> void Table::DrawOnScreenUntold(Draw draw) {
    const platform::DirtyRegion toldOf = Image1.Dirty();
    draw();
    Image1.TakeDirtyRegion();
    for (const platform::Rect& part : toldOf)
        Image1.MarkChanged(part);
}

void Table::CopyFlyingFaces(int count) {
    flyingFacesSheet_ = 0;
    // A plain sheet is copied from as fast as such a copy would be.
    if (Image4.PackedBytes() == 0)
        return;
    // One above the other, so that a flight of fewer cards takes memory for theirs alone.
    const int height = kCardHeight * game::kGridColumns;
    if (flyingFaces_.Height() != height || flyingFaces_.Scale() != Image4.Scale())
        flyingFaces_ = platform::Surface(kCardWidth, height, platform::clGreen, Image4.Scale());
    for (int card = 1; card <= count; ++card) {
        flyingFaceCodes_[card] = FlyingCode(card);
        flyingFaces_.CopyRect(FlyingFaceCell(card), Image4, FaceCell(flyingFaceCodes_[card]));
    }
    flyingFacesSheet_ = Image4.Revision();
}

Table::Face Table::FlyingFace(int card) const {
    if (flyingFacesSheet_ != Image4.Revision() || flyingFaceCodes_[card] != FlyingCode(card))
        return {&Image4, FaceCell(FlyingCode(card))};
    return {&flyingFaces_, FlyingFaceCell(card)};
}

void Table::DrawFlyingPart(platform::Surface& image, int card, const platform::Rect& place,
                           const platform::Rect& area) const {
    const Face face = FlyingFace(card);
    CopyCellPart(image, place, *face.picture, face.cell, area);
}

void Table::NoteFlightCards() {
    flightCardsUnnoted_ = false;
    if (!screenKnown_.Holds(Image1, Image4))
        return;
    // Cards that lie apart, wholly on the table and clear of the stock show their faces just
    // as the redraw lays cards: the screen's redraw gains them as its last cards, so that the
    // redraw after a flight finds nothing new where the cards landed.
    const RedrawPlan& shown = screenKnown_.Plan();
    bool asLaid = shown.CardCount() + flightCardsShown_ <= game::kDeckSize;
    for (int card = 1; card <= flightCardsShown_ && asLaid; ++card) {
        const platform::Rect& place = flightCardRects_[card];
        asLaid = platform::Intersect(place, Image1.ClipRect()) == place && !shown.StockMeets(place);
        for (int other = 1; other < card && asLaid; ++other)
            asLaid = platform::Intersect(place, flightCardRects_[other]).Empty();
    }
    for (int card = 1; card <= flightCardsShown_; ++card) {
        if (asLaid)
            screenKnown_.Laid({flightCardRects_[card], FaceCell(FlyingCode(card))}, Image1);
        else
            screenKnown_.Drew(flightCardRects_[card], Image1);
    }
}

void Table::MakeSnapshotOfItsOwn() {
    // Only the flight's rectangle is ever read of it.
    const platform::Rect flight = FlightRect();
    Image3.CopyRect(flight, Image2, flight);
    // Before the first frame the back buffer still shows the stock's top.
    if (snapshotPending_)
        WipeStockTop(Image3);
    snapshotPending_ = false;
    snapshotInBackBuffer_ = false;
}

const platform::Surface& Table::Snapshot() {
    // Before the first frame it is made from the back buffer; over the screen, the screen
    // hands it to the back buffer as it catches up.
    ComposeDeferredBackBuffer();
    if (snapshotInScreen_)
        CatchUpScreen();
    if (snapshotPending_ || snapshotInBackBuffer_)
        MakeSnapshotOfItsOwn();
    ForgetFrames();
    return Image3;
}

void Table::PlanDealFlight(const game::GameState& state) {
    // The back buffer left uncomposed is this flight's.
    ForgetFlightFrames();
    const int columns = state.ColumnCount();
    const int firstCell = columns * (state.dan - 1);
    const int stockBefore = state.nokori - firstCell;
    last = std::min(stockBefore, columns);
    for (int i = 1; i <= last; ++i) {
        const int code = state.trjun[state.DealIndexOfCell(firstCell + i - 1)];
        t1m[i] = game::SuitOf(code);
        t1s[i] = game::RankOf(code);
    }
    CopyFlyingFaces(last);
    const FlightEnds ends = DealFlightEnds(state.dan - 1, stockBefore, columns);
    t1x1 = ends.x1;
    t1y1 = ends.y1;
    t1x2 = ends.x2;
    t1y2 = ends.y2;
    TakeSnapshot();
    timeon = true;
}

Table::FlightEnds Table::DealFlightEnds(int rows, int stock, int columns) const {
    // The pitch of the rows before this deal; the redraw at the end may choose a smaller one.
    const int groupsBefore = (stock + columns - 1) / columns;
    return {ColumnLeft(0), RowTop(rows, tatey), StockBackLeft(groupsBefore), StockTop(Height)};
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
    return FlightRectOf({t1x1, t1y1, t1x2, t1y2});
}

platform::Rect Table::FlightRectOf(const FlightEnds& ends) {
    return {ends.x1, std::min(ends.y1, ends.y2), ends.x2 + kCardWidth,
            std::max(ends.y1, ends.y2) + kCardHeight};
}

void Table::DrawFlightFrame(int frame, int flyingCards) {
    FlightCards cards{};
    for (int card = 1; card <= flyingCards; ++card)
        cards[card] = FlyingCardRect(card, frame);
    if (flightShownSince_)
        DrawNextFlightFrame(cards, flyingCards);
    else
        DrawFirstFlightFrame(cards, flyingCards);
    flightCardRects_ = cards;
    flightCardsShown_ = flyingCards;
    flightShownSince_ = true;
}

void Table::DrawFirstFlightFrame(const FlightCards& cards, int flyingCards) {
    const platform::Rect flight = FlightRect();
    if (backBufferDeferred_ && snapshotFresh_ && viewComposesFlights_ &&
        deferredWithin_ == flight && ScreenShows(deferredPlan_, flight)) {
        ShowFirstFrameOverTheScreen(cards, flyingCards);
        return;
    }
    ComposeDeferredBackBuffer();
    snapshotInBackBuffer_ = true;
    if (!snapshotFresh_) {
        // Something was drawn in the back buffer after the plan: the frame is composed there
        // and the snapshot of its own brought back.
        for (int card = flyingCards; card >= 1; --card)
            DrawFlyingPart(Image2, card, cards[card], Image2.ClipRect());
        Image1.CopyChanges(flight, Image2, flight);
        Image2.CopyRect(flight, Image3, flight);
        return;
    }
    // The back buffer is as the flight was planned: the screen takes what differs from it,
    // the cards are drawn over that, and the back buffer becomes the snapshot.
    const bool screenKnown = screenKnown_.Holds(Image1, Image4);
    const bool backKnown = backKnown_.Holds(Image2, Image4);
    const bool samePlan = screenKnown && backKnown && screenKnown_.Plan() == backKnown_.Plan();
    if (samePlan) {
        // Both show the same redraw: they can differ only where either was drawn since.
        for (const KnownPicture* known : {&screenKnown_, &backKnown_})
            for (const platform::Rect& area : known->DrawnSince()) {
                const platform::Rect part = platform::Intersect(area, flight);
                Image1.CopyChanges(part, Image2, part);
            }
    } else {
        Image1.CopyChanges(flight, Image2, flight);
    }
    for (int card = flyingCards; card >= 1; --card)
        DrawFlyingPart(Image1, card, cards[card], flight);
    snapshotPending_ = false;
    const platform::Rect wiped = WipeStockTop(Image2);
    if (backKnown)
        backKnown_.Drew(wiped, Image2);
    if (!screenKnown)
        return;
    if (samePlan) {
        // Until the flight ends the screen differs from the snapshot only where its cards lie,
        // and within the flight the snapshot differs from the redraw only where the back
        // buffer knows; outside the flight the screen is as it was.
        for (const platform::Rect& area : backKnown_.DrawnSince())
            screenKnown_.Drew(platform::Intersect(area, flight), Image1);
        flightCardsUnnoted_ = true;
    } else {
        screenKnown_.Drew(platform::Unite(flight, wiped), Image1);
    }
}

void Table::ShowFirstFrameOverTheScreen(const FlightCards& cards, int flyingCards) {
    backBufferDeferred_ = false;
    snapshotPending_ = false;
    snapshotInScreen_ = true;
    // The wiped top back lies under the cards, and the back beneath shows as its strip did:
    // the window is told of the cards' places alone, as when they are drawn on the screen.
    platform::Rect wiped;
    DrawOnScreenUntold([&] { wiped = WipeStockTop(Image1); });
    const platform::Rect flight = FlightRect();
    for (int card = 1; card <= flyingCards; ++card)
        Image1.MarkChanged(platform::Intersect(cards[card], flight));
    screenBehind_ = true;
    screenImageCardCount_ = 0;
    screenKnown_.Drew(wiped, Image1);
    flightCardsUnnoted_ = true;
}

void Table::DrawNextFlightFrame(const FlightCards& cards, int flyingCards) {
    // Since the last frame nothing else was drawn: the screen shows the snapshot in the
    // flight's rectangle with the cards where they were, and the back buffer is the snapshot.
    // Only where cards were and are does this frame change anything, and it draws the same
    // pixels there as composing the frame in the back buffer and copying it whole would.
    if (viewComposesFlights_) {
        MarkNextFlightFrame(cards, flyingCards);
        return;
    }
    CatchUpScreen();
    const platform::Rect flight = FlightRect();
    const bool screenKnown = screenKnown_.Holds(Image1, Image4);
    const FrameChanges frame = ChangesOfFrame(cards, flyingCards);
    // Where a card was and is no more shows the snapshot again.
    for (int i = 0; i < frame.count; ++i)
        if (frame.parts[i].uncovered)
            Image1.CopyRect(frame.parts[i].rect, Image2, frame.parts[i].rect);
    // The last card first, so a card with a lower number lies over the ones after it. One
    // that moved is drawn whole; one that stayed only where the others changed the picture.
    for (int card = flyingCards; card >= 1; --card) {
        if (frame.moved[card]) {
            DrawFlyingPart(Image1, card, cards[card], flight);
            continue;
        }
        for (int i = 0; i < frame.count; ++i)
            DrawFlyingPart(Image1, card, cards[card],
                           platform::Intersect(frame.parts[i].rect, flight));
    }
    // Within the flight, where the first frame's note covers it.
    if (screenKnown)
        screenKnown_.Kept(Image1);
}

Table::FrameChanges Table::ChangesOfFrame(const FlightCards& cards, int flyingCards) const {
    const platform::Rect flight = FlightRect();
    FrameChanges frame;
    for (int card = 1; card <= flyingCards; ++card) {
        const platform::Rect was =
            card <= flightCardsShown_ ? flightCardRects_[card] : platform::Rect{};
        frame.moved[card] = was != cards[card];
        if (!frame.moved[card])
            continue;
        platform::Rect left[4];
        for (int i = 0, n = platform::Subtract(was, cards[card], left); i < n; ++i)
            frame.parts[frame.count++] = {platform::Intersect(left[i], flight), true};
        frame.parts[frame.count++] = {cards[card], false};
    }
    return frame;
}

void Table::MarkNextFlightFrame(const FlightCards& cards, int flyingCards) {
    if (!screenBehind_) {
        screenBehind_ = true;
        screenImageCards_ = flightCardRects_;
        screenImageCardCount_ = flightCardsShown_;
    }
    // The same parts change as when the frame is drawn.
    const platform::Rect flight = FlightRect();
    const FrameChanges frame = ChangesOfFrame(cards, flyingCards);
    for (int i = 0; i < frame.count; ++i)
        Image1.MarkChanged(platform::Intersect(frame.parts[i].rect, flight));
}

void Table::LetViewComposeFlights(bool let) {
    viewComposesFlights_ = let;
    if (!let)
        CatchUpScreen();
}

void Table::CatchUpScreen() {
    if (!screenBehind_)
        return;
    screenBehind_ = false;
    const platform::Rect flight = FlightRect();
    if (snapshotInScreen_) {
        snapshotInScreen_ = false;
        // Frames drawn on the screen from here on uncover what lies behind the cards: the
        // back buffer takes the snapshot from the screen before any card is drawn there.
        if (timeon) {
            Image2.CopyRect(flight, Image1, flight);
            snapshotInBackBuffer_ = true;
            backBufferHoldsRedraw_ = false;
            backBufferResting_ = true;
        }
    }
    // The screen image still shows the cards where they were when it fell behind, over the
    // snapshot: only there and where the cards are now does it lack the frame shown.
    platform::DirtyRegion lacking;
    for (int card = 1; card <= screenImageCardCount_; ++card)
        lacking.Add(platform::Intersect(screenImageCards_[card], flight));
    for (int card = 1; card <= flightCardsShown_; ++card)
        lacking.Add(platform::Intersect(flightCardRects_[card], flight));
    const bool screenKnown = screenKnown_.Holds(Image1, Image4);
    // The window has been told of these parts already, or has shown them composed.
    DrawOnScreenUntold([&] {
        // The snapshot shows only where no card lies now: the cards cover the rest whole.
        std::vector<platform::Rect> bare(lacking.begin(), lacking.end());
        for (int card = 1; card <= flightCardsShown_; ++card)
            platform::CutOut(bare, flightCardRects_[card]);
        for (const platform::Rect& part : bare)
            Image1.CopyRect(part, Image2, part);
        for (int card = flightCardsShown_; card >= 1; --card)
            for (const platform::Rect& part : lacking)
                DrawFlyingPart(Image1, card, flightCardRects_[card], part);
    });
    if (screenKnown)
        screenKnown_.Kept(Image1);
}

void Table::ForEachScreenPiece(const platform::Rect& part, const ScreenPiece& piece) const {
    const platform::Rect shown = platform::Intersect(part, Image1.ClipRect());
    if (shown.Empty())
        return;
    if (!screenBehind_) {
        piece(Image1, shown, shown);
        return;
    }
    // Outside the flight the screen image is as shown; within it the snapshot shows where no
    // card lies, and each card where none with a lower number lies over it.
    const platform::Rect flight = FlightRect();
    platform::Rect outside[4];
    for (int i = 0, n = platform::Subtract(shown, flight, outside); i < n; ++i)
        piece(Image1, outside[i], outside[i]);
    std::vector<platform::Rect> uncovered;
    if (const platform::Rect within = platform::Intersect(shown, flight); !within.Empty())
        uncovered.push_back(within);
    for (int card = 1; card <= flightCardsShown_; ++card) {
        const platform::Rect& place = flightCardRects_[card];
        const Face face = FlyingFace(card);
        for (const platform::Rect& r : uncovered)
            if (const platform::Rect over = platform::Intersect(r, place); !over.Empty())
                piece(*face.picture, CellPart(place, face.cell, over), over);
        platform::CutOut(uncovered, place);
    }
    const platform::Surface& snapshot = snapshotInScreen_ ? Image1 : Image2;
    for (const platform::Rect& r : uncovered)
        piece(snapshot, r, r);
}

} // namespace table
