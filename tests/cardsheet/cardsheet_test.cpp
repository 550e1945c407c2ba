// Checks the committed card sheet against what the game reads from it.

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int cardWidth = 71;
constexpr int cardHeight = 96;
constexpr int faceColumns = 13;
constexpr int suitRows = 4;
constexpr int extrasColumn = 13;
const char* const suitNames[] = {"spades", "clubs", "diamonds", "hearts"};
const char* const rankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Only this many rows of a covered card show in a pile.
constexpr int visibleRows = 30;

bool isDark(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) <= 64;
}
bool isWhite(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 240;
}
bool isRed(QRgb c) {
    return qRed(c) >= 140 && qRed(c) - std::max(qGreen(c), qBlue(c)) >= 80;
}
bool isInk(QRgb c) {
    return isDark(c) || isRed(c);
}

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64 ||
           std::abs(qBlue(a) - qBlue(b)) > 64;
}

QString where(int x, int y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

} // namespace

class CardSheetTest : public QObject {
    Q_OBJECT

    QImage sheet;

    QImage cell(int column, int row) const {
        return sheet.copy(column * cardWidth, row * cardHeight, cardWidth, cardHeight);
    }

    QImage face() const {
        QFETCH(int, suit);
        QFETCH(int, rank);
        return cell(rank, suit);
    }

    static int count(const QImage& image, QRect area, bool (*test)(QRgb)) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    }

    static void addFaces() {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        for (int s = 0; s < suitRows; ++s)
            for (int r = 0; r < faceColumns; ++r)
                QTest::addRow("%s %s", rankNames[r], suitNames[s]) << s << r;
    }

private slots:
    void initTestCase() { QVERIFY2(sheet.load(QStringLiteral(CARDS_PNG)), CARDS_PNG); }

    void format() {
        QCOMPARE(sheet.size(), QSize(14 * cardWidth, 4 * cardHeight));
        QVERIFY(!sheet.hasAlphaChannel());
    }

    void greenPatch() {
        const QImage patch = cell(extrasColumn, 3);
        for (int y = 0; y < cardHeight; ++y)
            for (int x = 0; x < cardWidth; ++x)
                if (patch.pixel(x, y) != qRgb(0, 128, 0))
                    QFAIL(qPrintable("off-green pixel at " + where(x, y)));
    }

    void whiteCells() {
        for (int row : {1, 2}) {
            const QImage blank = cell(extrasColumn, row);
            for (int y = 0; y < cardHeight; ++y)
                for (int x = 0; x < cardWidth; ++x)
                    if (blank.pixel(x, y) != qRgb(255, 255, 255))
                        QFAIL(qPrintable(QStringLiteral("row %1 not white at ").arg(row) +
                                         where(x, y)));
        }
    }

    void back() {
        const QImage b = cell(extrasColumn, 0);
        const QRect inside = b.rect().adjusted(1, 1, -1, -1);
        const int perimeter = 2 * (cardWidth + cardHeight) - 4;
        QCOMPARE(count(b, b.rect(), isDark) - count(b, inside, isDark), perimeter);
        QCOMPARE(count(b, inside, isDark), 0);
        const QRect field = b.rect().adjusted(8, 8, -8, -8);
        QVERIFY(count(b, field, isRed) > field.width() * field.height() / 2);
    }

    void outline_data() { addFaces(); }
    void outline() {
        const QImage f = face();
        for (int x = 0; x < cardWidth; ++x) {
            QVERIFY2(isDark(f.pixel(x, 0)), qPrintable(where(x, 0)));
            QVERIFY2(isDark(f.pixel(x, cardHeight - 1)), qPrintable(where(x, cardHeight - 1)));
        }
        for (int y = 0; y < cardHeight; ++y) {
            QVERIFY2(isDark(f.pixel(0, y)), qPrintable(where(0, y)));
            QVERIFY2(isDark(f.pixel(cardWidth - 1, y)), qPrintable(where(cardWidth - 1, y)));
        }
    }

    // Just inside the outline, midway along each edge, the card is plain white.
    void whiteMargins_data() { addFaces(); }
    void whiteMargins() {
        const QImage f = face();
        const QRect strips[] = {{28, 1, 15, 3},
                                {28, cardHeight - 4, 15, 3},
                                {1, 40, 3, 16},
                                {cardWidth - 4, 40, 3, 16}};
        for (const QRect& strip : strips)
            QCOMPARE(count(f, strip, isWhite), strip.width() * strip.height());
    }

    void suitColour_data() { addFaces(); }
    void suitColour() {
        QFETCH(int, suit);
        const QImage f = face();
        const int red = count(f, f.rect().adjusted(1, 1, -1, -1), isRed);
        if (suit >= 2)
            QVERIFY2(red >= 40, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
        else
            QCOMPARE(red, 0);
    }

    // A covered card shows only its top rows, so the index must be there, in the left column.
    void indexInTopRows_data() { addFaces(); }
    void indexInTopRows() {
        const QImage f = face();
        const int rankInk = count(f, QRect(2, 3, 15, 10), isInk);
        const int signInk = count(f, QRect(2, 14, 15, visibleRows - 14), isInk);
        QVERIFY2(rankInk >= 15, qPrintable(QStringLiteral("rank: %1 inked pixels").arg(rankInk)));
        QVERIFY2(signInk >= 25, qPrintable(QStringLiteral("sign: %1 inked pixels").arg(signInk)));
    }

    void topRowsTellCardsApart() {
        constexpr int minDifferent = 40;
        QStringList alike;
        int fewest = cardWidth * visibleRows;
        for (int a = 0; a < suitRows * faceColumns; ++a) {
            const QImage fa = cell(a % faceColumns, a / faceColumns);
            for (int b = a + 1; b < suitRows * faceColumns; ++b) {
                const QImage fb = cell(b % faceColumns, b / faceColumns);
                int different = 0;
                for (int y = 0; y < visibleRows; ++y)
                    for (int x = 0; x < cardWidth; ++x)
                        different += differs(fa.pixel(x, y), fb.pixel(x, y)) ? 1 : 0;
                fewest = std::min(fewest, different);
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

QTEST_GUILESS_MAIN(CardSheetTest)
#include "cardsheet_test.moc"
