// Failure messages drawn from screenshots.
#include "Descriptions.h"

#include "TableGeometry.h"

#include <algorithm>

namespace e2e {

namespace {

// Masks off alpha and pads with zeros to six digits, so opaque green, 0xff00ff00, reads "#00ff00".
QString Hex(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

// Scans row by row, so the first point reported is the leftmost differing pixel of the topmost
// differing row. `area` must lie inside both images; the default `ignore` is a null rectangle,
// which contains no point.
QString PictureDifference(const QImage& view, const QImage& expected, const QRect& area,
                          const QRect& ignore) {
    int count = 0;
    QRect box;
    QPoint first;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // The mask drops alpha, so two pixels that differ in nothing else count as equal.
            if (ignore.contains(x, y) ||
                ((view.pixel(x, y) ^ expected.pixel(x, y)) & 0xffffff) == 0)
                continue;
            if (count++ == 0)
                first = {x, y};
            box |= QRect(x, y, 1, 1);
        }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ from the expected picture, within (%2, %3)-(%4, %5); "
                          "first at (%6, %7): found %8, expected %9")
        .arg(count)
        .arg(box.left())
        .arg(box.top())
        .arg(box.right())
        .arg(box.bottom())
        .arg(first.x())
        .arg(first.y())
        .arg(Hex(view.pixel(first)), Hex(expected.pixel(first)));
}

QString DescribeStock(const QImage& view) {
    int left = -1;
    int right = -1;
    for (int x = kStockBand.left(); x <= kStockBand.right(); ++x)
        for (int y = kStockBand.top(); y <= kStockBand.bottom(); ++y)
            if (PixelAt(view, x, y) != kGreen) {
                // Columns run left to right, so the first hit fixes `left` for good while the last
                // one leaves `right`; one pixel that is not green settles a column.
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    if (left < 0)
        return QStringLiteral("the stock band is bare table");
    // The number of backs takes 5 pixels for each, counted back from x 500: a left edge at 475
    // gives 5, one at 478 gives 4.4, the fraction showing an edge that is off the step.
    return QStringLiteral("the stock band shows something from x %1 to x %2 (%3 backs would "
                          "start at x %1)")
        .arg(left)
        .arg(right)
        .arg((500 - left) / 5.0);
}

// Walks the columns once, boxing the dark pixels of each and either widening the last item or
// starting a new one. At scale 1, dark columns at x 10 and 18 join, while 10 and 19 split.
std::vector<QRect> MenuBarItems(const QImage& bar) {
    const int kMinGap = 8 * scale;
    std::vector<QRect> items;
    // Far enough left that a dark column at x 0 already starts an item, so items.back() is not
    // reached while the list is empty.
    int lastDark = -kMinGap - 1;
    for (int x = 0; x < bar.width(); ++x) {
        QRect column;
        for (int y = 0; y < bar.height(); ++y) {
            const QRgb c = bar.pixel(x, y);
            // Dark means that the strongest channel is below 128, so a saturated colour such as
            // pure blue does not count.
            if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 128)
                column |= QRect(x, y, 1, 1);
        }
        if (column.isNull())
            continue;
        if (x - lastDark > kMinGap)
            items.push_back(column);
        else
            items.back() |= column;
        lastDark = x;
    }
    return items;
}

QString RectText(const QRect& r) {
    return QStringLiteral("(%1, %2) %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace e2e
