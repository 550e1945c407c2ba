// One item of the table's list: a card on the table or the stock. It holds only its index; its
// name, place and marks are read from the form, so it never tells of a table that has gone.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

namespace shell {

class TableAccessible;

class PlaceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PlaceAccessible(TableAccessible* table, int index, int serial)
        : table_(table), index_(index), serial_(serial) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The stock's one action deals a row, as a click on its top back does.
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool IsStock() const;
    // Until the cursor leaves it, the item's name tells first what the last move did, then
    // what it is: 「ペアを取りました。場に 18 枚、山札 30 枚。9、クラブ」. Words that name the
    // card and its place themselves stand alone, in place of the name and the place.
    void SetAnnouncement(const QString& text, bool namesPlace = false) {
        announcement_ = text;
        announcementNamesPlace_ = namesPlace;
    }
    // Tells this item from one made later at the same address.
    int Serial() const { return serial_; }

private:
    TableAccessible* table_;
    int index_;
    int serial_;
    QString announcement_;
    bool announcementNamesPlace_ = false;
};

} // namespace shell
