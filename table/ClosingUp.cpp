// The closing-up after a removal: the holes travel through the table one cell a tick, and the
// cards behind them slide back in deal order; then the hand-off to the refill flight.
#include "table/Table.h"

#include <algorithm>
#include <vector>

namespace table {

namespace {

void Advance(int& column, int& row, int columns) {
    if (++column == columns) {
        column = 0;
        ++row;
    }
}

} // namespace

void Table::SetHoles(const game::Removal& removal) {
    ForgetFrames();
    h2x1 = removal.first.column;
    h2y1 = removal.first.row;
    h2x2 = removal.second.column;
    h2y2 = removal.second.row;
    t2k = removal.t2k;
}

ClosingUpStep Table::ClosingUpTick(const game::GameState& state) {
    // The tick before drew the cells as closingUpCells_ says, and nothing was drawn since.
    const bool continuing = closingUpShown_;
    ForgetFrames();
    const int columns = state.ColumnCount();

    // Each counted hole shortens the walk by one cell, so the refill's cards stay unseen.
    ClosingUpCells now;
    now.fill(kNoCard);
    const int cells = std::min(columns * state.dan - t2k + 1, static_cast<int>(now.size()));
    for (int cell = 0, k = 0; cell < cells; ++cell) {
        while (k < game::kDeckSize && !state.trjunh[k])
            ++k;
        if (k == game::kDeckSize)
            break;
        const game::Cell place = game::CellAt(cell, columns);
        if (place == game::Cell{h2x1, h2y1} || place == game::Cell{h2x2, h2y2})
            continue;
        now[cell] = state.trjun[k];
        ++k;
    }

    // The cells' cards are drawn onto the screen within the band alone; the back buffer
    // keeps whatever it holds, and its memory given back.
    const platform::Rect screenBand{kTableLeft, kTableTop, kTableLeft + kCardWidth * columns,
                                    kTableTop + kClosingUpDepth};
    const bool screenKnown = screenKnown_.Holds(Image1, Image4);
    if (!continuing) {
        // Laid as the whole redraw lays them: a layer for each cell in turn up to the last card
        // (a plan holds a deck's worth), none for a hole. Layer for layer, a screen known to
        // show a redraw then differs only at the holes and the cards above them, and only there
        // is it composed again.
        int laid = cells;
        while (laid > 0 && now[laid - 1] == kNoCard)
            --laid;
        RedrawPlan cards;
        for (int cell = 0; cell < laid; ++cell)
            cards.AddCard(now[cell] == kNoCard
                              ? Layer{}
                              : CardLayer(game::CellAt(cell, columns), now[cell],
                                          cell + columns < laid && now[cell + columns] != kNoCard));
        platform::DirtyRegion band;
        if (screenKnown) {
            for (const platform::Rect& area : screenKnown_.ChangesFor(cards, Image1))
                if (const platform::Rect part = platform::Intersect(area, screenBand);
                    !part.Empty())
                    band.Add(part);
        } else {
            band.Add(screenBand);
        }
        ComposeOntoScreen(cards, band);
    } else {
        // Only the cells whose card changed are drawn again, with every card that lies over
        // or under them, in the order the whole picture is drawn.
        platform::DirtyRegion changed;
        for (std::size_t cell = 0; cell < now.size(); ++cell)
            if (now[cell] != closingUpCells_[cell])
                changed.Add(CellRect(game::CellAt(static_cast<int>(cell), columns), tatey));
        for (const platform::Rect& area : changed) {
            const platform::Rect shown =
                platform::Intersect(platform::Intersect(area, screenBand), Image1.ClipRect());
            if (shown.Empty())
                continue;
            // Bare table only where no card will lie; the cards are drawn over the rest.
            Image1.MarkChanged(shown);
            std::vector<platform::Rect> bare{shown};
            for (int cell = 0; cell < cells && !bare.empty(); ++cell)
                if (now[cell] != kNoCard)
                    platform::CutOut(bare, CellRect(game::CellAt(cell, columns), tatey));
            for (const platform::Rect& r : bare)
                Image1.FillRect(r, platform::clGreen);
            for (int cell = 0; cell < cells; ++cell) {
                if (now[cell] != kNoCard)
                    DrawFacePart(Image1, now[cell], CellRect(game::CellAt(cell, columns), tatey),
                                 shown);
            }
        }
    }
    if (screenKnown)
        screenKnown_.Drew(screenBand, Image1);
    closingUpCells_ = now;
    closingUpShown_ = true;

    Advance(h2x1, h2y1, columns);
    Advance(h2x2, h2y2, columns);
    const int countingRow = state.dan - 1;
    if (h2x1 == game::kCountedColumn && h2y1 == countingRow)
        ++t2k;
    if (h2x2 == game::kCountedColumn && h2y2 == countingRow)
        ++t2k;

    if (columns * state.dan <= state.nokori) {
        if (h2x1 == columns - 1 && h2y1 >= state.dan)
            return ClosingUpStep::Refill;
    } else if (h2x1 == columns - 1 && h2y1 >= state.nokori / columns) {
        return ClosingUpStep::Finished;
    }
    return ClosingUpStep::Running;
}

void Table::PlanRefill(const game::GameState& state) {
    ForgetFrames();
    const int columns = state.ColumnCount();
    // The two cards that now belong in the last two cells of the table.
    const int lastCell = columns * state.dan - 1;
    const int first = state.trjun[state.DealIndexOfCell(lastCell - 1)];
    const int second = state.trjun[state.DealIndexOfCell(lastCell)];
    t1m[1] = game::SuitOf(first);
    t1s[1] = game::RankOf(first);
    t1m[2] = game::SuitOf(second);
    t1s[2] = game::RankOf(second);
    CopyFlyingFaces(2);
    t1x1 = ColumnLeft(columns - 2);
    t1y1 = RowTop(state.dan - 1, tatey);
    // Just left of the new top of the stock.
    const int q = (state.nokori - columns * state.dan + columns) / columns;
    t1x2 = StockBackLeft(state.nokori % columns == 0 ? q : q + 1);
    t1y2 = StockTop(Height);

    // The back buffer takes the screen's layout again where the flight reads it: the last
    // frame's table and the stock.
    const platform::Rect flight = FlightRect();
    const bool screenKnown = screenKnown_.Holds(Image1, Image4);
    Image2.CopyRect(flight, Image1, flight);
    // Bare table from above the stock wipes that stretch of the stock band.
    const platform::Rect band = StockBandRect(Width, StockTop(Height));
    Image2.CopyRect(band, Image1, StockBandRect(Width, 0));
    RedrawPlan stock;
    if (state.game == game::GameKind::Tamore && !state.StockEmpty()) {
        PlanStock(state, stock);
        stock.Draw(Image2, Image4, Image2.ClipRect());
    }
    // It holds the table only where the flight reads it.
    backBufferHoldsRedraw_ = false;
    backBufferResting_ = true;
    if (screenKnown) {
        platform::DirtyRegion drawn;
        drawn.Add(band);
        stock.AddPlaces(Image2.ClipRect(), drawn);
        // Outside the flight it holds what it held before.
        drawn.AddOutside(Image2.ClipRect(), flight);
        backKnown_.LearnFrom(screenKnown_, Image2);
        backKnown_.Drew(drawn, Image2);
    }
    TakeSnapshot();
    timeon = true;
}

} // namespace table
