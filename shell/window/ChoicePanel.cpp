// The panel's widgets at their fixed places.
#include "shell/window/ChoicePanel.h"

#include "shell/i18n/Translated.h"
#include "ui/FormLayout.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// Rounds the edges and takes the size from them, so rectangles that share an edge still share it
// at any zoom. At 1.5, left 3 and right 8 become 5 and 12, a width of 7, where rounding the width
// 5 by itself would give 8.
QRect ToQRect(const platform::Rect& r, double zoom = 1.0) {
    const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
    return {scaled(r.left), scaled(r.top), scaled(r.right) - scaled(r.left),
            scaled(r.bottom) - scaled(r.top)};
}

QFont Scaled(QFont font, double zoom) {
    if (zoom == 1.0)
        return font;
    // Qt reports a pixel size of -1 for a font set in points, so each kind is scaled in its own
    // unit. A pixel size must stay above zero, hence the floor of 1.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

} // namespace

ChoicePanel::ChoicePanel(QWidget* parent)
    : QFrame(parent), Label1(new QLabel(Translated(ui::kLabel1Caption), this)),
      Button1(new QPushButton(Translated(ui::kButton1Caption), this)),
      Button2(new QPushButton(Translated(ui::kButton2Caption), this)) {
    setObjectName("Panel1");
    Label1->setObjectName("Label1");
    Button1->setObjectName("Button1");
    Button2->setObjectName("Button2");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // A press on the panel is the panel's, never the table's beneath it.
    setAttribute(Qt::WA_NoMousePropagation);
    setFixedSize(ui::kPanel1.Width(), ui::kPanel1.Height());

    QFont labelFont = font();
    labelFont.setPixelSize(ui::kLabelFontPixelHeight);
    Label1->setFont(labelFont);
    // The fonts at zoom 1, which SetZoom scales from each time, so that rounding never adds up
    // over repeated zooms.
    labelFont_ = Label1->font();
    buttonFont_ = Button1->font();
    Label1->setGeometry(ToQRect(ui::kLabel1));
    Button1->setGeometry(ToQRect(ui::kButton1));
    Button2->setGeometry(ToQRect(ui::kButton2));
    setTabOrder(Button1, Button2);
    hide();
}

void ChoicePanel::SetZoom(double zoom) {
    // The constructor lays everything out for the initial zoom_ of 1.0, so a first call with 1 has
    // nothing to do.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    setFixedSize(ToQRect(ui::kPanel1, zoom).size());
    Label1->setFont(Scaled(labelFont_, zoom));
    Button1->setFont(Scaled(buttonFont_, zoom));
    Button2->setFont(Scaled(buttonFont_, zoom));
    Label1->setGeometry(ToQRect(ui::kLabel1, zoom));
    Button1->setGeometry(ToQRect(ui::kButton1, zoom));
    Button2->setGeometry(ToQRect(ui::kButton2, zoom));
}

// Scales by the zoom_ last set, so SetZoom has to come first; tableOrigin is added unscaled, being
// in the view's pixels already.
void ChoicePanel::Place(int left, int top, QPoint tableOrigin) {
    move(tableOrigin + QPoint(static_cast<int>(std::lround(left * zoom_)),
                              static_cast<int>(std::lround(top * zoom_))));
}

} // namespace shell

namespace shell {

void ChoicePanel::keyPressEvent(QKeyEvent* event) {
    // A button outside a dialog leaves Return to its parent, the panel, which would otherwise
    // hand it on to the table beneath.
    const bool choose = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    for (QPushButton* button : {Button1, Button2})
        if (choose && button->hasFocus()) {
            // Emits clicked as a mouse press would, and returning with the event still accepted
            // keeps it from the table.
            button->click();
            return;
        }
    QFrame::keyPressEvent(event);
}

} // namespace shell
