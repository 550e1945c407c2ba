// Scripted answers and a record of the messages shown.
#include "tests/support/ScriptedDialogs.h"

namespace test_support {

// Each question is recorded first, then the hook runs, and only then is a reply taken from the
// front of the script, so the hook can already read the record and may still queue the answer to
// this very question.
platform::MessageAnswer ScriptedDialogs::MessageBox(const std::string& text,
                                                    const std::string& caption,
                                                    platform::MessageButtons,
                                                    platform::MessageIcon icon) {
    asked.push_back({text, caption, icon});
    if (whileOpen)
        whileOpen();
    if (answers.empty())
        return platform::MessageAnswer::No;
    const platform::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::ShowMessage(const std::string& text) {
    // A plain message takes nothing from `answers`, so a script lists replies to questions alone.
    asked.push_back({text, {}, platform::MessageIcon::Question});
    if (whileOpen)
        whileOpen();
}

std::vector<std::string> ScriptedDialogs::Texts() const {
    std::vector<std::string> texts;
    for (const Asked& a : asked)
        texts.push_back(a.text);
    return texts;
}

} // namespace test_support
