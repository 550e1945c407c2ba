// The form's creation, new game and restart, the panel's choice and the close question.
#include "ui/TForm1.h"

#include "a11y/SpokenText.h"
#include "ui/FormLayout.h"

#include <algorithm>

namespace ui {

using platform::MessageAnswer;

// The timer handlers and the default CloseMainWindow capture this, so the form must stay at one
// address while they can run. The dialogs and the deal source are held by reference and must
// outlive it.
TForm1::TForm1(platform::TimerDriver& timers, platform::Dialogs& dialogs, game::DealSource& deals)
    : Timer1(timers, kFlightFrameMs), Timer2(timers, kClosingUpStepMs),
      Timer3(timers, kHintShownMs), Timer4(timers, kDemoPaceMs), dialogs_(dialogs), deals_(deals) {
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    Timer3.OnTimer = [this] { Timer3Timer(); };
    Timer4.OnTimer = [this] { Timer4Timer(); };
    CloseMainWindow = [this] {
        if (FormClose() == CloseAction::caFree)
            closed_ = true;
    };
}

void TForm1::FormCreate() {
    FormResize();
    start();
}

void TForm1::FormResize() {
    ClientHeight = table::kClientHeight;
    ClientWidth = table::kClientWidth;
}

CloseAction TForm1::FormClose() {
    const MessageAnswer answer =
        dialogs_.MessageBox(i18n::Tr(message::kCloseQuestion), i18n::Tr(kApplicationTitle),
                            platform::MessageButtons::YesNo, platform::MessageIcon::Question);
    // Only an explicit No keeps the window open; every other answer closes it.
    return answer == MessageAnswer::No ? CloseAction::caNone : CloseAction::caFree;
}

void TForm1::Exit1Click() {
    CloseMainWindow();
}

void TForm1::start() {
    // Drawn in its own statement because LastProvenWinnable speaks of the deal drawn last, and C++
    // does not fix the order in which a call's arguments are evaluated.
    const game::DealNumber number = deals_.NextDealNumber();
    StartDeal(number, deals_.LastProvenWinnable());
}

void TForm1::StartDeal(game::DealNumber number, bool provenWinnable) {
    // A new deal ends the game it replaces.
    record.DealReplaced(state, provenWinnable);
    // Animations of the old game are stopped while its state is still there; NewGame then replaces
    // it.
    SettleAnimations();
    StopOpeningDeal();
    state.NewGame(number);
    KeptGameChanged();
    N2.Enabled = true;
    table.timeon = false;
    table.ShowNewGame();
    // While the panel shows, GameInProgress is false and restart, undo and redo do nothing.
    // ChooseGame hides it.
    Panel1 = {true, kPanel1.left, kPanel1.top};
    cursor.ToFirstCard();
}

void TForm1::N2Click() {
    start();
}

void TForm1::N3Click() {
    if (Panel1.Visible)
        return;
    SettleAnimations();
    StopOpeningDeal();
    state.Restart();
    KeptGameChanged();
    hyouji();
    cursor.ToFirstCard();
    announcement_ = {a11y::Restarted(state)};
}

void TForm1::Button1Click() {
    ChooseGame(1);
}
void TForm1::Button2Click() {
    ChooseGame(2);
}

// Any value other than 1 chooses モンテカルロ.
void TForm1::ChooseGame(int value) {
    // The panel's button: 1 タモレ, 2 モンテカルロ.
    state.game = value == 1 ? game::GameKind::Tamore : game::GameKind::MonteCarlo;
    Panel1.Visible = false;
    KeptGameChanged();
    hyouji();
    // The opening deal: four rows, one flight after another.
    Timer3.Tag = 1;
    // Timer3 is built with the hint's interval, so the opening deal sets its own before starting
    // it. The tag set above tells the two uses apart.
    Timer3.SetInterval(kOpeningDealPollMs);
    Timer3.SetEnabled(true);
}

bool TForm1::GameInProgress() const {
    return !Panel1.Visible && state.game != game::GameKind::None && state.nokori > 0;
}

saved::SavedGame TForm1::Save() const {
    saved::SavedGame saved = saved::SaveOf(state, record.Progress());
    // A nonzero tag means the opening deal is still running and state.dan may lag behind: a game
    // kept with two rows down is saved with all four.
    if (Timer3.Tag != 0)
        saved.dan = kOpeningDealRows;
    return saved;
}

void TForm1::RestoreGame(const saved::SavedGame& saved) {
    SettleAnimations();
    StopOpeningDeal();
    state = saved::Replay(saved);
    // The record takes over the saved game's progress. DealReplaced is not called here, so the
    // game that was on the table is not reported as replaced.
    record.Restore(
        {saved.mostPairs, saved.counted, saved.demo, saved.winnableOnly, saved.identity});
    Panel1.Visible = false;
    KeptGameChanged();
    hyouji();
    cursor.ToFirstCard();
}

void TForm1::hyouji() {
    table.hyouji(state);
}

bool TForm1::Animating() const {
    // Timer4 is left out, so a demo waiting between two moves does not count as animating.
    return Timer1.Enabled() || Timer2.Enabled() || Timer3.Enabled();
}

void TForm1::RedrawScreen() {
    if (table.ShowsNewGame())
        table.ShowNewGame();
    else
        hyouji();
}

} // namespace ui
