// A style that only turns on the menu bar's Alt navigation, and F10 on the same bar.
#include "shell/window/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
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
    // A command on the bar itself stays highlighted once chosen; the keys go back all the same.
    const bool chosen = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Space) &&
                        activeAction() && !activeAction()->menu();
    // Once the bar has done with the key, so that nothing it tells of its own item comes
    // after the focus has gone back.
    if (!activeAction() || chosen)
        QMetaObject::invokeMethod(
            this, [this] { GiveBackFocus(); }, Qt::QueuedConnection);
}

void KeyboardMenuBar::GiveBackFocus() {
    if (returnFocus_ && hasFocus()) {
        // A chosen command on the bar loses its highlight as Escape takes it off: the bar's own
        // setActiveAction(nullptr) would leave it waiting to pop a menu up, so that the next
        // pointer over the bar opened one and the click on it closed it again.
        if (activeAction()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QMenuBar::keyPressEvent(&escape);
        }
        returnFocus_->setFocus(Qt::MenuBarFocusReason);
    }
    returnFocus_ = nullptr;
}

} // namespace shell
