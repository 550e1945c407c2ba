// The player's settings, kept across runs with QSettings in $XDG_CONFIG_HOME/tamore/: each is
// read with its default when it is missing or not of its kind, so a broken or hand-edited file
// gives the defaults, never a failure.
#pragma once

#include <QSettings>

namespace shell {

class Settings {
public:
    // The file under the desktop's configuration folder.
    Settings();

    bool StatusBar() const;
    void SetStatusBar(bool shown);
    // New games dealt only among those that can be won.
    bool WinnableOnly() const;
    void SetWinnableOnly(bool on);

private:
    bool Flag(const char* key, bool fallback) const;
    void SetFlag(const char* key, bool value);

    mutable QSettings settings_;
};

} // namespace shell
