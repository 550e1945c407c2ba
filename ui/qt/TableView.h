// The screen image on the window: paints the form's Image1 and passes on mouse presses.
#pragma once

#include "platform/Surface.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace shell {

class TableView : public QWidget {
public:
    TableView(const platform::Surface& image, QWidget* parent);

    std::function<void(int x, int y)> onMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_; // Image1's pixels, not copied
};

} // namespace shell
