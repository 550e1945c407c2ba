// A card or the stock, read from the form at the moment a screen reader asks.
#include "shell/a11y/PlaceAccessible.h"

#include "a11y/SpokenText.h"
#include "shell/a11y/TableAccessible.h"
#include "shell/window/TableView.h"
#include "table/Geometry.h"
#include "ui/TForm1.h"

namespace shell {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

bool PlaceAccessible::IsStock() const {
    // Cards hold the indices below TableCount() and the stock the one just after: with 18 cards
    // out, 0 to 17 are cards and 18 is the stock. The count is read afresh at each call.
    return index_ >= table_->Form().state.TableCount();
}

QWindow* PlaceAccessible::window() const {
    return table_->window();
}

QAccessibleInterface* PlaceAccessible::parent() const {
    return table_;
}

QString PlaceAccessible::text(QAccessible::Text kind) const {
    // This local hides the method of the same name, hence the qualified PlaceAccessible::state()
    // below.
    const game::GameState& state = table_->Form().state;
    // Only while it has the focus: a move is told to the one who made it, then forgotten.
    const bool announcing = !announcement_.isEmpty() && PlaceAccessible::state().focused;
    if (kind == QAccessible::Name) {
        const std::string name =
            IsStock() ? i18n::Tr(a11y::kStockName) : a11y::CardName(state.CardAt(index_));
        if (!announcing)
            return Text(name);
        return announcementNamesPlace_ ? announcement_
                                       : Text(a11y::Sentences(announcement_.toStdString(), name));
    }
    if (kind == QAccessible::Description) {
        // The announcement has already told the place as part of the name, so a description would
        // say it twice.
        if (announcing && announcementNamesPlace_)
            return {};
        return IsStock() ? Text(a11y::StockDescription(state))
                         : Text(a11y::PlaceOf(index_, state.ColumnCount()));
    }
    return {};
}

QRect PlaceAccessible::rect() const {
    ui::CursorPlace place;
    place.stock = IsStock();
    place.cell = index_;
    const platform::Rect area = table_->Form().PlaceRect(place);
    // Where the card shows on the screen, at the table's size.
    return table_->View()->GlobalRect(area);
}

QAccessible::State PlaceAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    const TableView* view = table_->View();
    // Both are needed: the cursor keeps a place even while the view lacks the keyboard focus.
    state.focused = view->hasFocus() && table_->IndexOf(table_->Form().CursorPlaceNow()) == index_;
    // The stock's index lies past the last card, so it has no cell whose mark could be looked up.
    if (!IsStock()) {
        const game::GameState& game = table_->Form().state;
        const game::Cell cell = game.CellAt(index_);
        state.selectable = true;
        state.selected = game.trm[cell.column][cell.row] == game::kMarked;
    }
    return state;
}

void* PlaceAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Cards answer null, so a screen reader finds no action on them. The cast matters: the caller
    // gets a bare void* and reads it as the action interface, whose base subobject need not start
    // where this object does.
    if (type == QAccessible::ActionInterface && IsStock())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PlaceAccessible::actionNames() const {
    return IsStock() ? QStringList{pressAction()} : QStringList{};
}

void PlaceAccessible::doAction(const QString& name) {
    // Other action names, and a press while no handler is set, do nothing; calling an empty
    // std::function would throw.
    if (name == pressAction() && IsStock() && table_->View()->onPressStock)
        table_->View()->onPressStock();
}

} // namespace shell
