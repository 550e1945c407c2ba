// Settings as an INI file of the program's own, read as untrusted input.
#include "shell/app/Settings.h"

#include <QStandardPaths>

namespace shell {

namespace {

constexpr const char* kStatusBar = "view/statusBar";
constexpr const char* kWinnableOnly = "game/winnableOnly";

QString SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tamore/tamore.conf");
}

} // namespace

Settings::Settings() : settings_(SettingsFile(), QSettings::IniFormat) {}

bool Settings::Flag(const char* key, bool fallback) const {
    // Only the words QSettings itself writes count; anything else is the default.
    const QVariant value = settings_.value(QLatin1String(key));
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

void Settings::SetFlag(const char* key, bool value) {
    settings_.setValue(QLatin1String(key), value);
    settings_.sync();
}

bool Settings::StatusBar() const {
    return Flag(kStatusBar, false);
}

void Settings::SetStatusBar(bool shown) {
    SetFlag(kStatusBar, shown);
}

bool Settings::WinnableOnly() const {
    return Flag(kWinnableOnly, false);
}

void Settings::SetWinnableOnly(bool on) {
    SetFlag(kWinnableOnly, on);
}
} // namespace shell
