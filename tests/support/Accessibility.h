// Reaching the program's widgets from outside through the desktop's accessibility bus
// (AT-SPI over D-Bus), as a screen reader does: names, descriptions, roles and states to read,
// and actions to press, e.g. on a compositor without input devices.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace accessibility {

// One accessible object: the bus name of its program and its path there.
struct Accessible {
    QString service;
    QString path;

    bool operator==(const Accessible&) const = default;
};

// Bits of the state set an object reports.
enum class State {
    Busy = 3,
    Focusable = 11,
    Focused = 12,
    Selectable = 22,
    Selected = 23,
    Showing = 25,
};

class AccessibilityBus {
public:
    // Connects to the accessibility bus that the session bus hands out; false when there is none.
    bool Connect();

    // The root of the program whose application name is `name`.
    std::optional<Accessible> Application(const QString& name) const;
    // The first object below `root`, depth first, whose name starts with `name`.
    std::optional<Accessible> Find(const Accessible& root, const QString& name) const;
    // The first object below `root`, depth first, that `wanted` accepts.
    std::optional<Accessible> Find(const Accessible& root,
                                   const std::function<bool(const Accessible&)>& wanted) const;
    // Starts the object's first action (press) without waiting for it to finish: a press that
    // opens a modal question would otherwise keep the answer back until the question closes.
    void Press(const Accessible& object) const;

    // Empty when the object has gone.
    QString Name(const Accessible& object) const;
    QString Description(const Accessible& object) const;
    // The role as the bus spells it: "list", "list item", "dialog", "alert message"…
    QString RoleName(const Accessible& object) const;
    // The state set as one word of bits (see State); 0 when the object has gone.
    quint64 States(const Accessible& object) const;
    static bool Has(quint64 states, State state) {
        return (states >> static_cast<int>(state)) & 1U;
    }
    QList<Accessible> Children(const Accessible& object) const;
    // A dialog or alert of the program at `application`, open now.
    std::optional<Accessible> OpenBox(const Accessible& application) const;
    // Every name inside `root`, depth first, the empty ones left out.
    QStringList NamesWithin(const Accessible& root) const;

private:
    QString StringProperty(const Accessible& object, const char* property) const;

    QDBusConnection bus_{QString()};
};

} // namespace accessibility
