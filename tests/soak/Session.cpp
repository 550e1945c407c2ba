// Applying events to the form as the window would, and stepping its timers one tick at a time.
#include "tests/soak/Session.h"

#include "saved/SavedGame.h"
#include "table/Geometry.h"
#include "tests/support/SyntheticSheet.h"
#include "ui/FormLayout.h"

#include <algorithm>
#include <array>

namespace soak {

namespace {

// The right and bottom edges are outside: a rectangle from 10 to 20 takes 10 to 19, so neighbours
// share no pixel.
bool Inside(const platform::Rect& r, int x, int y) {
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

platform::Rect Offset(const platform::Rect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

} // namespace

void Tally::Add(const Tally& other) {
    events += other.events;
    ticks += other.ticks;
    won += other.won;
    stuck += other.stuck;
    abandoned += other.abandoned;
    reopened += other.reopened;
    for (int i = 0; i < kSituations; ++i)
        for (int c = 0; c < kCommands; ++c)
            commands[i][c] += other.commands[i][c];
}

const char* SituationName(Situation situation) {
    // In the order of Situation, which CountCommand's array of conditions must follow as well.
    static constexpr const char* kNames[kSituations] = {
        "the panel", "the opening deal", "a flight", "a closing-up", "the hint", "rest"};
    return kNames[static_cast<int>(situation)];
}

// Each new game's deal comes from the run's seed and the game's number, so a replay deals
// the same cards. Mixed with splitmix64's step rather than a seeded engine, whose setting up
// took a fifth of each fuzzer input's time.
class Session::Random : public game::DealSource {
public:
    Random(Session& session, std::uint32_t seed) : session_(session), seed_(seed) {}
    // A request for a deal number is how the session learns that a new game begins, so the
    // previous game is tallied here first.
    game::DealNumber NextDealNumber() override {
        session_.OnNewGame();
        // The seed fills the upper 32 bits and the game's number the lower, so seed 2 and game 3
        // start from 0x200000003 and no two pairs start alike.
        std::uint64_t z = (std::uint64_t{seed_} << 32 | games_++) + 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return game::ToDealNumber(z ^ (z >> 31));
    }

private:
    Session& session_;
    std::uint32_t seed_;
    // Belongs to the session and not to the form, so a reopened window goes on with the next deal
    // instead of repeating the first.
    std::uint32_t games_ = 0;
};

namespace {

// The synthetic sheets, made once for each scale and read in place by every session's forms
// and checker: a new session (the fuzzer makes one for each input) then costs no sheet.
platform::Surface SharedSheet(int scale) {
    // The pointers are read from owned, so owned must be declared first. The static object is
    // never moved or changed, which keeps them valid for every surface wrapped around them.
    struct Sheets {
        std::array<platform::Surface, 2> owned{test_support::SyntheticSheet(1),
                                               test_support::SyntheticSheet(2)};
        std::array<const platform::DevicePixel*, 2> pixels{owned[0].Bits(), owned[1].Bits()};
    };
    static const Sheets sheets;
    // The scale must be 1 or 2, as it picks the array element directly.
    const platform::Surface& sheet = sheets.owned[static_cast<std::size_t>(scale - 1)];
    return platform::Surface::Wrap(sheets.pixels[static_cast<std::size_t>(scale - 1)],
                                   sheet.Width(), sheet.Height(), scale);
}

} // namespace

// Answers every question with the current event's answer, after the timers have run for the
// time the message stays open.
class Session::Dialogs : public platform::Dialogs {
public:
    explicit Dialogs(Session& session) : session_(session) {}
    bool yes = false;

    platform::MessageAnswer MessageBox(const std::string& text, const std::string&,
                                       platform::MessageButtons, platform::MessageIcon) override {
        if (text == ui::message::kSuccess.source)
            session_.gameWon_ = true;
        // The timers run before the answer is returned, so the handler that asked may find the
        // form changed when it goes on.
        session_.KeepOpen();
        return yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No;
    }
    void ShowMessage(const std::string& text) override {
        // The menu's hint speaks from its handler; the stuck check from the end of an animation.
        if (session_.ticking_ > 0 && (text == ui::message::kNoCardCanBeTaken.source ||
                                      text == ui::message::kNoCardCanBeTakenKana.source))
            session_.gameStuck_ = true;
        session_.KeepOpen();
    }

private:
    Session& session_;
};

Session::Session(std::uint32_t seed, int scale)
    : sheet_(SharedSheet(scale)), checker_(sheet_), random_(std::make_unique<Random>(*this, seed)),
      dialogs_(std::make_unique<Dialogs>(*this)) {
    NewForm();
}

// Defined here because Random and Dialogs are complete only in this file, and destroying their
// owning pointers needs the full types.
Session::~Session() = default;

void Session::NewForm() {
    // The old form goes before the new one is made, so the two never share the clock.
    form_.reset();
    form_ = std::make_unique<ui::TForm1>(clock_, *dialogs_, *random_);
    form_->table.UseCardSheet(sheet_);
    form_->FormCreate();
}

// The finished game must be counted under its own flags before they are cleared for the next one.
void Session::OnNewGame() {
    EndGame();
    gameOpen_ = true;
    gameWon_ = false;
    gameStuck_ = false;
}

void Session::EndGame() {
    // Makes a second call harmless: a game is counted once, whether a new deal or a close ends it.
    // A win outranks being stuck, and anything else is abandoned.
    if (!gameOpen_)
        return;
    gameOpen_ = false;
    if (gameWon_)
        ++tally_.won;
    else if (gameStuck_)
        ++tally_.stuck;
    else
        ++tally_.abandoned;
}

// Can nest, since a tick may show another message, which is why ticking_ is a counter. A message
// opened at 1000 for 200 ms ends at 1200; if an inner one opens at 1150, the clock is at 1350 on
// return, and the lower limit of 0 stops it from being turned back by 150. The invariants wait
// until the handler has returned.
void Session::KeepOpen() {
    const std::int64_t until = clock_.Now() + openMs_;
    ++ticking_;
    while (clock_.FireNext(until))
        ++tally_.ticks;
    --ticking_;
    clock_.Advance(std::max<std::int64_t>(0, until - clock_.Now()));
}

void Session::Click(int x, int y) {
    ui::TForm1& form = *form_;
    if (form.Panel1.Visible) {
        // The panel lies over the view and takes the presses that fall on it.
        const platform::Rect panel = Offset(ui::kPanel1, form.Panel1.Left - ui::kPanel1.left,
                                            form.Panel1.Top - ui::kPanel1.top);
        if (Inside(panel, x, y)) {
            if (Inside(Offset(ui::kButton1, panel.left, panel.top), x, y))
                form.Button1Click();
            else if (Inside(Offset(ui::kButton2, panel.left, panel.top), x, y))
                form.Button2Click();
            // A press on the panel beside its buttons ends here and does not reach the cards
            // beneath.
            return;
        }
    }
    form.Image1MouseDown(x, y);
}

// Called before the command runs, because the handler may start or stop the timers examined here.
// Several situations can hold at once, and the command then counts in each, so the table's sum may
// exceed the number of commands.
void Session::CountCommand(Command command) {
    const ui::TForm1& form = *form_;
    const bool hint = form.Timer3.Enabled() && form.Timer3.Tag == 0;
    const bool holds[kSituations] = {form.Panel1.Visible,
                                     form.Timer3.Tag != 0,
                                     form.Timer1.Enabled(),
                                     form.Timer2.Enabled(),
                                     hint,
                                     !form.Timer1.Enabled() && !form.Timer2.Enabled() &&
                                         !form.Timer3.Enabled() && !form.Panel1.Visible};
    for (int i = 0; i < kSituations; ++i)
        if (holds[i])
            ++tally_.commands[i][static_cast<int>(command)];
}

void Session::Dispatch(const Event& e) {
    ui::TForm1& form = *form_;
    const game::GameState& s = form.state;
    switch (e.kind) {
    case Kind::Click:
        Click(e.a, e.b);
        return;
    case Kind::ClickCell: {
        const int columns = s.ColumnCount();
        const int tatey = form.table.tatey;
        // Cells are numbered along the rows: with 4 columns, cell 7 is column 3 of row 1. The
        // press lands on the middle of the card's width and keeps a pixel from the strip's edges:
        // at a pitch of 20, b 128 gives 10 and b 255 gives 18.
        Click(table::kTableLeft + table::kCardWidth * (e.a % columns) + table::kCardWidth / 2,
              table::kTableTop + tatey * (e.a / columns) + 1 + e.b * (tatey - 2) / 256);
        return;
    }
    case Kind::ClickStock: {
        const int left = table::StockBackLeft(s.StockGroups());
        const int top = table::StockTop(form.table.Height);
        // The same scaling as for a cell, in both directions, so 0 to 255 stays one pixel inside
        // the card's back.
        Click(left + 1 + e.a * (table::kCardWidth - 2) / 256,
              top + 1 + e.b * (table::kCardHeight - 2) / 256);
        return;
    }
    case Kind::Menu:
        CountCommand(static_cast<Command>(e.a));
        switch (static_cast<Command>(e.a)) {
        case Command::N2:
            form.N2Click();
            return;
        case Command::N3:
            form.N3Click();
            return;
        case Command::N4:
            form.N4Click();
            return;
        case Command::N7:
            form.N7Click();
            return;
        case Command::N8:
            form.N8Click();
            return;
        case Command::Exit1:
            form.Exit1Click();
            return;
        }
        return;
    case Kind::Button:
        // The buttons can be pressed only while the panel shows them.
        if (form.Panel1.Visible)
            e.a == 1 ? form.Button1Click() : form.Button2Click();
        return;
    case Kind::Key:
        form.FormKeyPress(static_cast<char16_t>(e.a));
        return;
    case Kind::Resize:
        form.FormResize();
        return;
    // Nothing to hand to the form; Wait does the work for this kind.
    case Kind::RunUntilIdle:
        return;
    }
}

// On false the form is left as it was, a new window, and the script can still be played from
// there.
bool Session::Start(const std::string& savedGame) {
    const auto decoded = saved::DecodeSavedGame(savedGame);
    if (!std::holds_alternative<saved::SavedGame>(decoded))
        return false;
    form_->RestoreGame(std::get<saved::SavedGame>(decoded));
    return true;
}

std::optional<Failure> Session::Reopen() {
    // Closing ends the game for the tally; the copy restored below is checked but was already
    // counted.
    EndGame();
    const bool kept = form_->GameInProgress();
    // Everything needed from the old form is taken before NewForm destroys it.
    const std::string text = kept ? saved::EncodeSavedGame(form_->Save()) : std::string();
    // The game's identity is kept beside its text, as the store keeps it.
    const std::uint64_t identity = kept ? form_->Save().identity : 0;
    // The opening deal is kept with all its rows.
    const int rows = kept ? form_->Save().dan : 0;
    const game::GameState before = form_->state;
    NewForm();
    if (!kept)
        return std::nullopt;
    const auto fail = [&](const std::string& message) {
        return Failure{kReopenCode, "reopen", message + "\n" + text, "after a close",
                       static_cast<std::size_t>(tally_.events)};
    };
    const auto decoded = saved::DecodeSavedGame(text);
    if (const auto* error = std::get_if<saved::DecodeError>(&decoded))
        return fail("the kept game cannot be read: " + error->problem);
    saved::SavedGame restored = std::get<saved::SavedGame>(decoded);
    // Set after decoding, so the restored game carries the old identity whatever the text yields.
    restored.identity = identity;
    form_->RestoreGame(restored);
    ++tally_.reopened;
    const game::GameState& after = form_->state;
    // Rows are compared with the saved number and not with before.dan, which is still growing when
    // the window closes during the opening deal. Marks and the click count are not compared.
    if (after.game != before.game || after.dealNumber != before.dealNumber ||
        after.trjun != before.trjun || after.trjunh != before.trjunh || after.dan != rows ||
        after.nokori != before.nokori || after.kiroku != before.kiroku)
        return fail("the game came back changed");
    // The screen is checked with every other invariant after the event.
    return std::nullopt;
}

std::optional<Failure> Session::Check(const char* moment) {
    const auto breach = checker_.CheckAll(*form_);
    if (!breach)
        return std::nullopt;
    // The code follows the enum's order, so Screen, at index 9, gives kFirstInvariantCode + 9.
    // Reordering the enum changes the codes.
    return Failure{kFirstInvariantCode + static_cast<int>(breach->invariant),
                   Name(breach->invariant), breach->message,
                   std::string(moment) + " at " + std::to_string(clock_.Now()) + " ms",
                   static_cast<std::size_t>(tally_.events)};
}

std::optional<Failure> Session::Wait(const Event& e) {
    // Long enough for any animation; a timer still running after it never stops.
    constexpr std::int64_t kIdleLimit = 60'000;
    const bool untilIdle = e.kind == Kind::RunUntilIdle;
    const std::int64_t until = clock_.Now() + (untilIdle ? kIdleLimit : e.waitMs);
    for (;;) {
        // Raised around the tick alone, so that Dialogs can tell a message from a timer from one
        // shown by the event's own handler.
        ++ticking_;
        const bool ticked = clock_.FireNext(until);
        --ticking_;
        if (!ticked)
            break;
        ++tally_.ticks;
        if (auto failure = Check("after a tick"))
            return failure;
        // Ends the wait at the tick that stopped the last timer, leaving the clock there.
        if (untilIdle && !clock_.AnyRunning())
            return std::nullopt;
    }
    if (untilIdle && clock_.AnyRunning())
        return Failure{kNeverIdleCode, "idle", "a timer still runs after a minute", "waiting",
                       static_cast<std::size_t>(tally_.events)};
    // Brings the clock to the end of the wait, or leaves it when a message held open during a tick
    // has already carried it past. Waiting for idle with no timer running takes this path too and
    // passes the full minute.
    clock_.Advance(std::max<std::int64_t>(0, until - clock_.Now()));
    return std::nullopt;
}

std::optional<Failure> Session::Apply(const Event& e) {
    ++tally_.events;
    // The answer and the open time stay in force through Wait, so a message shown by a later tick
    // is handled in the same way.
    dialogs_->yes = e.yes;
    openMs_ = e.openMs;
    Dispatch(e);
    // A closed form is replaced before the check, so the invariants are judged on the reopened
    // window, including its first screen.
    if (form_->Closed())
        if (auto failure = Reopen())
            return failure;
    if (auto failure = Check("after the event"))
        return failure;
    return Wait(e);
}

} // namespace soak
