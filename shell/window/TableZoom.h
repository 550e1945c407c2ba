// How large the table shows: the largest 600 : 500 rectangle that fits the view, centred, and
// the drawing scale that gives its cards a device pixel of their own. The zoom is one more
// factor of the screen's device pixel ratio: the game still draws in its own 600 × 500 pixels.
#pragma once

#include "table/Geometry.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>

namespace shell {

// The zoom's steps, in per cent, that 拡大 and 縮小 go through.
inline constexpr std::array<int, 7> kZoomSteps = {100, 125, 150, 200, 250, 300, 400};
inline constexpr double kMinZoom = 0.5;
inline constexpr double kMaxZoom = 4.0;

// The table's place in a view of the given size: its top-left corner in whole logical pixels,
// and the logical pixels each of the game's pixels takes.
struct TableFit {
    QPoint origin;
    double zoom = 1.0;

    QSize Size() const {
        return {static_cast<int>(std::lround(table::kClientWidth * zoom)),
                static_cast<int>(std::lround(table::kClientHeight * zoom))};
    }
    // A rectangle of the game's pixels as the view's logical pixels that cover it.
    QRect ToView(int left, int top, int width, int height) const {
        const int x0 = static_cast<int>(std::floor(left * zoom));
        const int y0 = static_cast<int>(std::floor(top * zoom));
        const int x1 = static_cast<int>(std::ceil((left + width) * zoom));
        const int y1 = static_cast<int>(std::ceil((top + height) * zoom));
        return QRect(origin.x() + x0, origin.y() + y0, x1 - x0, y1 - y0);
    }
    // The game's pixel under a point of the view, whose square holds it.
    QPoint ToGame(QPointF point) const {
        return {static_cast<int>(std::floor((point.x() - origin.x()) / zoom)),
                static_cast<int>(std::floor((point.y() - origin.y()) / zoom))};
    }
};

inline TableFit FitTable(QSize view) {
    const double zoom = std::min(static_cast<double>(view.width()) / table::kClientWidth,
                                 static_cast<double>(view.height()) / table::kClientHeight);
    TableFit fit;
    fit.zoom = zoom > 0 ? zoom : 1.0;
    const QSize size = fit.Size();
    fit.origin = {std::max(0, (view.width() - size.width()) / 2),
                  std::max(0, (view.height() - size.height()) / 2)};
    return fit;
}

// The view's size for a zoom: the table at that size, nothing around it.
inline QSize ViewSizeFor(double zoom) {
    return TableFit{{}, zoom}.Size();
}

// Whole device pixels for each of the game's pixels, never fewer than the screen shows: 1 at
// 100 % on a screen of scale 1, 2 at 100 % on any denser one up to scale 2 and at 200 %, 3 at
// 275 %. Where the product is not whole, the picture is drawn larger and shown smoothly
// scaled down, never blown up.
inline int DrawingScale(double zoom, double devicePixelRatio) {
    const double wanted = zoom * devicePixelRatio;
    return std::clamp(static_cast<int>(std::ceil(wanted - 1e-6)), 1, 8);
}

// The next step of the zoom from where it is, up or down; the same zoom at the ends.
inline double NextZoomStep(double zoom, bool up) {
    if (up) {
        for (const int step : kZoomSteps)
            if (step / 100.0 > zoom + 0.005)
                return step / 100.0;
        return std::max(zoom, kMaxZoom);
    }
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
        if (*step / 100.0 < zoom - 0.005)
            return *step / 100.0;
    return std::min(zoom, kZoomSteps.front() / 100.0);
}

} // namespace shell
