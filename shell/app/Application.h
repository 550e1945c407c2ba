// What the application sets before any window is made: title, version, fonts, translation;
// and the window icon, which the first frame does without.
#pragma once

class QApplication;
class QString;

namespace shell {

// All of it at once.
void SetUpApplication(QApplication& application);
// What the first frame needs: the language, the names, the fonts.
void SetUpBeforeWindow(QApplication& application);
// Picks the player's language from the desktop's and installs its catalogues, the program's
// and Qt's; returns the language ("ja", "en"...).
QString SetUpLanguage(QApplication& application);
// The window icon: a picture to decode, which the first frame does not show.
void SetUpAfterFirstFrame();

} // namespace shell
