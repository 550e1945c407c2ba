#include "Face.h"

#include "Court.h"
#include "Pips.h"
#include "Suit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace {

// The corner index must show on a covered card, of which only the top 31 rows are visible, so
// it stays inside the top 30 rows and the pips and figures keep out of its column.
constexpr double indexCentreX = 9;
constexpr double indexTop = 2;
constexpr double indexHeight = 14;
constexpr double indexMaxWidth = 13;
constexpr double signCentreY = 23;
constexpr double signHeight = 11;
constexpr double indexWeight = 0.6;
constexpr double indexGap = 2.5;

const char* const rankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

QPainterPath indexText(int rank) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(40); // outlines are taken large and scaled down to the index box
    const double capScale = indexHeight / QFontMetricsF(font).capHeight();

    // Glyphs are set side by side by their ink, a fixed gap apart, so that "10" can be narrowed
    // to fit the column without its digits running together.
    const QString name = QString::fromLatin1(rankNames[rank]);
    QPainterPath text;
    double x = 0;
    for (QChar ch : name) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, ch);
        const QRectF ink = glyph.boundingRect();
        text.addPath(glyph.translated(x - ink.left(), 0));
        x += ink.width() + indexGap / capScale;
    }

    // Every index shares one stroke weight, set by the cap height; the J, which hangs below
    // the baseline, is fitted by its full height.
    const QRectF box = text.boundingRect();
    const double scaleY = std::min(capScale, indexHeight / box.height());
    const double scaleX = std::min(capScale, indexMaxWidth / box.width());
    QTransform t;
    t.translate(indexCentreX, indexTop);
    t.scale(scaleX, scaleY);
    t.translate(-box.center().x(), -box.top());
    return t.map(text);
}

void drawCorner(QPainter& p, card::Suit s, int rank) {
    static const auto texts = [] {
        std::array<QPainterPath, card::ranks> all;
        for (int r = 0; r < card::ranks; ++r)
            all[r] = indexText(r);
        return all;
    }();
    // A hairline in the ink colour thickens the small glyphs so they read at a glance.
    p.setPen(QPen(card::ink(s), indexWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(card::ink(s));
    p.drawPath(texts[rank]);
    suit::draw(p, s, {indexCentreX, signCentreY}, signHeight);
}

} // namespace

namespace face {

void draw(QPainter& p, card::Suit s, int rank) {
    // The outline is drawn without smoothing so it is exactly one pixel on the card's edge.
    p.fillRect(0, 0, card::width, card::height, Qt::black);
    p.fillRect(1, 1, card::width - 2, card::height - 2, Qt::white);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawCorner(p, s, rank);
    p.translate(card::width, card::height);
    p.rotate(180);
    drawCorner(p, s, rank);
    p.restore();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (rank < card::jack)
        pips::draw(p, s, rank);
    else
        court::draw(p, s, rank);
    p.restore();
}

} // namespace face
