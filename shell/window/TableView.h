// The screen image on the window: paints the form's Image1, the keyboard cursor's ring over it,
// and passes on mouse presses and releases and the keys that play on the table.
#pragma once

#include "platform/Surface.h"
#include "shell/window/TableZoom.h"
#include "ui/Commands.h"
#include "ui/KeyboardCursor.h"

#include <QWidget>
#include <functional>

class QPainter;

namespace ui {
class TForm1;
}

namespace shell {

class TableAccessible;

class TableView : public QWidget {
public:
    // The keyboard cursor's ring: its outer and its inner line.
    static constexpr QRgb kRingOuter = 0xFFFF6000;
    static constexpr QRgb kRingInner = 0xFF000000;

    // Asks for the table at 100 %; it shows nothing until Show.
    TableView(ui::TForm1& form, QWidget* parent);
    ~TableView() override;

    // Shows another picture, for instance the same table at another drawing scale. The view
    // reads it at every paint, until the next Show.
    void Show(platform::Surface& image);
    // The drawing scale the screen and the table's size ask for: at 100 %, 2 on any screen
    // denser than 1 device pixel to the logical one (a 150 % screen is then shown the 2 ×
    // picture, smoothly scaled down).
    int WantedScale() const { return DrawingScale(fit_.zoom, devicePixelRatioF()); }

    // Where the table lies in the view and how large; the rest of the view is the table's green.
    const TableFit& Fit() const { return fit_; }
    // The size the window first asks for the view; the player may resize it from there.
    void SetPreferredZoom(double zoom);
    QSize sizeHint() const override { return ViewSizeFor(preferredZoom_); }
    // Repaints the part of the view that shows a rectangle of the game's pixels.
    void UpdateGameRect(const platform::Rect& rect);
    // A rectangle of the game's pixels on the screen, in global logical pixels.
    QRect GlobalRect(const platform::Rect& rect) const;

    ui::TForm1& Form() const { return form_; }
    // The view's accessible list, once a screen reader has asked for it; else null.
    TableAccessible* Accessible() const { return accessible_; }
    void SetAccessible(TableAccessible* accessible) { accessible_ = accessible; }

    // The keyboard cursor's ring, in the game's pixels; it shows from the first arrow key
    // until the next mouse press, and never enters the screen image.
    void SetCursorRect(const platform::Rect& rect);
    bool CursorShown() const { return cursorShown_; }
    QRect CursorRect() const { return cursorRect_; }

    std::function<void(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;
    // Escape while the table holds the keys.
    std::function<void()> onEscape;
    std::function<void(ui::CursorKey key)> onCursorKey;
    // Space or Return on the table.
    std::function<void()> onPress;
    std::function<void(ui::Command command)> onTableCommand;
    // The stock's accessible action.
    std::function<void()> onPressStock;
    std::function<void()> onFocusIn;
    // Called when a paint finds the screen's density no longer matches the picture's scale.
    std::function<void()> onScaleMismatch;
    // Called when the table takes another size in the view.
    std::function<void()> onFitChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The game's pixels in `area` (of the game's pixels), under the painter's transform.
    void PaintGameArea(QPainter& painter, const QRect& area);
    // The part `shown` of the view (in its pixels) while the table is zoomed or moved.
    void PaintZoomedArea(QPainter& painter, const QRect& shown);
    // Copies the parts of `region` (of the game's pixels) straight into the picture the painter
    // writes into, when it is one of 32-bit pixels at the screen image's own density and place;
    // false, having written nothing, when it is not.
    bool CopyStraightIntoTarget(QPainter& painter, const QRegion& region);
    // The screen's picture within `game` (of the game's pixels, within the table) written as
    // device pixels from `at` for its top left on, rows `stride` pixels apart.
    void LayOutScreen(const QRect& game, platform::DevicePixel* at, qsizetype stride) const;
    // Parts are painted in bands of at most this many of the view's rows.
    int BandRows() const;
    static void ForEachBand(const QRect& area, int rows,
                            const std::function<void(const QRect&)>& paint);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCursorRing(bool shown);

    ui::TForm1& form_;
    TableAccessible* accessible_ = nullptr;
    const platform::Surface* surface_ = nullptr;
    QRect cursorRect_; // in the game's pixels
    bool cursorShown_ = false;
    TableFit fit_;
    double preferredZoom_ = 1.0;
};

} // namespace shell
