// The status bar's words, and its solver's thread.
#include "shell/window/StatusLine.h"

#include "a11y/SpokenText.h"
#include "i18n/Translation.h"
#include "shell/i18n/Translated.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <chrono>

namespace shell {

namespace {

using i18n::Translatable;

constexpr i18n::Text kLooking = Translatable("Status", "調べています");
constexpr i18n::Text kStillWinnable = Translatable("Status", "まだ勝てます");
constexpr i18n::Text kNoLongerWinnable = Translatable("Status", "もう勝てません");
constexpr i18n::Text kCannotTell = Translatable("Status", "勝てるかどうかわかりません");
constexpr i18n::Text kWon = Translatable("Status", "勝ちました");
constexpr i18n::Text kGameOver = Translatable("Status", "ゲームは終わりました");
// Said once, at the move after which the game can no longer be won.
constexpr i18n::Text kLosingMove = Translatable("Status", "この手で、もう勝てなくなりました");

constexpr auto kBudget = std::chrono::milliseconds(200);

std::string Words(solver::Verdict verdict) {
    switch (verdict) {
    case solver::Verdict::Winnable:
        return i18n::Tr(kStillWinnable);
    case solver::Verdict::NotWinnable:
        return i18n::Tr(kNoLongerWinnable);
    case solver::Verdict::Unknown:
        break;
    }
    return i18n::Tr(kCannotTell);
}

bool Over(const game::GameState& state) {
    // As the stuck message judges it.
    return state.nokori == 0 || (state.StockEmpty() && !state.CanRemoveAny());
}

} // namespace

StatusLine::StatusLine(QMainWindow& window, std::function<void(const std::string&)> speak)
    : window_(window), speak_(std::move(speak)) {}

StatusLine::~StatusLine() {
    cancel_ = true;
}

void StatusLine::SetShown(bool shown, const game::GameState& state, bool panel) {
    shown_ = shown;
    if (shown && !label_) {
        label_ = new QLabel(&window_);
        // The window's own frame resizes it; the bar needs no grip of its own.
        window_.statusBar()->setSizeGripEnabled(false);
        window_.statusBar()->addWidget(label_, 1);
    }
    if (label_)
        window_.statusBar()->setVisible(shown);
    if (shown)
        Follow(state, panel);
}

void StatusLine::Follow(const game::GameState& state, bool panel) {
    if (!Shown())
        return;
    ++question_;
    cancel_ = true;
    if (panel || state.game == game::GameKind::None) {
        counts_.clear();
        label_->clear();
        return;
    }
    if (state.dealNumber != deal_ || state.game != game_) {
        deal_ = state.dealNumber;
        game_ = state.game;
        lastVerdict_.reset();
    }
    counts_ = a11y::Summary(state);
    if (Over(state))
        return Show(i18n::Tr(state.nokori == 0 ? kWon : kGameOver));
    Show(i18n::Tr(kLooking));
    Ask(state);
}

void StatusLine::Ask(const game::GameState& state) {
    // The question before stops at its next look at the flag; its thread is then joined here.
    thread_ = std::jthread();
    cancel_ = false;
    const std::uint64_t question = question_;
    thread_ = std::jthread([this, question, position = state] {
        solver::SolveLimits limits;
        limits.deadline = std::chrono::steady_clock::now() + kBudget;
        limits.cancel = &cancel_;
        const solver::Verdict verdict = solver::Solve(position, limits).verdict;
        QMetaObject::invokeMethod(
            this, [this, question, verdict] { Answer(question, verdict); }, Qt::QueuedConnection);
    });
}

void StatusLine::Answer(std::uint64_t question, solver::Verdict verdict) {
    if (question != question_ || !Shown())
        return;
    Show(Words(verdict));
    // Said once, when a move loses a game that could be won: undo can take it back.
    if (verdict == solver::Verdict::NotWinnable && lastVerdict_ == solver::Verdict::Winnable)
        speak_(i18n::Tr(kLosingMove));
    if (verdict != solver::Verdict::Unknown)
        lastVerdict_ = verdict;
}

void StatusLine::Show(const std::string& verdictWords) {
    label_->setText(QString::fromStdString(a11y::Sentences(counts_, verdictWords)));
}

QString StatusLine::Text() const {
    return label_ ? label_->text() : QString();
}

} // namespace shell
