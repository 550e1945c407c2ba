// The form's fixed texts, the places of its panel, label and buttons, and its timers' beats.
#pragma once

#include "i18n/Translation.h"
#include "platform/Surface.h"
#include "solver/Solver.h"

namespace ui {

using i18n::Translatable;

constexpr i18n::Text kApplicationTitle = Translatable("Window", "タモレ");
constexpr i18n::Text kCaption = Translatable("Window", "タモレ Ver.1.2");
constexpr const char* kFontFamily = "ＭＳ Ｐゴシック";
constexpr int kFontPixelHeight = 12;
constexpr int kLabelFontPixelHeight = 13;
// Rows the opening deal lays out after a game is chosen.
constexpr int kOpeningDealRows = 4;

// The timers' intervals in milliseconds: Timer1 draws a flight's frames, Timer2 the closing-up's
// steps; Timer3 ends a hint after it has shown its time, and during the opening deal looks
// this often for the previous row's flight to end.
constexpr int kFlightFrameMs = 20;
constexpr int kClosingUpStepMs = 100;
constexpr int kHintShownMs = 400;
constexpr int kOpeningDealPollMs = 50;
// The demo makes a move this often, and while the last move's animation runs looks again this
// often for its end.
constexpr int kDemoPaceMs = 1000;
constexpr int kDemoWaitMs = 100;

// Positions are relative to the panel; the panel's to the client area.
constexpr platform::Rect kPanel1{216, 150, 216 + 169, 150 + 137};
constexpr platform::Rect kLabel1{24, 15, 24 + 126, 15 + 13};
constexpr platform::Rect kButton1{32, 48, 32 + 105, 48 + 25};
constexpr platform::Rect kButton2{32, 96, 32 + 105, 96 + 25};
constexpr i18n::Text kLabel1Caption = Translatable("Panel", "ゲームを選んでください");
constexpr i18n::Text kButton1Caption = Translatable("Panel", "タモレ");
constexpr i18n::Text kButton2Caption = Translatable("Panel", "モンテカルロ");

namespace message {
constexpr i18n::Text kCloseQuestion = Translatable("Message", "終了しますか？");
constexpr i18n::Text kSuccess = Translatable("Message", "成功しました。もう一度しますか？");
constexpr i18n::Text kSuccessCaption = Translatable("Message", "おめでとう！");
constexpr i18n::Text kNoCardCanBeTaken = Translatable("Message", "取れるカードがありません");
constexpr i18n::Text kNoCardCanBeTakenKana = Translatable("Message", "とれるカードがありません");
constexpr i18n::Text kCredit = Translatable("Message", "このソフトの作者はホロニクです");
// The answers to 記録 → まだ勝てるか調べる.
constexpr i18n::Text kCanStillWin = Translatable("Message", "この局面からまだ勝てます。");
constexpr i18n::Text kCannotWin = Translatable("Message", "この局面からはもう勝てません。");
constexpr i18n::Text kDoNotKnow =
    Translatable("Message", "この局面から勝てるかどうかは、わかりませんでした。");
// The answer a verdict on the position gives, there and wherever the winning move has none.
constexpr i18n::Text ForVerdict(solver::Verdict verdict) {
    switch (verdict) {
    case solver::Verdict::Winnable:
        return kCanStillWin;
    case solver::Verdict::NotWinnable:
        return kCannotWin;
    case solver::Verdict::Unknown:
        break;
    }
    return kDoNotKnow;
}
// The winning move when no pair on the table keeps the game winnable, and a row does.
constexpr i18n::Text kWinningMoveIsDeal = Translatable("Message", "1 行配るのが勝てる手です。");
// The answers of 記録 → 勝てる局面まで戻す besides the verdicts': the pairs it took back, and a
// deal that no way back can win.
constexpr i18n::Text kTookBack =
    i18n::TranslatableCount("Message", "%n 組戻しました。ここからなら勝てます。");
constexpr i18n::Text kLostFromStart = Translatable("Message", "このゲームは最初から勝てません。");
// What a screen reader hears as the demo starts and when a key or a click stops it.
constexpr i18n::Text kDemoStarted =
    Translatable("Message", "デモを始めます。キーを押すかクリックすると止まります");
constexpr i18n::Text kDemoStopped = Translatable("Message", "デモを止めました");
} // namespace message

} // namespace ui
