// Dialogs for tests: answers come from a script, and every message asked is recorded.
#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

class ScriptedDialogs : public platform::Dialogs {
public:
    struct Asked {
        std::string text;
        std::string caption; // empty for a plain message
        platform::MessageIcon icon = platform::MessageIcon::Question;
    };

    platform::MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                                       platform::MessageButtons buttons,
                                       platform::MessageIcon icon) override;
    void ShowMessage(const std::string& text) override;

    // Answers to the coming questions, in order; an unscripted question is answered No.
    std::deque<platform::MessageAnswer> answers;
    std::vector<Asked> asked;
    // Runs while a message is open, as the window's timers would.
    std::function<void()> whileOpen;

    std::vector<std::string> Texts() const;
};

} // namespace test_support
