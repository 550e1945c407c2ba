// The card sheet (the one drawn for the scale under test) as the matcher of the screen: which face
// a card-sized place shows, pixel for pixel, and the picture a settled table must make.
#pragma once

#include "TableGeometry.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <climits>
#include <set>
#include <vector>

namespace e2e {

// Differing pixels between a block of `image` at `at` and a block of `source` at `from`; with
// `inverted`, against the colour-inverted source. Stops counting once past `limit`.
int CountDifferences(const QImage& image, QPoint at, const QImage& source, QPoint from, QSize size,
                     bool inverted = false, int limit = INT_MAX);

// What a card-sized place on the screen shows, as found on the sheet.
struct Seen {
    int card = -1; // -1: no face of the sheet
    bool inverted = false;
};

// Where the table's green fills whole rows and columns of a screenshot: the view. Lone pixels of
// that green elsewhere (an icon, say) do not count. In device pixels.
QRect FindView(const QImage& screen);

class Sheet {
public:
    bool Load(const QString& path);
    const QImage& Image() const { return image_; }
    static QPoint Face(int card) {
        return {kCardWidth * (card % kRanks), kCardHeight * (card / kRanks)};
    }
    static QPoint Back() { return {13 * kCardWidth, 0}; }

    Seen Identify(const QImage& view, const QRect& place) const;

    // For messages: what a place shows when it is no face of the sheet.
    QString Describe(const QImage& view, const QRect& place) const;

    // Reads a settled table in reading order: each place's card where it shows an unmarked face
    // that agrees with `expected` (a card, or -1 for one not known beforehand, which must not
    // be among `takenOff`), -1 elsewhere, with what is wrong added to `problems`. A card read
    // at two places is a problem too.
    std::vector<int> ReadTable(const QImage& view, const std::vector<int>& expected,
                               QStringList& problems, const std::set<int>& takenOff = {}) const;

    // The view as a settled table draws it: the cards in reading order at the row pitch (each
    // row over the lower part of the one above), the stock's backs, green elsewhere.
    QImage Compose(const std::vector<int>& cards, int backs, int marked = -1) const;

private:
    // Differing device pixels between a place of the view and the sheet's cell at `from`, both
    // given in the program's pixels.
    int Differences(const QImage& view, const QRect& place, QPoint from, bool inverted = false,
                    int limit = INT_MAX) const;
    void Blit(QImage& view, QPoint at, QPoint from, bool inverted) const;

    QImage image_;
};

} // namespace e2e
