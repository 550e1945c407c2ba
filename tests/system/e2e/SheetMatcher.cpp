// Matching the screen against the card sheet, and composing the table from it.
#include "SheetMatcher.h"

namespace e2e {

// Reads the rows as QRgb, so both images must have 32-bit pixels and both blocks must lie wholly
// inside their images. A result above `limit` means only "more than that": with limit 0 it is 1 at
// the first difference.
int CountDifferences(const QImage& image, QPoint at, const QImage& source, QPoint from, QSize size,
                     bool inverted, int limit) {
    // Two colours XORed give 0xffffff exactly when one is the inverse of the other, so a second
    // XOR with `flip` turns a match into zero: 0x00ffff against 0xff0000 counts as equal when
    // inverted.
    const QRgb flip = inverted ? 0xffffff : 0;
    int count = 0;
    for (int y = 0; y < size.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(at.y() + y)) + at.x();
        const auto* b =
            reinterpret_cast<const QRgb*>(source.constScanLine(from.y() + y)) + from.x();
        for (int x = 0; x < size.width(); ++x)
            if (((a[x] ^ b[x] ^ flip) & 0xffffff) != 0 && ++count > limit)
                return count;
    }
    return count;
}

// Converts to 32-bit pixels, which the row casts in CountDifferences and Blit rely on. `scale`
// must be set before this call, since the size check uses it: 14 columns, the ranks and then the
// back, by 4 rows. A file that cannot be read gives a null image and fails the same check.
bool Sheet::Load(const QString& path) {
    image_ = QImage(path).convertToFormat(QImage::Format_RGB32);
    return image_.size() == QSize(14 * kCardWidth, 4 * kCardHeight) * scale;
}

// Turns the program's pixels into device pixels for CountDifferences, so callers can give the same
// places at either scale.
int Sheet::Differences(const QImage& view, const QRect& place, QPoint from, bool inverted,
                       int limit) const {
    return CountDifferences(view, Device(place.topLeft()), image_, Device(from),
                            place.size() * scale, inverted, limit);
}

// Counts the green pixels of each row and column first, then joins the points whose row and column
// both reach 100. A point need not be green itself, so cards lying on the table stay inside the
// view. Gives a null rectangle when no point qualifies.
QRect FindView(const QImage& screen) {
    std::vector<int> rows(screen.height());
    std::vector<int> columns(screen.width());
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) == kGreen) {
                ++rows[y];
                ++columns[x];
            }
    QRect view;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (rows[y] >= 100 && columns[x] >= 100)
                view |= QRect(x, y, 1, 1);
    return view;
}

// Takes only an exact match: limit 0 drops a face at its first differing pixel. A place smaller
// than a card is compared with the top left part of each face. Plain faces are tried before
// inverted ones, and no match gives card -1.
Seen Sheet::Identify(const QImage& view, const QRect& place) const {
    for (const bool inverted : {false, true})
        for (int card = 0; card < kDeckSize; ++card)
            if (Differences(view, place, Face(card), inverted, 0) == 0)
                return {card, inverted};
    return {};
}

// Goes from the surest answer to the vaguest: a face, bare table, a back, and last the nearest
// face with its count of differing pixels.
QString Sheet::Describe(const QImage& view, const QRect& place) const {
    const Seen seen = Identify(view, place);
    if (seen.card >= 0)
        return seen.inverted
                   ? QStringLiteral("the %1, drawn inverted (marked)").arg(CardName(seen.card))
                   : QStringLiteral("the %1").arg(CardName(seen.card));
    int green = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            green += PixelAt(view, x, y) == kGreen ? 1 : 0;
    if (green == place.width() * place.height())
        return QStringLiteral("bare table");
    if (Differences(view, place, Back()) == 0)
        return QStringLiteral("a card back");
    // No limit is passed here, as the full counts are needed to rank the faces. The strict
    // comparison leaves a tie with the lower card number.
    int best = INT_MAX;
    int bestCard = 0;
    for (int card = 0; card < kDeckSize; ++card) {
        const int n = Differences(view, place, Face(card));
        if (n < best) {
            best = n;
            bestCard = card;
        }
    }
    // The total is in device pixels, like the differences: a place of 10 by 10 at scale 2 is out
    // of 400. The green count is taken once per pixel of `place`, so it is out of 100 there.
    return QStringLiteral("no card of the sheet (closest: the %1, %2 of %3 pixels differ; "
                          "%4 pixels table green)")
        .arg(CardName(bestCard))
        .arg(best)
        .arg(place.width() * place.height() * scale * scale)
        .arg(green);
}

