// Application title, version, icon, the Japanese gothic font and Qt's Japanese texts.
#include "ui/qt/Application.h"

#include "ui/FormLayout.h"
#include "ui/Version.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(ui::kVersion));
    QApplication::setWindowIcon(QIcon(":/assets/tamore.png"));

    // Fontconfig knows neither Windows name, so both lead to the IPA gothic.
    const QString family = QString::fromUtf8(ui::kFontFamily);
    QFont::insertSubstitution(family, "IPAPGothic");
    QFont::insertSubstitution("MS PGothic", "IPAPGothic");
    QFont font({family, "MS PGothic", "IPAPGothic"});
    font.setPixelSize(ui::kFontPixelHeight);
    QApplication::setFont(font);
    // Fontconfig's first look-up of the gothic is the dearest step of start-up. Taken here, it
    // runs beside the card sheet's decoding instead of after it, when the menu bar first
    // measures its captions.
    QFontMetrics(font).boundingRect(QString::fromUtf8(ui::kLabel1Caption));

    // Yes and No on the message boxes in Japanese.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace shell
