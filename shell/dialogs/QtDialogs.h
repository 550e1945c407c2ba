// The form's messages as Qt message boxes, modal over the main window.
#pragma once

#include "platform/Dialogs.h"

#include <QWidget>
#include <functional>

namespace shell {

class QtDialogs : public platform::Dialogs {
public:
    // beforeOpen brings the screen up to date, so the box never hides a stale table.
    QtDialogs(QWidget* parent, std::function<void()> beforeOpen)
        : parent_(parent), beforeOpen_(std::move(beforeOpen)) {}

    platform::MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                                       platform::MessageButtons buttons,
                                       platform::MessageIcon icon) override;
    void ShowMessage(const std::string& text) override;

private:
    QWidget* parent_;
    std::function<void()> beforeOpen_;
};

} // namespace shell
