// Checks the committed card sheets, drawn for scale 1 and for scale 2, against what the game
// reads from them; and that the larger one is drawn anew, not enlarged from the smaller.

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

// Sizes are in the game's pixels and are multiplied by the scale wherever device pixels are
// addressed. A sheet is 14 cells by 4, so it measures 994 × 384 at scale 1 and 1988 × 768 at scale
// 2.
constexpr int cardWidth = 71;
constexpr int cardHeight = 96;
constexpr int faceColumns = 13;
constexpr int suitRows = 4;
// The column after the thirteen ranks. From the top its rows hold the card back, two plain white
// cells and a plain green one.
constexpr int extrasColumn = 13;
// The order is that of the sheet's rows, and suitColour relies on it: index 2 and up must be the
// red suits.
const char* const suitNames[] = {"spades", "clubs", "diamonds", "hearts"};
const char* const rankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Only this many rows of a covered card show in a pile.
constexpr int visibleRows = 30;

// Testing the largest channel keeps saturated colours out: pure red or the green of the patch is
// not dark, though two of its channels are 0.
bool isDark(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) <= 64;
}
bool isWhite(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 240;
}
// Red must lead the stronger of the other two channels by 80, so (255, 180, 180), a pale edge tone
// with a lead of 75, does not count.
bool isRed(QRgb c) {
    return qRed(c) >= 140 && qRed(c) - std::max(qGreen(c), qBlue(c)) >= 80;
}
bool isInk(QRgb c) {
    return isDark(c) || isRed(c);
}

// One channel more than 64 apart is enough; a gap of exactly 64 still counts as the same, which
// keeps slight shading from telling cards apart.
bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64 ||
           std::abs(qBlue(a) - qBlue(b)) > 64;
}

QString where(int x, int y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

} // namespace

// Runs the same checks on one sheet at one scale. Positions are written in the game's pixels and
// multiplied by s, and pixel counts by s * s, so both scales share one set of numbers.
class CardSheetTest : public QObject {
    Q_OBJECT

    QString path;
    int s; // device pixels to one of the game's pixels
    QImage sheet;

    // Returns the cell as its own image, so callers count from (0, 0). At scale 2, cell(13, 3)
    // starts at device pixel (1846, 576).
    QImage cell(int column, int row) const {
        return sheet.copy(column * cardWidth * s, row * cardHeight * s, cardWidth * s,
                          cardHeight * s);
    }

    // QFETCH reads the current data row, so this may be called only from a test whose _data
    // function has run addFaces. Rank selects the column and suit the row.
    QImage face() const {
        QFETCH(int, suit);
        QFETCH(int, rank);
        return cell(rank, suit);
    }

    // The area is in device pixels. QRect's bottom() and right() are the last row and column
    // inside it, hence <= in both loops.
    static int count(const QImage& image, QRect area, bool (*test)(QRgb)) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    }

    // Adds 52 rows, named like "A spades". The loop's s is a suit index here, not the scale.
    static void addFaces() {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        for (int s = 0; s < suitRows; ++s)
            for (int r = 0; r < faceColumns; ++r)
                QTest::addRow("%s %s", rankNames[r], suitNames[s]) << s << r;
    }

