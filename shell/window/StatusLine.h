// The status bar below the table, shown when the player asks for it: the game, its number, the
// cards on the table and in the stock, the pairs that can be taken, and whether the game can
// still be won, which the solver works out off the window's thread after every move.
#pragma once

#include "game/GameState.h"
#include "solver/Solver.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

class QLabel;
class QMainWindow;

namespace shell {

class StatusLine : public QObject {
public:
    // `speak` says a text to the screen reader once, as a move's words are said.
    StatusLine(QMainWindow& window, std::function<void(const std::string&)> speak);
    ~StatusLine() override;

    bool Shown() const { return label_ != nullptr && shown_; }
    // Makes the bar when it is first shown; a hidden bar asks nothing of the solver.
    void SetShown(bool shown, const game::GameState& state, bool panel);
    // After a move: the counts at once, the solver's word within a fifth of a second.
    void Follow(const game::GameState& state, bool panel);
    // The bar's text now, for the tests.
    QString Text() const;

private:
    void Ask(const game::GameState& state);
    void Answer(std::uint64_t question, solver::Verdict verdict);
    void Show(const std::string& verdictWords);

    QMainWindow& window_;
    std::function<void(const std::string&)> speak_;
    QLabel* label_ = nullptr;
    bool shown_ = false;
    // The position asked about and its counts' words, and the last word on the same game.
    std::string counts_;
    game::DealNumber deal_ = 0;
    game::GameKind game_ = game::GameKind::None;
    std::optional<solver::Verdict> lastVerdict_;
    // Each move's question makes the one before useless: it is stopped, and its answer, if it
    // comes, is dropped.
    std::uint64_t question_ = 0;
    std::atomic<bool> cancel_{false};
    // Last, so that it is joined before anything it reports to goes.
    std::jthread thread_;
};

} // namespace shell
