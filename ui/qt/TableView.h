// The screen image on the window: paints the form's Image1 and passes on mouse presses.
#pragma once

#include "platform/Surface.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace shell {

class TableView : public QWidget {
public:
    // Sized for the image; it shows nothing until Show.
    TableView(const platform::Surface& image, QWidget* parent);

    // Shows another picture, for instance the same table at another drawing scale. The view
    // reads it at every paint, until the next Show.
    void Show(platform::Surface& image);
    // The drawing scale the screen asks for: 2 on any screen denser than 1 device pixel to the
    // logical one (a 150 % screen is then shown the 2 × picture, smoothly scaled down).
    int WantedScale() const { return devicePixelRatioF() > 1.0 ? 2 : 1; }

    std::function<void(int x, int y)> onMouseDown;
    // Called when a paint finds the screen's density no longer matches the picture's scale.
    std::function<void()> onScaleMismatch;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const platform::Surface* surface_ = nullptr;
    QImage image_; // Image1's pixels, not copied
};

} // namespace shell
