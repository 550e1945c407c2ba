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

void TableView::Show(const platform::Surface& image) {
    image_ = QImage(reinterpret_cast<const uchar*>(image.Bits()), image.DeviceWidth(),
                    image.DeviceHeight(), image.DeviceWidth() * 4, QImage::Format_RGB32);
    image_.setDevicePixelRatio(image.Scale());
    update();
}

void TableView::paintEvent(QPaintEvent* event) {
    if (onScaleMismatch && WantedScale() != image_.devicePixelRatio())
        onScaleMismatch();
    QPainter painter(this);
    // Only when the screen's density differs from the picture's does this scale anything.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = event->rect();
    const qreal scale = image_.devicePixelRatio();
    painter.drawImage(
        area, image_,
        QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale));
}

void TableView::mousePressEvent(QMouseEvent* event) {
    // On a denser screen a press lands between the game's pixels; it belongs to the one whose
    // square holds it, never to the next one over.
    if (onMouseDown)
        onMouseDown(static_cast<int>(std::floor(event->position().x())),
                    static_cast<int>(std::floor(event->position().y())));
}

} // namespace shell
