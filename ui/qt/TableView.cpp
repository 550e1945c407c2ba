// Painting the screen image and taking presses of any mouse button.
#include "ui/qt/TableView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace shell {

TableView::TableView(const platform::Surface& image, QWidget* parent) : QWidget(parent) {
    setFixedSize(image.Width(), image.Height());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::Show(platform::Surface& image) {
    surface_ = &image;
    image_ = QImage(reinterpret_cast<const uchar*>(image.Storage()), image.DeviceWidth(),
                    image.DeviceHeight(), image.DeviceWidth() * 4, QImage::Format_RGB32);
    image_.setDevicePixelRatio(image.Scale());
    update();
}

void TableView::paintEvent(QPaintEvent* event) {
    if (!surface_)
        return;
    if (onScaleMismatch && WantedScale() != image_.devicePixelRatio())
        onScaleMismatch();
    QPainter painter(this);
    // Only when the screen's density differs from the picture's does this scale anything.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal scale = image_.devicePixelRatio();
    const QRect area = event->rect();
    // Rows the picture stores come from its pixels; the others are all one colour, kept
    // without memory, and are filled. The fills reach one row into the stored band so that
    // on a screen of fractional density no row between them stays unpainted.
    const platform::Surface::Rows held = surface_->HeldRows();
    const QColor uniform = QColor::fromRgb(surface_->UniformPixel());
    const QRect above(area.left(), area.top(), area.width(), held.top + 1 - area.top());
    const QRect below(area.left(), held.bottom - 1, area.width(), area.bottom() + 2 - held.bottom);
    for (const QRect& band : {above.intersected(area), below.intersected(area)})
        if (!band.isEmpty())
            painter.fillRect(band, uniform);
    const QRect stored =
        area.intersected(QRect(area.left(), held.top, area.width(), held.bottom - held.top));
    if (!stored.isEmpty())
        painter.drawImage(stored, image_,
                          QRectF(stored.x() * scale, stored.y() * scale, stored.width() * scale,
                                 stored.height() * scale));
}

void TableView::mousePressEvent(QMouseEvent* event) {
    // On a denser screen a press lands between the game's pixels; it belongs to the one whose
    // square holds it, never to the next one over.
    if (onMouseDown)
        onMouseDown(static_cast<int>(std::floor(event->position().x())),
                    static_cast<int>(std::floor(event->position().y())));
}

} // namespace shell
