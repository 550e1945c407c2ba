// Painting the screen image and taking presses of any mouse button.
#include "ui/qt/TableView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace shell {

TableView::TableView(const platform::Surface& image, QWidget* parent)
    : QWidget(parent), image_(reinterpret_cast<const uchar*>(image.Bits()), image.Width(),
                              image.Height(), image.Width() * 4, QImage::Format_RGB32) {
    setFixedSize(image.Width(), image.Height());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        const QPoint at = event->position().toPoint();
        onMouseDown(at.x(), at.y());
    }
}

} // namespace shell
