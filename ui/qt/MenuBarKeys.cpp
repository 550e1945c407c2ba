// A style that only turns on the menu bar's Alt navigation, and F10 on the same bar.
#include "ui/qt/MenuBarKeys.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace shell {

namespace {

class MenuBarKeysStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

KeyboardMenuBar::KeyboardMenuBar(QWidget* parent) : QMenuBar(parent) {
    auto* style = new MenuBarKeysStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);
    connect(this, &QMenuBar::triggered, this, [this] { GiveBackFocus(); });
}

void KeyboardMenuBar::Enter() {
    const QList<QAction*> items = actions();
    if (items.isEmpty())
        return;
    if (QApplication::focusWidget() != this)
        returnFocus_ = QApplication::focusWidget();
    // Holding the keys while the first menu opens, the bar lets Left and Right walk on to the
    // commands that stand on it.
    setFocus(Qt::MenuBarFocusReason);
    setActiveAction(items.first());
}

void KeyboardMenuBar::keyPressEvent(QKeyEvent* event) {
    QMenuBar::keyPressEvent(event);
    if (!activeAction())
        GiveBackFocus();
}

void KeyboardMenuBar::GiveBackFocus() {
    if (returnFocus_ && hasFocus())
        returnFocus_->setFocus(Qt::MenuBarFocusReason);
    returnFocus_ = nullptr;
}

} // namespace shell
