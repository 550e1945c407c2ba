// The demo: the solver's moves played one by one through the player's own paths, so that each
// pair is marked and judged, closes up and refills, and each row flies, as the player's would.
#include "ui/FormLayout.h"
#include "ui/TForm1.h"

namespace ui {

bool TForm1::StartDemo(const game::GameState& askedOn, const solver::DemoPlan& plan) {
    // The moves hold only for the position they were worked out on.
    if (Panel1.Visible || askedOn.kiroku != state.kiroku || askedOn.trjunh != state.trjunh ||
        askedOn.dan != state.dan || askedOn.game != state.game || askedOn.trjun != state.trjun)
        return false;
    if (plan.verdict != solver::Verdict::Winnable) {
        dialogs_.ShowMessage(i18n::Tr(message::ForVerdict(plan.verdict)));
        return true;
    }
    if (plan.moves.empty())
        return true;
    demoMoves_ = plan.moves;
    demoNext_ = 0;
    demoRecord_ = state.kiroku;
    demoRows_ = state.dan;
    // The first move comes after the pace's beat, as every other.
    Timer4.SetInterval(kDemoPaceMs);
    Timer4.SetEnabled(true);
    announcement_ = {i18n::Tr(message::kDemoStarted)};
    return true;
}

void TForm1::StopDemo(bool told) {
    if (!DemoRunning())
        return;
    Timer4.SetEnabled(false);
    demoMoves_.clear();
    demoNext_ = 0;
    if (told)
        announcement_ = {i18n::Tr(message::kDemoStopped)};
}

void TForm1::Timer4Timer() {
    // A game changed by anything but the demo, a new deal or a restart among them, ends it.
    if (Panel1.Visible || state.kiroku != demoRecord_ || state.dan != demoRows_ ||
        demoNext_ >= demoMoves_.size()) {
        StopDemo(false);
        return;
    }
    // Each move waits for the last one's closing-up and flights to end.
    if (Animating()) {
        Timer4.SetInterval(kDemoWaitMs);
        return;
    }
    Timer4.SetInterval(kDemoPaceMs);
    const solver::DemoMove move = demoMoves_[demoNext_++];
    // After its last move the demo is over, before a win's question is asked.
    if (demoNext_ == demoMoves_.size())
        StopDemo(false);
    if (move.pair) {
        // Marked and judged as two clicks on the pair would be.
        record.DemoPlayed();
        state.ClearMarks();
        state.han = 0;
        for (const int cell : {move.pair->first, move.pair->second}) {
            const game::Cell at = state.CellAt(cell);
            state.trm[at.column][at.row] = game::kMarked;
        }
        cursor.ToCell(move.pair->first);
        hanbetu();
        demoRecord_ = state.kiroku;
    } else {
        kubaru();
        demoRows_ = state.dan;
    }
}

} // namespace ui
