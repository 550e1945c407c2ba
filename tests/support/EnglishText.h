// For the tests that read the game in either language: how it names a card and its place, the
// game's own English sentences in the test's process, and the check that a text holds no
// Japanese writing.
#pragma once

#include "i18n/Translation.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace test_support {

// How the game names a card and its place in one language. The English is written out here,
// not taken from the program's catalogue, so that a wrong translation fails.
struct CardWords {
    QStringList ranks; // ace to king
    QStringList suits; // the game's order of suits: spades, clubs, diamonds, hearts
    QString card;      // %1 the rank, %2 the suit
    QString place;     // %1 the row, %2 the card in it
};

inline const CardWords kJapaneseCards{
    .ranks = {"エース", "2", "3", "4", "5", "6", "7", "8", "9", "10", "ジャック", "クイーン",
              "キング"},
    .suits = {"スペード", "クラブ", "ダイヤ", "ハート"},
    .card = QStringLiteral("%1、%2"),
    .place = QStringLiteral("%1 行目の %2 枚目"),
};

inline const CardWords kEnglishCards{
    .ranks = {"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"},
    .suits = {"spades", "clubs", "diamonds", "hearts"},
    .card = QStringLiteral("%1 of %2"),
    .place = QStringLiteral("row %1, card %2"),
};

// Loads the program's English catalogue into this process, as the program does, so that the
// core's sentences come out in English here too. What went wrong, or empty.
inline QString SpeakEnglish(const QString& catalogue) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(catalogue))
        return QStringLiteral("cannot load the English catalogue %1").arg(catalogue);
    QCoreApplication::installTranslator(translator);
    i18n::SetTranslator([](const char* context, const char* source, int count) {
        return QCoreApplication::translate(context, source, nullptr, count).toStdString();
    });
    return {};
}

// Kana, kanji, and Japanese punctuation and full-width forms: none belongs in an English text.
inline bool HasJapanese(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
            (c >= 0xFF00 && c <= 0xFFEF) || QChar::script(c) == QChar::Script_Han)
            return true;
    return false;
}

} // namespace test_support
