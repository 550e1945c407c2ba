// The table's list for screen readers, and the events that keep them up to date.
#include "shell/a11y/TableAccessible.h"

#include "a11y/SpokenText.h"
#include "shell/a11y/PlaceAccessible.h"
#include "shell/i18n/Translated.h"
#include "shell/window/TableView.h"
#include "ui/TForm1.h"

#include <utility>

namespace shell {

TableAccessible::TableAccessible(TableView* view)
    : QAccessibleWidget(view, QAccessible::List), view_(view) {
    view->SetAccessible(this);
    RebuildIfChanged();
}

TableAccessible::~TableAccessible() {
    if (view_)
        view_->SetAccessible(nullptr);
    for (PlaceAccessible*& item : items_)
        Forget(item);
}

void TableAccessible::Forget(PlaceAccessible*& item) {
    if (item)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    item = nullptr;
}

ui::TForm1& TableAccessible::Form() const {
    return View()->Form();
}

TableView* TableAccessible::View() const {
    return view_;
}

QString TableAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return Translated(a11y::kTableName);
    case QAccessible::Description:
        return QString::fromStdString(a11y::TableDescription(Form().state));
    default:
        return QAccessibleWidget::text(kind);
    }
}

std::vector<int> TableAccessible::Contents() const {
    const game::GameState& state = Form().state;
    constexpr int kStock = -1;
    // A card's place is told in rows of the game's width.
    const int width = 1000 * state.ColumnCount();
    std::vector<int> contents;
    for (int cell = 0; cell < state.TableCount(); ++cell)
        contents.push_back(state.CardAt(cell) + width);
    contents.push_back(kStock);
    return contents;
}

bool TableAccessible::RebuildIfChanged() {
    std::vector<int> contents = Contents();
    if (contents == contents_)
        return false;
    for (std::size_t index = 0; index < items_.size(); ++index)
        if (index >= contents.size() || contents[index] != contents_[index])
            Forget(items_[index]);
    items_.resize(contents.size(), nullptr);
    for (std::size_t index = 0; index < items_.size(); ++index)
        if (!items_[index])
            Renew(static_cast<int>(index));
    contents_ = std::move(contents);
    return true;
}

QAccessibleInterface* TableAccessible::Panel() const {
    // The choice panel lies on the table; while it shows, it is the list's last child, so
    // that its buttons can be found like the cards.
    for (QWidget* child : View()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            return QAccessible::queryAccessibleInterface(child);
    return nullptr;
}

int TableAccessible::childCount() const {
    return static_cast<int>(items_.size()) + (Panel() ? 1 : 0);
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (index == static_cast<int>(items_.size()))
        return Panel();
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t index = 0; index < items_.size(); ++index)
        if (items_[index] == child)
            return static_cast<int>(index);
    if (child && child == Panel())
        return static_cast<int>(items_.size());
    return -1;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    const int count = childCount();
    for (int index = 0; index < count; ++index)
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
    return child(IndexOf(Form().CursorPlaceNow()));
}

QAccessible::State TableAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.busy = Form().Animating();
    return state;
}

void TableAccessible::Update(const a11y::Announcement& announcement) {
    if (RebuildIfChanged()) {
        QAccessibleEvent reorder(View(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    if (!announcement.words.empty())
        pending_ = announcement;

    const bool hasFocus = View()->hasFocus();
    const int index = IndexOf(Form().CursorAt());
    if (hasFocus && !pending_.words.empty()) {
        // Qt 6.4 tells a screen reader of a new name or description without its text, so a
        // move is spoken the one way that works: the focus moves to a new item at the same
        // place, whose name begins with what the move did.
        Renew(index);
        const a11y::Announcement words = std::exchange(pending_, {});
        items_.at(static_cast<std::size_t>(index))
            ->SetAnnouncement(QString::fromStdString(words.words), words.namesPlace);
    }

    PlaceAccessible* item = items_.at(static_cast<std::size_t>(index));
    if (hasFocus && item->Serial() != focusedSerial_) {
        // What a move did belongs to the item it was spoken on.
        for (PlaceAccessible* other : items_)
            if (other != item)
                other->SetAnnouncement({});
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    focusedSerial_ = hasFocus ? item->Serial() : 0;
}

void TableAccessible::Renew(int index) {
    PlaceAccessible*& item = items_.at(static_cast<std::size_t>(index));
    Forget(item);
    item = new PlaceAccessible(this, index, nextSerial_++);
    QAccessible::registerAccessibleInterface(item);
}

QAccessibleInterface* TableAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<TableView*>(object))
        return new TableAccessible(view);
    return nullptr;
}

} // namespace shell
