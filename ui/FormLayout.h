// The form's fixed texts and the places of its panel, label and buttons.
#pragma once

#include "platform/Surface.h"

namespace ui {

constexpr const char* kApplicationTitle = "タモレ";
constexpr const char* kCaption = "タモレ Ver.1.2";
constexpr const char* kFontFamily = "ＭＳ Ｐゴシック";
constexpr int kFontPixelHeight = 12;
constexpr int kLabelFontPixelHeight = 13;
// Rows the opening deal lays out after a game is chosen.
constexpr int kOpeningDealRows = 4;

// Positions are relative to the panel; the panel's to the client area.
constexpr platform::Rect kPanel1{216, 150, 216 + 169, 150 + 137};
constexpr platform::Rect kLabel1{24, 15, 24 + 126, 15 + 13};
constexpr platform::Rect kButton1{32, 48, 32 + 105, 48 + 25};
constexpr platform::Rect kButton2{32, 96, 32 + 105, 96 + 25};
constexpr const char* kLabel1Caption = "ゲームを選んでください";
constexpr const char* kButton1Caption = "タモレ";
constexpr const char* kButton2Caption = "モンテカルロ";

namespace message {
constexpr const char* kCloseQuestion = "終了しますか？";
constexpr const char* kSuccess = "成功しました。もう一度しますか？";
constexpr const char* kSuccessCaption = "おめでとう！";
constexpr const char* kNoCardCanBeTaken = "取れるカードがありません";
constexpr const char* kNoCardCanBeTakenKana = "とれるカードがありません";
constexpr const char* kCredit = "このソフトの作者はホロニクです";
// The answers to 記録 → まだ勝てるか調べる.
constexpr const char* kCanStillWin = "この局面からまだ勝てます。";
constexpr const char* kCannotWin = "この局面からはもう勝てません。";
constexpr const char* kDoNotKnow = "この局面から勝てるかどうかは、わかりませんでした。";
// The winning move when no pair on the table keeps the game winnable, and a row does.
constexpr const char* kWinningMoveIsDeal = "1 行配るのが勝てる手です。";
} // namespace message

} // namespace ui
