// The table's list for screen readers, and the events that keep them up to date.
#include "ui/qt/TableAccessible.h"

#include "ui/SpokenText.h"
#include "ui/TForm1.h"
#include "ui/qt/PlaceAccessible.h"
#include "ui/qt/TableView.h"

namespace shell {

// Answers a screen reader's questions about the table from the form's present state, and reports
// changes to it as accessibility events. Queries for children first compare a snapshot of the
// state with the current one and drop the cached items when they differ; each item is then made
// when first asked for. Update follows the same path, then turns the form's cursor and pending
// announcement into events.
TableAccessible::TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::List) {}

TableAccessible::~TableAccessible() {
    // Slots stay null for items nobody asked for. The others are registered with QAccessible,
    // which owns them, so they go through its delete call by id.
    for (PlaceAccessible* item : items_)
        if (item)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
}

ui::TForm1& TableAccessible::Form() const {
    return View()->Form();
}

TableView* TableAccessible::View() const {
    return static_cast<TableView*>(widget());
}

QString TableAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return QString::fromUtf8(ui::spoken::kTableName);
    case QAccessible::Description:
        return QString::fromStdString(ui::spoken::TableDescription(Form().state));
    default:
        return QAccessibleWidget::text(kind);
    }
}

std::vector<int> TableAccessible::Contents() const {
    const game::GameState& state = Form().state;
    std::vector<int> contents;
    for (int cell = 0; cell < state.TableCount(); ++cell)
        contents.push_back(state.CardAt(cell));
    contents.push_back(state.StockCount());
    contents.push_back(state.game);
    return contents;
}

void TableAccessible::RebuildIfChanged() const {
    std::vector<int> contents = Contents();
    // Once built, items_ holds at least the stock's slot, so an empty vector means no build has
    // happened yet.
    if (contents == contents_ && !items_.empty())
        return;
    for (PlaceAccessible* item : items_)
        if (item)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    contents_ = std::move(contents);
    // With 8 cells this makes 9 slots: 0 to 7 for the cells and 8 for the stock, the index IndexOf
    // gives it.
    items_.assign(static_cast<std::size_t>(Form().state.TableCount()) + 1, nullptr);
}

int TableAccessible::childCount() const {
    RebuildIfChanged();
    return static_cast<int>(items_.size());
}

QAccessibleInterface* TableAccessible::child(int index) const {
    RebuildIfChanged();
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return nullptr;
    // A reference to the slot, so the new item lands in the cache and later calls return the same
    // pointer, which indexOfChild compares.
    PlaceAccessible*& item = items_[static_cast<std::size_t>(index)];
    if (!item) {
        item = new PlaceAccessible(const_cast<TableAccessible*>(this), index);
        QAccessible::registerAccessibleInterface(item);
    }
    return item;
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    RebuildIfChanged();
    for (std::size_t index = 0; index < items_.size(); ++index)
        if (items_[index] == child)
            return static_cast<int>(index);
    return -1;
}

// Makes any item not yet made on the way; where rectangles overlap, the lowest index wins.
QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index)
        if (QAccessibleInterface* item = child(index); item->rect().contains(x, y))
            return item;
    return nullptr;
}

int TableAccessible::IndexOf(ui::CursorPlace place) const {
    return place.stock ? Form().state.TableCount() : place.cell;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    if (!View()->hasFocus())
        return nullptr;
    return child(IndexOf(Form().CursorAt()));
}

void TableAccessible::Update() {
    const std::vector<int> before = contents_;
    RebuildIfChanged();
    const bool rebuilt = contents_ != before;
    if (rebuilt) {
        announcedItem_ = nullptr;
        QAccessibleEvent reorder(View(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }

    const bool hasFocus = View()->hasFocus();
    const int index = IndexOf(Form().CursorAt());
    auto* item = static_cast<PlaceAccessible*>(child(index));
    // Moving from cell 3 to 4 sends a focus event; a further Update with the cursor still on 4
    // sends none, unless the view has just regained focus or the items were rebuilt.
    if (hasFocus && (rebuilt || index != focusedIndex_ || !hadFocus_)) {
        if (announcedItem_ && announcedItem_ != item)
            announcedItem_->SetAnnouncement({});
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    focusedIndex_ = index;
    hadFocus_ = hasFocus;

    std::string& announcement = Form().announcement;
    if (announcement.empty())
        return;
    if (hasFocus) {
        // The text is set before the event goes out, since a reader may fetch the description as
        // soon as it is notified.
        item->SetAnnouncement(QString::fromStdString(announcement));
        announcedItem_ = item;
        QAccessibleEvent spoken(item, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&spoken);
    }
    // Empties the form's own string, even without focus, so an old message is not spoken later.
    announcement.clear();
}

QAccessibleInterface* TableAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<TableView*>(object))
        return new TableAccessible(view);
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace shell
