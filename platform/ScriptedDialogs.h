// Dialogs for tests: answers come from a script, and every message asked is recorded.
#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        std::string text;
        std::string caption; // empty for a plain message
        MessageIcon icon = MessageIcon::Question;
    };

    MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                             MessageButtons buttons, MessageIcon icon) override;
    void ShowMessage(const std::string& text) override;

    // Answers to the coming questions, in order; an unscripted question is answered No.
    std::deque<MessageAnswer> answers;
    std::vector<Asked> asked;
    // Runs while a message is open, as the window's timers would.
    std::function<void()> whileOpen;

    std::vector<std::string> Texts() const;
};

} // namespace platform
