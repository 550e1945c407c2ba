// The full redraw, the row pitch, the new game's picture and the hint display.
#include "table/Table.h"

#include <algorithm>
#include <utility>

namespace table {

using platform::clGreen;
using platform::CopyMode;

Table::Table()
    : Image1(kClientWidth, kClientHeight, clGreen, 1, kTableStripWidth),
      Image2(kClientWidth, kClientHeight, clGreen, 1, kTableStripWidth),
      Image3(kClientWidth, kClientHeight, clGreen, 1, kTableStripWidth), Width(kOuterWidth),
      Height(kOuterHeight) {}

void Table::UseCardSheet(platform::Surface cardSheet) {
    ForgetFrames();
    const int scale = cardSheet.Scale();
    Image4 = std::move(cardSheet);
    if (Image1.Scale() == scale)
        return;
    for (platform::Surface* image : {&Image1, &Image2, &Image3})
        *image = platform::Surface(kClientWidth, kClientHeight, clGreen, scale, kTableStripWidth);
    backBufferHoldsRedraw_ = false;
}

void Table::ShowNewGame() {
    ForgetFrames();
    // Bare table everywhere, and the memory of a game's pictures given back.
    for (platform::Surface* image : {&Image1, &Image2, &Image3})
        image->Clear(clGreen);
    backBufferHoldsRedraw_ = false;
    backBufferResting_ = false;
    // Straight onto the screen: the back buffer is first needed by the first redraw, and until
    // then stays bare table without memory of its own. Nothing reads its stock band before.
    for (int u = 1; u <= kNewGameBacks; ++u)
        Image1.CopyRect(StockBackRect(u, Height), Image4, kBackCell);
    showsNewGame_ = true;
}

int Table::RowPitch(const game::GameState& state) const {
    const int columns = state.ColumnCount();
    const int steps = game::MostRows(state.game) - 1;
    int pitch = kMaxRowPitch;
    // Step n holds when n + 1 rows (at least three) are dealt and more than n rows' worth of
    // cards are in play; the largest such n spreads the rows over the height left.
    for (int n = 1; n <= steps; ++n)
        if (state.dan >= std::max(3, n + 1) && state.nokori > columns * n)
            pitch = (Height - kRowSpreadInset) / n;
    return std::min(pitch, kMaxRowPitch);
}

void Table::PlanStock(const game::GameState& state, RedrawPlan& plan) const {
    plan.AddStock({CardRect(kStockPatchLeft, StockTop(Height)), kGreenPatchCell});
    const int groups = state.StockGroups();
    // Each back lies under the next, which is kStockBackStep pixels further left: only the top
    // back shows whole, each other only its right edge's strip, and only that is laid.
    for (int u = 1; u <= groups; ++u) {
        Rect dest = StockBackRect(u, Height);
        Rect source = kBackCell;
        if (u < groups) {
            dest.left = dest.right - kStockBackStep;
            source.left = source.right - kStockBackStep;
        }
        plan.AddStock({dest, source});
    }
}

void Table::DrawFacePart(platform::Surface& image, int code, const platform::Rect& place,
                         const platform::Rect& area) const {
    CopyCellPart(image, place, Image4, FaceCell(code), area);
}

void Table::PlanCards(const game::GameState& state, int left, int top, RedrawPlan& plan) const {
    const int columns = state.ColumnCount();
    const int cells = columns * state.dan;
    // Cards in deal order, so each row lies over the lower part of the row above.
    for (int k = 0, m = 0; k < game::kDeckSize && m < cells; ++k) {
        if (!state.trjunh[k])
            continue;
        const game::Cell cell = game::CellAt(m, columns);
        const CopyMode mode = state.trm[cell.column][cell.row] == game::kMarked
                                  ? CopyMode::NOTSRCCOPY
                                  : CopyMode::SRCCOPY;
        plan.AddCard(CardLayer(cell, state.trjun[k], m + columns < std::min(cells, state.nokori),
                               mode, left, top));
        ++m;
    }
}

Layer Table::CardLayer(game::Cell cell, int code, bool cardBelow, CopyMode mode, int left,
                       int top) const {
    Rect dest = CellRect(cell, tatey, left, top);
    Rect source = FaceCell(code);
    if (cardBelow) {
        dest.bottom = dest.top + tatey;
        source.bottom = source.top + tatey;
    }
    return {dest, source, mode};
}

void Table::hyouji(const game::GameState& state) {
    ForgetFrames();
    showsNewGame_ = false;
    tatey = RowPitch(state);
    const RedrawPlan plan = PlanRedraw(state);
    const Rect whole = Image1.ClipRect();
    const bool screenKnown = screenKnown_.Holds(Image1, Image4);
    const platform::DirtyRegion changes =
        screenKnown ? screenKnown_.ChangesFor(plan, Image1) : platform::DirtyRegion{};
    // A flight under way composes its next frame over the back buffer's redraw. Otherwise
    // what changed goes to the screen alone, and the back buffer is composed again where
    // a flight needs it, which is rarely where the cards lie: it takes memory for their rows
    // only when a flight reads them.
    if (!timeon) {
        platform::DirtyRegion areas = changes;
        if (!screenKnown || changes.Area() >= whole.Area()) {
            areas = {};
            areas.Add(whole);
        }
        ComposeOntoScreen(plan, areas);
        backBufferHoldsRedraw_ = false;
        backBufferResting_ = true;
    } else {
        ComposePlan(plan, whole);
        // Most of a redraw repeats what the screen shows; only what differs is written, and
        // only where the screen can differ at all is looked at.
        if (screenKnown && changes.Area() < whole.Area()) {
            for (const Rect& area : changes)
                Image1.CopyChanges(area, Image2, area);
        } else {
            Image1.CopyChanges(whole, Image2, whole);
        }
    }
    screenKnown_.Learn(plan, Image1, Image4);
}

void Table::ComposeOntoScreen(const RedrawPlan& plan, const platform::DirtyRegion& areas) {
    // As wide as the areas reach, its left edge at theirs.
    const Rect reach = platform::Intersect(areas.Bounds(), Image1.ClipRect());
    if (reach.Empty())
        return;
    platform::Surface strip(reach.Width(), kComposeStripRows, clGreen, Image1.Scale());
    for (const Rect& area : areas) {
        const Rect shown = platform::Intersect(area, Image1.ClipRect());
        for (int top = shown.top; top < shown.bottom; top += kComposeStripRows) {
            const Rect rows{shown.left, top, shown.right,
                            std::min(top + kComposeStripRows, shown.bottom)};
            const Rect inStrip{rows.left - reach.left, 0, rows.right - reach.left, rows.Height()};
            // The layers cover the rest whole.
            plan.ForEachBarePart(rows, [&](const Rect& bare) {
                strip.FillRect({bare.left - reach.left, bare.top - top, bare.right - reach.left,
                                bare.bottom - top},
                               clGreen);
            });
            plan.Draw(strip, Image4, rows, {reach.left, top});
            Image1.CopyChanges(rows, strip, inStrip);
        }
    }
}

RedrawPlan Table::PlanRedraw(const game::GameState& state) const {
    RedrawPlan plan;
    PlanCards(state, kTableLeft, kTableTop, plan);
    if (!state.StockEmpty())
        PlanStock(state, plan);
    return plan;
}

void Table::ComposeBehindNextRow(const game::GameState& state) {
    ForgetFrames();
    tatey = RowPitch(state);
    // A flight reads the picture behind it within its own rectangle alone.
    const Rect within =
        backBufferResting_
            ? FlightRectOf(DealFlightEnds(state.dan, state.StockCount(), state.ColumnCount()))
            : Image2.ClipRect();
    RedrawPlan plan = PlanRedraw(state);
    // Where the window composes the flight over a screen that shows this very picture, the
    // screen serves as the flight's snapshot; the back buffer is composed only should anything
    // else come first.
    if (viewComposesFlights_ && within != Image2.ClipRect() && ScreenShows(plan, within)) {
        deferredPlan_ = std::move(plan);
        deferredWithin_ = within;
        backBufferDeferred_ = true;
        return;
    }
    ComposePlan(plan, within);
}

void Table::ComposeDeferredBackBuffer() {
    if (!backBufferDeferred_)
        return;
    backBufferDeferred_ = false;
    ComposePlan(deferredPlan_, deferredWithin_);
}

void Table::ComposePlan(const RedrawPlan& plan, const Rect& within) {
    const Rect whole = Image2.ClipRect();
    const bool known = backKnown_.Holds(Image2, Image4);
    // Where the back buffer may still differ from the plan once it is composed within `within`.
    platform::DirtyRegion left;
    const platform::DirtyRegion changes =
        known ? backKnown_.ChangesFor(plan, Image2) : platform::DirtyRegion{};
    if (known && changes.Area() < within.Area()) {
        platform::DirtyRegion inside;
        for (const Rect& area : changes) {
            inside.Add(platform::Intersect(area, within));
            left.AddOutside(area, within);
        }
        ComposeAreas(plan, inside);
    } else if (within == whole) {
        Image2.FillRect(whole, clGreen);
        plan.Draw(Image2, Image4, whole);
    } else if (ScreenShows(plan, within)) {
        // Each layer's place is copied from the screen rather than unpacked from the card sheet
        // again; the back buffer still takes memory only where the cards and the stock lie.
        Image2.FillRect(within, clGreen);
        plan.ForEachPlace(within,
                          [&](const Rect& place) { Image2.CopyRect(place, Image1, place); });
        left.AddOutside(whole, within);
    } else {
        platform::DirtyRegion flight;
        flight.Add(within);
        ComposeAreas(plan, flight);
        left.AddOutside(whole, within);
    }
    backKnown_.Learn(plan, Image2, Image4);
    backKnown_.Drew(left, Image2);
    backBufferHoldsRedraw_ = left.Empty();
    backBufferResting_ = !left.Empty();
}

bool Table::ScreenShows(const RedrawPlan& plan, const Rect& within) const {
    if (screenBehind_ || !screenKnown_.Holds(Image1, Image4))
        return false;
    const platform::DirtyRegion changes = screenKnown_.ChangesFor(plan, Image1);
    return std::none_of(changes.begin(), changes.end(), [&](const Rect& area) {
        return !platform::Intersect(area, within).Empty();
    });
}

void Table::ComposeAreas(const RedrawPlan& plan, const platform::DirtyRegion& areas) {
    for (const Rect& area : areas) {
        Image2.FillRect(area, clGreen);
        plan.Draw(Image2, Image4, area);
    }
}

void Table::Rest() {
    ForgetFrames();
    Image2.Clear(clGreen);
    Image3.Clear(clGreen);
    flyingFaces_.Clear(clGreen);
    flyingFacesSheet_ = 0;
    backBufferResting_ = backBufferHoldsRedraw_ || backBufferResting_;
    backBufferHoldsRedraw_ = false;
}

void Table::ClearBackBuffer() {
    ForgetFrames();
    Image2.FillRect(Image2.ClipRect(), clGreen);
    backBufferHoldsRedraw_ = false;
    backBufferResting_ = false;
}

void Table::ShowHint(const game::GameState& state) {
    ForgetFrames();
    // Composed with its first card at (0, 0); only the table's columns reach the screen, so
    // the stock and the rest of the screen stay as they were.
    RedrawPlan cards;
    PlanCards(state, 0, 0, cards);
    cards.Draw(Image2, Image4, Image2.ClipRect());
    const bool screenKnown = screenKnown_.Holds(Image1, Image4);
    const int width = kCardWidth * state.ColumnCount();
    const Rect hint{kTableLeft, kTableTop, kTableLeft + width, kTableTop + kHintDepth};
    Image1.CopyChanges(hint, Image2, {0, 0, width, kHintDepth});
    if (screenKnown)
        screenKnown_.Drew(hint, Image1);
}

} // namespace table
