// Screenshots put into words for failure messages: where a picture differs, what the stock
// band shows, the menu bar's items, and the macro that fails with the whole description.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTest>
#include <vector>

namespace e2e {

// Where `view` differs from `expected` inside `area`, in words; empty when it does not. All in
// device pixels.
QString PictureDifference(const QImage& view, const QImage& expected, const QRect& area,
                          const QRect& ignore = {});

// The stock band in words: where something other than table green shows.
QString DescribeStock(const QImage& view);

// Clusters of dark pixels in the menu bar, left to right, split where the gap between two
// dark columns is wider than any gap inside a caption.
std::vector<QRect> MenuBarItems(const QImage& bar);

QString RectText(const QRect& r);

} // namespace e2e

// Fails the test function with the whole of a problem's description; QVERIFY2 would cut it short.
#define EXPECT_NO_PROBLEM(expression)                                                              \
    do {                                                                                           \
        const QString problem_ = (expression);                                                     \
        if (!problem_.isEmpty())                                                                   \
            QFAIL(qPrintable(problem_));                                                           \
    } while (false)
