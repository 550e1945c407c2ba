// Draws the card sheet and the application icon into the folder given on the command line, and
// the icon theme's set of sizes under its icons/ folder.

#include "Icon.h"
#include "IconSet.h"
#include "Sheet.h"
#include "ui/Version.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

bool Save(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    if (writer.write(image))
        return true;
    QTextStream(stderr) << "cardsheet: cannot write " << path << ": " << writer.errorString()
                        << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // text outlines need the font database
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr)
            << "usage: cardsheet OUTPUT-FOLDER\n"
               "Writes cards.png, cards@2x.png, tamore.png and icons/ into OUTPUT-FOLDER.\n";
        return 2;
    }

    // The indices are drawn from DejaVu Sans Bold; any other face would change their shapes.
    const QFontInfo used(QFont("DejaVu Sans", -1, QFont::Bold));
    if (used.family() != QLatin1String("DejaVu Sans"))
        QTextStream(stderr) << "cardsheet: warning: DejaVu Sans not found, using " << used.family()
                            << '\n';

    const QDir out(args.at(1));
    if (!out.exists()) {
        QTextStream(stderr) << "cardsheet: no such folder: " << args.at(1) << '\n';
        return 1;
    }
    const auto sheet = [](int scale) {
        return cardsheet::DrawSheet(scale).convertToFormat(QImage::Format_RGB888);
    };
    const bool ok = Save(sheet(1), out.filePath(QStringLiteral("cards.png"))) &&
                    Save(sheet(2), out.filePath(QStringLiteral("cards@2x.png"))) &&
                    Save(cardsheet::DrawIcon(), out.filePath(QStringLiteral("tamore.png"))) &&
                    cardsheet::WriteIconSet(out, QString::fromUtf8(ui::kAppId));
    return ok ? 0 : 1;
}
