// Modal messages: the question with Yes and No, and the plain message with OK.
#pragma once

#include <string>

namespace platform {

enum class MessageButtons { YesNo };
enum class MessageIcon { Question, Exclamation };
enum class MessageAnswer { Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
};

} // namespace platform
