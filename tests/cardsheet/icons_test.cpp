// Checks the committed icon set: each size drawn at the size its theme folder names, on a tile
// with transparent corners, with the white cards showing.

#include <QImage>
#include <QTest>

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSizeIsItsOwnPicture_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }

    void eachSizeIsItsOwnPicture() {
        QFETCH(int, size);
        const QString path =
            QStringLiteral(ICONS_DIR "/%1x%1/" APP_ID ".png").arg(QString::number(size));
        QImage icon;
        QVERIFY2(icon.load(path), qPrintable("cannot read " + path));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());

        const int last = size - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QVERIFY2(qAlpha(icon.pixel(corner)) == 0,
                     qPrintable(QStringLiteral("corner (%1, %2) is not transparent")
                                    .arg(corner.x())
                                    .arg(corner.y())));

        // Even at 16 pixels the cards must read as white on the green tile.
        int white = 0;
        int green = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = icon.pixel(x, y);
                white += qAlpha(c) == 255 && qMin(qRed(c), qMin(qGreen(c), qBlue(c))) >= 230;
                green += qAlpha(c) == 255 && qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
            }
        QVERIFY2(white >= size * size / 12, qPrintable(QString::number(white) + " white pixels"));
        QVERIFY2(green >= size * size / 4, qPrintable(QString::number(green) + " green pixels"));
    }
};

QTEST_GUILESS_MAIN(IconsTest)
#include "icons_test.moc"
