// The few AT-SPI calls the tests need: names, descriptions, roles, states, children and an
// object's first action.
#include "Accessibility.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <algorithm>

namespace accessibility {

namespace {

// AT-SPI puts each program's root object at this same path, so the bus name alone tells programs
// apart.
constexpr auto kRootPath = "/org/a11y/atspi/accessible/root";
constexpr auto kAccessible = "org.a11y.atspi.Accessible";
// Limits each blocking call, so a program that hangs costs a test two seconds per question and not
// the much longer D-Bus default.
constexpr int kCallTimeoutMs = 2000;

} // namespace

// Accessibility traffic has a bus of its own, and the session bus only tells its address. The
// other methods talk over bus_, so this must have succeeded before they are used.
bool AccessibilityBus::Connect() {
    QDBusInterface launcher("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                            QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call("GetAddress");
    if (!address.isValid())
        return false;
    bus_ = QDBusConnection::connectToBus(address.value(), "tamore-accessibility");
    return bus_.isConnected();
}

// An error, a timeout and an empty property all come back as an empty string, so a caller cannot
// tell an object that has gone from one without a name.
QString AccessibilityBus::StringProperty(const Accessible& object, const char* property) const {
    QDBusMessage get = QDBusMessage::createMethodCall(object.service, object.path,
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QString(kAccessible) << QString(property);
    const QDBusMessage reply = bus_.call(get, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps its result in a D-Bus variant, which has to be opened before the string
    // can be read.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QString AccessibilityBus::Name(const Accessible& object) const {
    return StringProperty(object, "Name");
}

QString AccessibilityBus::Description(const Accessible& object) const {
    return StringProperty(object, "Description");
}

// The role is fetched by a method and not as a property, so the reply holds a plain string with no
// variant around it.
QString AccessibilityBus::RoleName(const Accessible& object) const {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(object.service, object.path, kAccessible, "GetRoleName");
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().toString();
}

quint64 AccessibilityBus::States(const Accessible& object) const {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(object.service, object.path, kAccessible, "GetState");
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    const QList<uint> words = qdbus_cast<QList<uint>>(reply.arguments().first());
    quint64 states = 0;
    // The set arrives as 32-bit words, lowest first: {0x1000, 0x2} gives bits 12 (Focused) and 33.
    // Each word is widened before the shift, since shifting 32 bits by 32 is undefined, and words
    // past the second would not fit the result.
    for (int word = 0; word < std::min<int>(words.size(), 2); ++word)
        states |= quint64(words[word]) << (32 * word);
    return states;
}

QList<Accessible> AccessibilityBus::Children(const Accessible& object) const {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(object.service, object.path, kAccessible, "GetChildren");
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    QList<Accessible> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    // const matters: on a non-const QDBusArgument, beginStructure and its like pick the overloads
    // that write instead of read.
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        // Each entry is a structure of bus name and object path, and must be read in that order
        // and with those types.
        list >> service >> path;
        list.endStructure();
        children.append({service, path.path()});
    }
    list.endArray();
    return children;
}

// The name must match exactly, unlike in Find. Only unique names, which start with a colon, are
// asked: a program may own well-known names too and would be asked twice.
std::optional<Accessible> AccessibilityBus::Application(const QString& name) const {
    const QDBusReply<QStringList> names = bus_.interface()->registeredServiceNames();
    for (const QString& service : names.value())
        if (service.startsWith(':') && Name({service, kRootPath}) == name)
            return Accessible{service, kRootPath};
    return std::nullopt;
}

// An empty name matches the very first object, since every string starts with it.
std::optional<Accessible> AccessibilityBus::Find(const Accessible& root,
                                                 const QString& name) const {
    return Find(root, [&](const Accessible& object) { return Name(object).startsWith(name); });
}

std::optional<Accessible>
AccessibilityBus::Find(const Accessible& root,
                       const std::function<bool(const Accessible&)>& wanted) const {
    // The list works as a stack, and root itself is tested first.
    QList<Accessible> waiting{root};
    // The limit ends the walk in a tree that is huge or loops back on itself. An object beyond the
    // first 2000 is reported as not found.
    for (int visited = 0; !waiting.isEmpty() && visited < 2000; ++visited) {
        const Accessible object = waiting.takeFirst();
        if (wanted(object))
            return object;
        // Children go in front of the waiting siblings, which makes the walk depth first: with A
        // and B waiting, A's children A1 and A2 give A1, A2, B.
        waiting = Children(object) + waiting;
    }
    return std::nullopt;
}

// Looks only at the program's direct children, where its top-level windows are, and returns the
// first that fits. The prefix test takes in both "alert" and "alert message".
std::optional<Accessible> AccessibilityBus::OpenBox(const Accessible& application) const {
    for (const Accessible& window : Children(application)) {
        const QString role = RoleName(window);
        if (role == QStringLiteral("dialog") || role.startsWith(QStringLiteral("alert")))
            return window;
    }
    return std::nullopt;
}

QStringList AccessibilityBus::NamesWithin(const Accessible& root) const {
    QStringList names;
    // The predicate collects names and refuses every object, so Find walks on to the end and its
    // result is of no use. Find's limit of 2000 objects holds here too.
    Find(root, [&](const Accessible& object) {
        if (const QString name = Name(object); !name.isEmpty())
            names << name;
        return false;
    });
    return names;
}

// The reply is dropped, so a press that failed goes unreported; a caller has to look for its
// effect.
void AccessibilityBus::Press(const Accessible& object) const {
    QDBusMessage press = QDBusMessage::createMethodCall(object.service, object.path,
                                                        "org.a11y.atspi.Action", "DoAction");
    // The index of the action, counted from 0; it must go out as a 32-bit integer, which a plain
    // int does.
    press << 0;
    bus_.asyncCall(press);
}

} // namespace accessibility
