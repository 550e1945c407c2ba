// Application title, version, icon, the Japanese gothic font, and the player's language for
// the program's texts and Qt's own.
#include "shell/app/Application.h"

#include "i18n/Language.h"
#include "i18n/Translation.h"
#include "shell/i18n/Translated.h"
#include "ui/FormLayout.h"
#include "ui/Version.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

namespace {

// The catalogues built into the program, by language: tamore_en.qm gives "en".
std::vector<std::string> Catalogues() {
    std::vector<std::string> languages;
    const QString prefix = QStringLiteral("tamore_");
    const QString suffix = QStringLiteral(".qm");
    // Matched by hand: a name filter would compile a regular expression, whose library then
    // stays in memory for the program's life.
    for (const QString& name : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files))
        if (name.startsWith(prefix) && name.endsWith(suffix))
            languages.push_back(
                name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toStdString());
    return languages;
}

std::string TranslateWithQt(const char* context, const char* source, int count) {
    return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

void InstallCatalogue(QApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(name, folder))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString SetUpLanguage(QApplication& application) {
    std::vector<std::string> desktop;
    for (const QString& tag : QLocale::system().uiLanguages())
        desktop.push_back(tag.toStdString());
    const QString language = QString::fromStdString(i18n::ChooseLanguage(desktop, Catalogues()));
    // Japanese is the program's own: no catalogue, and every text exactly as written.
    if (language != QLatin1String(i18n::kSourceLanguage)) {
        InstallCatalogue(application, QStringLiteral("tamore_") + language,
                         QStringLiteral(":/i18n"));
        i18n::SetTranslator(&TranslateWithQt);
    }
    // Qt's own words, Yes and No among them, in the same language; Qt is written in English.
    if (language != QLatin1String("en"))
        InstallCatalogue(application, QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

void SetUpApplication(QApplication& application) {
    SetUpBeforeWindow(application);
    SetUpAfterFirstFrame();
}

void SetUpAfterFirstFrame() {
    QApplication::setWindowIcon(QIcon(":/assets/tamore.png"));
}

void SetUpBeforeWindow(QApplication& application) {
    SetUpLanguage(application);
    QApplication::setApplicationName(Translated(ui::kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(ui::kVersion));
    // Wayland compositors and window managers find the installed desktop entry and icon by it.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ui::kAppId));

    // Fontconfig knows neither Windows name, so both lead to the IPA gothic.
    const QString family = QString::fromUtf8(ui::kFontFamily);
    QFont::insertSubstitution(family, "IPAPGothic");
    QFont::insertSubstitution("MS PGothic", "IPAPGothic");
    QFont font({family, "MS PGothic", "IPAPGothic"});
    font.setPixelSize(ui::kFontPixelHeight);
    QApplication::setFont(font);
}

} // namespace shell