public:
    CardSheetTest(QString sheetPath, int scale) : path(std::move(sheetPath)), s(scale) {}

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so they can take a
    // loaded sheet for granted.
    void initTestCase() { QVERIFY2(sheet.load(path), qPrintable(path)); }

    void format() {
        QCOMPARE(sheet.size(), QSize(14 * cardWidth * s, 4 * cardHeight * s));
        // Without an alpha channel pixel() gives opaque values, which the exact comparisons with
        // qRgb() in the tests below need.
        QVERIFY(!sheet.hasAlphaChannel());
    }

    void greenPatch() {
        const QImage patch = cell(extrasColumn, 3);
        for (int y = 0; y < cardHeight * s; ++y)
            for (int x = 0; x < cardWidth * s; ++x)
                if (patch.pixel(x, y) != qRgb(0, 128, 0))
                    QFAIL(qPrintable("off-green pixel at " + where(x, y)));
    }

    void whiteCells() {
        for (int row : {1, 2}) {
            const QImage blank = cell(extrasColumn, row);
            for (int y = 0; y < cardHeight * s; ++y)
                for (int x = 0; x < cardWidth * s; ++x)
                    if (blank.pixel(x, y) != qRgb(255, 255, 255))
                        QFAIL(qPrintable(QStringLiteral("row %1 not white at ").arg(row) +
                                         where(x, y)));
        }
    }

    void back() {
        // A dark frame one of the game's pixels wide, and nothing dark inside it.
        const QImage b = cell(extrasColumn, 0);
        const QRect inside = b.rect().adjusted(s, s, -s, -s);
        // The area of the ring between the two rectangles: at scale 1, 71 × 96 − 69 × 94 = 330
        // pixels. Equality below therefore means that every pixel of the ring is dark.
        const int frame = b.width() * b.height() - inside.width() * inside.height();
        QCOMPARE(count(b, b.rect(), isDark) - count(b, inside, isDark), frame);
        QCOMPARE(count(b, inside, isDark), 0);
        // Leaves out a border 8 of the game's pixels wide. Of the 55 × 80 left at scale 1, more
        // than 2200 must be red.
        const QRect field = b.rect().adjusted(8 * s, 8 * s, -8 * s, -8 * s);
        QVERIFY(count(b, field, isRed) > field.width() * field.height() / 2);
    }

    void outline_data() { addFaces(); }
    // The corners belong to the ring too, so a card with rounded, light corners fails.
    void outline() {
        // The outline is one of the game's pixels wide: s device pixels.
        const QImage f = face();
        const QRect inside = f.rect().adjusted(s, s, -s, -s);
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if (!inside.contains(x, y))
                    QVERIFY2(isDark(f.pixel(x, y)), qPrintable(where(x, y)));
    }

    // Just inside the outline, midway along each edge, the card is plain white.
    void whiteMargins_data() { addFaces(); }
    void whiteMargins() {
        const QImage f = face();
        // Each strip is three pixels deep and starts right next to the outline: the bottom one
        // covers rows 92 to 94, with the outline in row 95. Columns 28 to 42 centre on column 35,
        // the middle of 71.
        const QRect strips[] = {{28, 1, 15, 3},
                                {28, cardHeight - 4, 15, 3},
                                {1, 40, 3, 16},
                                {cardWidth - 4, 40, 3, 16}};
        for (const QRect& strip : strips) {
            const QRect device(strip.topLeft() * s, strip.size() * s);
            QCOMPARE(count(f, device, isWhite), device.width() * device.height());
        }
    }

    void suitColour_data() { addFaces(); }
    void suitColour() {
        QFETCH(int, suit);
        const QImage f = face();
        // Red is counted inside the outline only. A black suit must have none at all, court cards
        // included.
        const int red = count(f, f.rect().adjusted(s, s, -s, -s), isRed);
        if (suit >= 2)
            QVERIFY2(red >= 40 * s * s, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
        else
            QCOMPARE(red, 0);
    }

    // A covered card shows only its top rows, so the index must be there, in the left column.
    void indexInTopRows_data() { addFaces(); }
    void indexInTopRows() {
        const QImage f = face();
        // The two boxes share columns 2 to 16: the rank lies in rows 3 to 12, the suit sign in
        // rows 14 to 29, the last one visible. At scale 1 that asks for 15 of 150 pixels and 25 of
        // 240.
        const int rankInk = count(f, QRect(2 * s, 3 * s, 15 * s, 10 * s), isInk);
        const int signInk = count(f, QRect(2 * s, 14 * s, 15 * s, (visibleRows - 14) * s), isInk);
        QVERIFY2(rankInk >= 15 * s * s,
                 qPrintable(QStringLiteral("rank: %1 inked pixels").arg(rankInk)));
        QVERIFY2(signInk >= 25 * s * s,
                 qPrintable(QStringLiteral("sign: %1 inked pixels").arg(signInk)));
    }

    void topRowsTellCardsApart() {
        // At scale 2 the signs are drawn sharper, with fewer half-tone pixels along their
        // edges, so a little under four times as many pixels differ.
        const int minDifferent = s == 1 ? 40 : 150;
        QStringList alike;
        // Starts at the largest possible count, 2130 at scale 1, so the first pair compared can
        // only lower it.
        int fewest = cardWidth * visibleRows * s * s;
        // A single index runs over all faces: 17 is column 4, row 1, the 5 of clubs. With b
        // starting at a + 1, each of the 1326 pairs is compared once and no card with itself.
        for (int a = 0; a < suitRows * faceColumns; ++a) {
            const QImage fa = cell(a % faceColumns, a / faceColumns);
            for (int b = a + 1; b < suitRows * faceColumns; ++b) {
                const QImage fb = cell(b % faceColumns, b / faceColumns);
                int different = 0;
                for (int y = 0; y < visibleRows * s; ++y)
                    for (int x = 0; x < cardWidth * s; ++x)
                        different += differs(fa.pixel(x, y), fb.pixel(x, y)) ? 1 : 0;
                fewest = std::min(fewest, different);
                // Pairs are collected rather than failed at once, so one run names all that are
                // too close.
                if (different < minDifferent)
                    alike << QStringLiteral("%1 %2 / %3 %4 (%5)")
                                 .arg(rankNames[a % faceColumns], suitNames[a / faceColumns],
                                      rankNames[b % faceColumns], suitNames[b / faceColumns])
                                 .arg(different);
            }
        }
        QVERIFY2(alike.isEmpty(), qPrintable("look alike: " + alike.join(", ")));
        qInfo("fewest differing pixels between two faces: %d", fewest);
    }
};

