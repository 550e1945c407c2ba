// A run of the window on the simulated clock: applies events as the window would pass them
// on, lets time pass tick by tick, checks every invariant after each event and each tick, and
// counts the games. A closed window is replaced by a fresh one, as a player would start again,
// and the game it kept is read back and must come back as it was.
#pragma once

#include "tests/soak/Event.h"
#include "tests/soak/Invariants.h"
#include "tests/support/SimulatedClock.h"
#include "ui/TForm1.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace soak {

// What the window was doing when a menu command came; more than one may hold at once.
enum class Situation { Panel, OpeningDeal, Flight, ClosingUp, Hint, Rest };
constexpr int kSituations = 6;
const char* SituationName(Situation situation);

struct Tally {
    long long events = 0;
    long long ticks = 0;
    long long won = 0;
    long long stuck = 0;     // the game said no pair is left, and was not won
    long long abandoned = 0; // a new game or a closed window before either
    long long reopened = 0;  // games kept at a close and read back in the next window
    std::array<std::array<long long, kCommands>, kSituations> commands{};
    void Add(const Tally& other);
};

// Outcome codes of a failed run, also a replaying child's exit status: one per invariant, and
// one for timers that never stop.
constexpr int kFirstInvariantCode = 10;
constexpr int kNeverIdleCode = kFirstInvariantCode + kInvariants;
// The game kept at a close did not come back as it was in the next window.
constexpr int kReopenCode = kNeverIdleCode + 1;
constexpr int kLastFailureCode = kReopenCode;

struct Failure {
    int code = 0;
    std::string what;      // the check's name
    std::string message;   // what it found
    std::string moment;    // after the event or after a tick, and when
    std::size_t event = 0; // events applied, this one included
};

class Session {
public:
    explicit Session(std::uint32_t seed, int scale = 1);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::optional<Failure> Apply(const Event& event);
    // Puts a saved game on the table, as a window that finds it kept; false when it cannot be
    // read, and the window stays as it was.
    bool Start(const std::string& savedGame);

    const ui::TForm1& Form() const { return *form_; }
    const Tally& tally() const { return tally_; }

private:
    class Random;
    class Dialogs;

    void NewForm();
    // The window closed: the next one starts, with the game in progress written and read back.
    std::optional<Failure> Reopen();
    void Dispatch(const Event& event);
    void Click(int x, int y);
    void CountCommand(Command command);
    std::optional<Failure> Check(const char* moment);
    std::optional<Failure> Wait(const Event& event);
    // The timers tick while a message is open; nothing is checked inside it.
    void KeepOpen();
    void OnNewGame();
    void EndGame();

    platform::Surface sheet_;
    InvariantChecker checker_;
    test_support::SimulatedClock clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<ui::TForm1> form_;
    Tally tally_;
    int openMs_ = 0;
    int ticking_ = 0; // ticks under way; a message from one of them is the stuck check's
    bool gameOpen_ = false;
    bool gameWon_ = false;
    bool gameStuck_ = false;
};

} // namespace soak
