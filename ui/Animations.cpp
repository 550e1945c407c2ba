// The deal and its flight, the closing-up with its hand-off to the refill flight, the opening
// deal and the hint timeout.
#include "a11y/SpokenText.h"
#include "ui/FormLayout.h"
#include "ui/TForm1.h"

namespace ui {

void TForm1::SettleAnimations() {
    if (!Timer1.Enabled() && !Timer2.Enabled())
        return;
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Timer1.Tag = 0;
    Timer2.Tag = 0;
    table.timeon = false;
    hyouji();
}

void TForm1::StopOpeningDeal() {
    if (Timer3.Tag == 0)
        return;
    Timer3.SetEnabled(false);
    Timer3.Tag = 0;
    Timer3.SetInterval(kHintShownMs);
}

void TForm1::kubaru() {
    if (state.StockEmpty())
        return;
    SettleAnimations();
    // The snapshot behind the flight is taken from the back buffer, so it must hold the table
    // as it stands, not a hint's picture. Once the screen shows that table, composing it in the
    // back buffer changes nothing on the screen.
    if (!table.BackBufferHoldsRedraw() && !table.BackBufferResting())
        hyouji();
    if (table.BackBufferResting())
        table.ComposeBehindNextRow(state);
    state.DealRow();
    KeptGameChanged();
    announcement_ = {a11y::RowDealt(state)};
    Timer1.Tag = 0;
    table.PlanDealFlight(state);
    Timer1.SetEnabled(true);
}

void TForm1::N7Click() {
    if (Panel1.Visible)
        return;
    kubaru();
}

void TForm1::Timer1Timer() {
    const int frame = Timer1.Tag;
    const int flyingCards = table.FlyingCards(state, Timer2.Tag);
    table.DrawFlightFrame(frame, flyingCards);
    Timer1.Tag = frame + 1;
    if (Timer1.Tag != table::Table::FrameCount(flyingCards))
        return;

    Timer1.SetEnabled(false);
    table.timeon = false;
    if (Timer2.Tag > 0) {
        // A refill flight: the check comes before the redraw.
        if (Timer2.Tag == 2)
            hint2();
        Timer2.Tag = 0;
        hyouji();
        RestWhenStill();
    } else {
        hyouji();
        RestWhenStill();
        // A short row always takes the last cards of the stock.
        if (table.last < state.ColumnCount() || state.StockEmpty())
            hint2();
    }
}

void TForm1::RestWhenStill() {
    if (!Animating())
        table.Rest();
}

void TForm1::Timer2Timer() {
    switch (table.ClosingUpTick(state)) {
    case table::ClosingUpStep::Running:
        return;
    case table::ClosingUpStep::Refill:
        Timer2.SetEnabled(false);
        Timer1.Tag = 0;
        table.PlanRefill(state);
        Timer2.Tag = state.ColumnCount() * state.dan == state.nokori ? 2 : 1;
        Timer1.SetEnabled(true);
        return;
    case table::ClosingUpStep::Finished:
        Timer2.SetEnabled(false);
        table.timeon = false;
        hyouji();
        RestWhenStill();
        if (state.nokori != 0)
            hint2();
        return;
    }
}

void TForm1::Timer3Timer() {
    if (Timer3.Tag == 0) {
        // The hint timeout.
        state.ClearMarks();
        hyouji();
        Timer3.SetEnabled(false);
        RestWhenStill();
        return;
    }
    // The opening deal waits for the previous row's flight.
    if (table.timeon)
        return;
    const int step = Timer3.Tag;
    Timer3.Tag = step == kOpeningDealRows ? 0 : step + 1;
    kubaru();
    announcement_ = {step == kOpeningDealRows ? a11y::OpeningDealt(state) : std::string()};
    if (step == kOpeningDealRows) {
        Timer3.SetEnabled(false);
        Timer3.SetInterval(kHintShownMs);
    }
}

} // namespace ui
