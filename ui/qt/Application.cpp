// Application title, version, icon, the Japanese gothic font and Qt's Japanese texts.
#include "ui/qt/Application.h"

#include "ui/FormLayout.h"
#include "ui/Version.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

void SetUpApplication(QApplication& application) {
    SetUpBeforeWindow(application);
    SetUpAfterFirstFrame();
}

void SetUpAfterFirstFrame() {
    QApplication::setWindowIcon(QIcon(":/assets/tamore.png"));
}

void SetUpBeforeWindow(QApplication& application) {
    QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle));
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

    // Yes and No on the message boxes in Japanese.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace shell
