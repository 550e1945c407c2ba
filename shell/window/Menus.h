// The menu bar, built from the commands' table: each item runs its command when chosen and
// shows the desktop's key beside it; a second key, where the row has one, acts as well.
#pragma once

#include "ui/Commands.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <string_view>

class QAction;

namespace shell {

class Menus {
public:
    // Sets a keyboard menu bar on `window`, its items running `run`.
    Menus(QMainWindow& window, std::function<void(ui::Command)> run);

    QAction* Action(ui::Command command) const;
    // The item of a component's name ("N2"), for the tests; none for a name not in the menus.
    QAction* ActionNamed(std::string_view name) const;

private:
    std::map<ui::Command, QAction*> actions_;
};

} // namespace shell