// The two sheets side by side: the same drawing in every cell, yet the larger drawn for its own
// pixels rather than each pixel of the smaller one doubled.
class ScaleTest : public QObject {
    Q_OBJECT

    QImage small;
    QImage large;

private slots:
    void initTestCase() {
        QVERIFY(small.load(QStringLiteral(CARDS_PNG)));
        QVERIFY(large.load(QStringLiteral(CARDS_2X_PNG)));
        // Both sheets get the same opaque format, so the comparisons don't depend on how each PNG
        // stores its colours.
        small.convertTo(QImage::Format_RGB32);
        large.convertTo(QImage::Format_RGB32);
    }

    void sameDrawingInEveryCell() {
        // Both drawings of a cell, each shrunk to one colour per 8 × 8 of the game's pixels,
        // look alike: the same figure in the same place, whatever the finer lines do.
        const QSize coarse(cardWidth / 8, cardHeight / 8);
        // The division truncates, so coarse is 8 × 12 and a block is slightly wider than 8 pixels.
        // Both copies shrink to this one size, which makes them comparable pixel by pixel.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 14; ++column) {
                const QImage a =
                    small.copy(column * cardWidth, row * cardHeight, cardWidth, cardHeight)
                        .scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const QImage b =
                    large
                        .copy(column * cardWidth * 2, row * cardHeight * 2, cardWidth * 2,
                              cardHeight * 2)
                        .scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                long difference = 0;
                for (int y = 0; y < coarse.height(); ++y)
                    for (int x = 0; x < coarse.width(); ++x) {
                        const QRgb p = a.pixel(x, y);
                        const QRgb q = b.pixel(x, y);
                        difference += std::abs(qRed(p) - qRed(q)) +
                                      std::abs(qGreen(p) - qGreen(q)) +
                                      std::abs(qBlue(p) - qBlue(q));
                    }
                // The average gap per colour channel, over 3 × 8 × 12 = 288 values; a cell passes
                // while the sum stays below 3456.
                const double mean = double(difference) / (3.0 * coarse.width() * coarse.height());
                QVERIFY2(mean < 12, qPrintable(QStringLiteral("cell %1, %2: mean difference %3")
                                                   .arg(column)
                                                   .arg(row)
                                                   .arg(mean)));
            }
    }

    void notTheSmallerSheetEnlarged() {
        // FastTransformation repeats the nearest pixel without blending, so each small pixel
        // becomes a 2 × 2 block, just what a plain enlargement would contain.
        const QImage doubled =
            small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Only the faces are compared: the plain white and green cells would be identical even
        // when drawn anew.
        for (int row = 0; row < 4; ++row)
            for (int rank = 0; rank < faceColumns; ++rank) {
                // Any difference in colour counts here, however slight; 200 of a cell's 27264
                // pixels must differ.
                int different = 0;
                for (int y = row * cardHeight * 2; y < (row + 1) * cardHeight * 2; ++y)
                    for (int x = rank * cardWidth * 2; x < (rank + 1) * cardWidth * 2; ++x)
                        different += large.pixel(x, y) != doubled.pixel(x, y) ? 1 : 0;
                QVERIFY2(different >= 200, qPrintable(QStringLiteral("%1 %2: only %3 pixels differ")
                                                          .arg(rankNames[rank], suitNames[row])
                                                          .arg(different)));
            }
    }
};

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    CardSheetTest atScale1(QStringLiteral(CARDS_PNG), 1);
    CardSheetTest atScale2(QStringLiteral(CARDS_2X_PNG), 2);
    ScaleTest bothScales;
    int failures = 0;
    // The casts give the list a single element type, which it needs because the tests are of two
    // classes.
    for (QObject* test : {static_cast<QObject*>(&atScale1), static_cast<QObject*>(&atScale2),
                          static_cast<QObject*>(&bothScales)})
        failures += QTest::qExec(test, argc, argv);
    // qExec returns the number of failed tests. The sum is reduced to 0 or 1 because many systems
    // keep only the low 8 bits of an exit code, where 256 failures would read as success.
    return failures == 0 ? 0 : 1;
}

#include "cardsheet_test.moc"
