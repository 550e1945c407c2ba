// Settings as an INI file of the program's own, read as untrusted input.
#include "shell/app/Settings.h"

#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace shell {

namespace {

constexpr const char* kStatusBar = "view/statusBar";
constexpr const char* kZoom = "window/zoom";
constexpr const char* kFullScreen = "window/fullScreen";
constexpr const char* kMaximized = "window/maximized";
constexpr int kMinZoomPercent = 50;
constexpr int kMaxZoomPercent = 400;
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

namespace shell {

double Settings::Zoom() const {
    // Whole per cent in the file's own digits only: no sign, space, exponent or fraction.
    const QString text = settings_.value(QLatin1String(kZoom)).toString();
    if (text.isEmpty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 1.0;
    const int percent = text.toInt();
    if (percent < kMinZoomPercent || percent > kMaxZoomPercent)
        return 1.0;
    return percent / 100.0;
}

void Settings::SetZoom(double zoom) {
    const int percent =
        std::clamp(static_cast<int>(std::lround(zoom * 100)), kMinZoomPercent, kMaxZoomPercent);
    settings_.setValue(QLatin1String(kZoom), percent);
    settings_.sync();
}

bool Settings::FullScreen() const {
    return Flag(kFullScreen, false);
}

void Settings::SetFullScreen(bool on) {
    SetFlag(kFullScreen, on);
}

bool Settings::Maximized() const {
    return Flag(kMaximized, false);
}

void Settings::SetMaximized(bool on) {
    SetFlag(kMaximized, on);
}

} // namespace shell
