// Turning the commands' table into menus.
#include "shell/window/Menus.h"

#include "shell/i18n/Translated.h"
#include "shell/window/MenuBarKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace shell {

namespace {

// One pass over the commands' table builds the bar in row order and records each action under its
// command. Action and ActionNamed read that record later, so both give null for a row with no
// place in the menus. The recorded pointers own nothing: the actions belong to the bar and its
// menus.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Menus::Menus(QMainWindow& window, std::function<void(ui::Command)> run) {
    auto* bar = new KeyboardMenuBar(&window);
    window.setMenuBar(bar);
    std::map<ui::Command, QMenu*> menus;
    for (const ui::CommandRow& row : ui::kCommands) {
        QAction* action = nullptr;
        switch (row.place) {
        case ui::Place::Menu: {
            QMenu* menu = bar->addMenu(Translated(row.caption));
            menus[row.command] = menu;
            action = menu->menuAction();
            break;
        }
        case ui::Place::MenuItem: {
            // A menu's row has to come before its items' rows: at() throws for a menu not yet
            // made.
            QMenu* menu = menus.at(*row.menu);
            if (row.separatorBefore)
                menu->addSeparator();
            action = menu->addAction(Translated(row.caption));
            break;
        }
        case ui::Place::Bar:
            action = bar->addAction(Translated(row.caption));
            break;
        // No action is made here, so the steps after the switch, which dereference it, must be
        // skipped.
        case ui::Place::TableOnly:
            continue;
        }
        // A menu's title only opens the menu, so it takes no key and runs no command.
        if (row.place != ui::Place::Menu) {
            action->setCheckable(row.checkable);
            // The menu shows the first key beside the item.
            QList<QKeySequence> keys;
            for (const std::string_view key : {row.shortcut, row.altShortcut})
                if (!key.empty())
                    keys << QKeySequence(Text(key), QKeySequence::PortableText);
            action->setShortcuts(keys);
            // The lambda copies run, since the parameter is gone once the constructor returns.
            QObject::connect(action, &QAction::triggered, &window,
                             [run, command = row.command] { run(command); });
        }
        action->setObjectName(Text(row.name));
        actions_[row.command] = action;
    }
}

QAction* Menus::Action(ui::Command command) const {
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

QAction* Menus::ActionNamed(std::string_view name) const {
    for (const ui::CommandRow& row : ui::kCommands)
        if (row.name == name)
            return Action(row.command);
    return nullptr;
}

} // namespace shell
