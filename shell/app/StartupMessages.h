// Qt's messages while the application object is made. When Qt cannot open its display it ends
// the program with an abort (and a core dump) after several lines; the game says so in one
// line instead and exits with status 1.
#pragma once

namespace shell {

class StartupMessages {
public:
    // Holds back Qt's messages from here on.
    StartupMessages();
    // Passes on what was held back, unchanged, and lets later messages through.
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;
};

} // namespace shell
