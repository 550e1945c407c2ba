// Qt's own cost for the same picture: QPainter::drawImage of a 600 × 500 RGB32 image onto
// another, the blit the window's paint event makes. The one benchmark that links Qt.
#include "table/Geometry.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void QPainterDrawImage(benchmark::State& run) {
    QImage from(table::kClientWidth, table::kClientHeight, QImage::Format_RGB32);
    from.fill(QColor(0, 128, 0));
    QImage to(from.size(), QImage::Format_RGB32);
    to.fill(Qt::black);
    QPainter painter(&to);
    for (auto _ : run) {
        painter.drawImage(0, 0, from);
        benchmark::DoNotOptimize(to.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(QPainterDrawImage);

} // namespace
