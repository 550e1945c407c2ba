// A card's face: its outline, the rank and suit in two opposite corners, and the pips or the
// figure between them.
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

namespace cardsheet {

namespace {

// The corner index must show on a covered card, of which only the top 31 rows are visible, so
// it stays inside the top 30 rows and the pips and figures keep out of its column.
constexpr double kIndexCentreX = 9;
constexpr double kIndexTop = 2;
constexpr double kIndexHeight = 14;
constexpr double kIndexMaxWidth = 13;
constexpr double kSignCentreY = 23;
constexpr double kSignHeight = 11;
constexpr double kIndexWeight = 0.6;
constexpr double kIndexGap = 2.5;

const char* const kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

QPainterPath IndexText(int rank) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(40); // outlines are taken large and scaled down to the index box
    const double capScale = kIndexHeight / QFontMetricsF(font).capHeight();

    // Glyphs are set side by side by their ink, a fixed gap apart, so that "10" can be narrowed
    // to fit the column without its digits running together.
    const QString name = QString::fromLatin1(kRankNames[rank]);
    QPainterPath text;
    double x = 0;
    for (QChar ch : name) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, ch);
        const QRectF ink = glyph.boundingRect();
        text.addPath(glyph.translated(x - ink.left(), 0));
        x += ink.width() + kIndexGap / capScale;
    }

    // Every index shares one stroke weight, set by the cap height; the J, which hangs below
    // the baseline, is fitted by its full height.
    const QRectF box = text.boundingRect();
    const double scaleY = std::min(capScale, kIndexHeight / box.height());
    const double scaleX = std::min(capScale, kIndexMaxWidth / box.width());
    QTransform t;
    t.translate(kIndexCentreX, kIndexTop);
    t.scale(scaleX, scaleY);
    t.translate(-box.center().x(), -box.top());
    return t.map(text);
}

void DrawCorner(QPainter& p, Suit s, int rank) {
    static const auto texts = [] {
        std::array<QPainterPath, game::kRanks> all;
        for (int r = 0; r < game::kRanks; ++r)
            all[r] = IndexText(r);
        return all;
    }();
    // A hairline in the ink colour thickens the small glyphs so they read at a glance.
    p.setPen(QPen(Ink(s), kIndexWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Ink(s));
    p.drawPath(texts[rank]);
    DrawSuit(p, s, {kIndexCentreX, kSignCentreY}, kSignHeight);
}

} // namespace

void DrawFace(QPainter& p, Suit s, int rank) {
    // The outline is drawn without smoothing so it is exactly one pixel on the card's edge.
    p.fillRect(0, 0, kCardWidth, kCardHeight, Qt::black);
    p.fillRect(1, 1, kCardWidth - 2, kCardHeight - 2, Qt::white);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawCorner(p, s, rank);
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    DrawCorner(p, s, rank);
    p.restore();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (rank < kJack)
        DrawPips(p, s, rank);
    else
        DrawCourt(p, s, rank);
    p.restore();
}

} // namespace cardsheet
