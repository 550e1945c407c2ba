// The panel's widgets at their fixed places.
#include "shell/window/ChoicePanel.h"

#include "shell/i18n/Translated.h"
#include "ui/FormLayout.h"

namespace shell {

namespace {

QRect ToQRect(const platform::Rect& r) {
    return {r.left, r.top, r.Width(), r.Height()};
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
    Label1->setGeometry(ToQRect(ui::kLabel1));
    Button1->setGeometry(ToQRect(ui::kButton1));
    Button2->setGeometry(ToQRect(ui::kButton2));
    setTabOrder(Button1, Button2);
    hide();
}

} // namespace shell