// The size of `expected` sets the layout, so it must hold an entry for each place on the table,
// known or not.
std::vector<int> Sheet::ReadTable(const QImage& view, const std::vector<int>& expected,
                                  QStringList& problems, const std::set<int>& takenOff) const {
    const int count = static_cast<int>(expected.size());
    std::vector<int> read(expected.size(), -1);
    for (int k = 0; k < count; ++k) {
        const QRect place = VisibleCell(k, count);
        const Seen seen = Identify(view, place);
        // An inverted face is a problem even when it is the expected card, since a settled table
        // has none marked.
        if (seen.card < 0 || seen.inverted)
            problems
                << QStringLiteral("%1 shows %2").arg(CellName(k, count), Describe(view, place));
        else if (expected[k] >= 0 && seen.card != expected[k])
            problems << QStringLiteral("%1 shows the %2, expected the %3")
                            .arg(CellName(k, count), CardName(seen.card), CardName(expected[k]));
        else if (expected[k] < 0 && takenOff.count(seen.card) != 0)
            problems << QStringLiteral("%1 shows the %2, taken off before")
                            .arg(CellName(k, count), CardName(seen.card));
        else
            read[k] = seen.card;
    }
    // Runs over accepted cards only; places left at -1 are skipped, so a place already reported is
    // not reported again as a duplicate. A card read at three places gives three messages, one for
    // each pair.
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            if (read[a] >= 0 && read[a] == read[b])
                problems << QStringLiteral("the %1 shows twice: in %2 and in %3")
                                .arg(CardName(read[a]), CellName(a, count), CellName(b, count));
    return read;
}

// `cards` must hold real card numbers, as each goes straight to Face. With `marked` at -1 no card
// is inverted, and with `backs` at 0 the stock stays green.
QImage Sheet::Compose(const std::vector<int>& cards, int backs, int marked) const {
    QImage view(QSize(kViewWidth, kViewHeight) * scale, QImage::Format_RGB32);
    view.fill(kGreen);
    const int count = static_cast<int>(cards.size());
    for (int k = 0; k < count; ++k) {
        const QRect cell = VisibleCell(k, count);
        // Draws the whole card even where less of it shows; the ascending order lets later rows
        // cover the lower part of earlier ones, so it must not be reversed.
        Blit(view, cell.topLeft(), Face(cards[k]), k == marked);
    }
    for (int u = 1; u <= backs; ++u)
        Blit(view, {StockBackLeft(u), kStockTop}, Back(), false);
    return view;
}

// Copies one full card cell from the sheet, with both points in the program's pixels. There is no
// clipping, so the card must fit inside `view`, which needs 32-bit pixels. Inverting flips the
// three colour channels and leaves alpha as it was.
void Sheet::Blit(QImage& view, QPoint at, QPoint from, bool inverted) const {
    at = Device(at);
    from = Device(from);
    for (int y = 0; y < kCardHeight * scale; ++y) {
        auto* d = reinterpret_cast<QRgb*>(view.scanLine(at.y() + y)) + at.x();
        const auto* s =
            reinterpret_cast<const QRgb*>(image_.constScanLine(from.y() + y)) + from.x();
        for (int x = 0; x < kCardWidth * scale; ++x)
            d[x] = inverted ? (s[x] ^ 0xffffff) : s[x];
    }
}

} // namespace e2e
