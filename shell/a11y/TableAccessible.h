// The table as a screen reader sees it: one list named 「場」 whose items are the cards on the
// table in deal order, then the stock. Everything is read from the form when asked.
#pragma once

#include "a11y/SpokenText.h"
#include "ui/KeyboardCursor.h"

#include <QAccessibleWidget>
#include <string>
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
    // Busy while cards fly, close up or a hint shows: presses on the table may then be dropped.
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // After each event: new items when the cards on the table changed, the focus on the
    // cursor's item, and what the event's move did (empty: nothing), spoken as the start of
    // that item's name.
    void Update(const a11y::Announcement& announcement);

    ui::TForm1& Form() const;
    TableView* View() const;
    // The view is going: its list stops asking it anything.
    void ForgetView() { view_ = nullptr; }
    // The item's index for a place of the cursor: the card's cell, or the stock after the cards.
    int IndexOf(ui::CursorPlace place) const;

private:
    // What each item stands for: a card at its place in a game, or the stock. An item is made
    // anew when what its index stands for changes; the others stay, so a screen reader that
    // holds one is never told of it twice.
    std::vector<int> Contents() const;
    // True when any item was made anew.
    bool RebuildIfChanged();
    // A fresh item in the place of the one at `index`.
    void Renew(int index);
    void Forget(PlaceAccessible*& item);
    QAccessibleInterface* Panel() const;

    TableView* view_;
    std::vector<int> contents_;
    std::vector<PlaceAccessible*> items_;
    int nextSerial_ = 1;
    int focusedSerial_ = 0;
    // Words said while the menu bar held the keys wait for the table to have them back.
    a11y::Announcement pending_;
};

// Gives the table view its list; installed once with QAccessible::installFactory.
QAccessibleInterface* TableAccessibleFactory(const QString& className, QObject* object);

} // namespace shell
