// Reaching the program's widgets from outside through the desktop's accessibility bus
// (AT-SPI over D-Bus): on a compositor without input devices this is how a test presses a
// menu item or a button, as a screen reader would.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace wayland_test {

// One accessible object: the bus name of its program and its path there.
struct Accessible {
    QString service;
    QString path;
};

class AccessibilityBus {
public:
    // Connects to the accessibility bus that the session bus hands out; false when there is none.
    bool Connect();

    // The root of the program whose application name is `name`.
    std::optional<Accessible> Application(const QString& name) const;
    // The first object below `root`, depth first, whose name starts with `name`.
    std::optional<Accessible> Find(const Accessible& root, const QString& name) const;
    // Starts the object's first action (press) without waiting for it to finish: a press that
    // opens a modal question would otherwise keep the answer back until the question closes.
    void Press(const Accessible& object) const;

private:
    QString Name(const Accessible& object) const;
    QList<Accessible> Children(const Accessible& object) const;

    QDBusConnection bus_{QString()};
};

} // namespace wayland_test
