// The card sheets in the form the program loads them (raw rows built into it), at both scales:
// the right size, opaque in every pixel, and exactly the committed pictures.
#include "shell/window/CardSheet.h"

#include <QImage>
#include <QTest>

// Loads the sheet at each scale and holds it against the picture file a macro names for that
// scale. Qt Test runs the _data slot first, then the test slot once per row, where QFETCH picks up
// the columns by name and type. Sizes are compared before pixels, so the loop reads both pictures
// only at places they share.
class LoadedSheetTest : public QObject {
    Q_OBJECT

private slots:
    void matchesTheCommittedPicture_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("picture");
        QTest::addRow("scale 1") << 1 << QStringLiteral(CARDS_PNG);
        QTest::addRow("scale 2") << 2 << QStringLiteral(CARDS_2X_PNG);
    }

    void matchesTheCommittedPicture() {
        QFETCH(int, scale);
        QFETCH(QString, picture);
        const platform::Surface sheet = shell::LoadCardSheet(scale);
        QCOMPARE(sheet.Scale(), scale);
        QCOMPARE(QSize(sheet.Width(), sheet.Height()), QSize(994, 384));
        // At scale 2 this is 1988 by 768, while Width and Height stay at 994 by 384.
        QCOMPARE(QSize(sheet.DeviceWidth(), sheet.DeviceHeight()), QSize(994, 384) * scale);

        const QImage drawn = QImage(picture).convertToFormat(QImage::Format_RGB32);
        // A picture that cannot be read gives a null image of size 0 by 0, so it fails here and
        // never reaches the pixel loop.
        QCOMPARE(drawn.size(), QSize(sheet.DeviceWidth(), sheet.DeviceHeight()));
        for (int y = 0; y < sheet.DeviceHeight(); ++y)
            for (int x = 0; x < sheet.DeviceWidth(); ++x) {
                const platform::DevicePixel pixel = sheet.DevicePixelAt(x, y);
                if ((pixel & platform::kOpaque) != platform::kOpaque)
                    QFAIL(qPrintable(QStringLiteral("see-through pixel at %1, %2").arg(x).arg(y)));
                if (pixel != (drawn.pixel(x, y) | platform::kOpaque))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3, the picture's %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(pixel, 8, 16)
                                         .arg(drawn.pixel(x, y), 8, 16)));
            }
    }
};

QTEST_GUILESS_MAIN(LoadedSheetTest)
#include "loaded_sheet_test.moc"
