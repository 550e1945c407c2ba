// For the tests that read the game in English: the game's own English sentences in the test's
// process, and the check that a text holds no Japanese writing.
#pragma once

#include "platform/Translation.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace test_support {

// Loads the program's English catalogue into this process, as the program does, so that the
// core's sentences come out in English here too. What went wrong, or empty.
inline QString SpeakEnglish(const QString& catalogue) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(catalogue))
        return QStringLiteral("cannot load the English catalogue %1").arg(catalogue);
    QCoreApplication::installTranslator(translator);
    platform::SetTranslator([](const char* context, const char* source, int count) {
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
