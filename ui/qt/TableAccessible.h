// The table as a screen reader sees it: one list named 「場」 whose items are the cards on the
// table in deal order, then the stock. Everything is read from the form when asked.
#pragma once

#include "ui/KeyboardCursor.h"

#include <QAccessibleWidget>
#include <vector>

namespace ui {
class TForm1;
}

namespace shell {

class TableView;
class PlaceAccessible;

class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableView* view);
    ~TableAccessible() override;

    QAccessible::Role role() const override { return QAccessible::List; }
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // After each event: new items when the cards on the table changed, the focus on the
    // cursor's item, and what the move did, spoken as that item's new description.
    void Update();

    ui::TForm1& Form() const;
    TableView* View() const;
    // The item's index for a place of the cursor: the card's cell, or the stock after the cards.
    int IndexOf(ui::CursorPlace place) const;

private:
    // The cards on the table, the stock's count and the game, as they were when the items
    // were made; the items are made anew whenever this changes.
    std::vector<int> Contents() const;
    void RebuildIfChanged() const;

    mutable std::vector<int> contents_;
    mutable std::vector<PlaceAccessible*> items_;
    int focusedIndex_ = -1;
    bool hadFocus_ = false;
    PlaceAccessible* announcedItem_ = nullptr;
};

// Gives the table view its list; installed once with QAccessible::installFactory.
QAccessibleInterface* TableAccessibleFactory(const QString& className, QObject* object);

} // namespace shell
