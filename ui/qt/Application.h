// What the application sets before any window is made: title, version, fonts, translation;
// and the window icon, which the first frame does without.
#pragma once

class QApplication;

namespace shell {

// All of it at once.
void SetUpApplication(QApplication& application);
// What the first frame needs: the names, the fonts, Qt's Japanese texts.
void SetUpBeforeWindow(QApplication& application);
// The window icon: a picture to decode, which the first frame does not show.
void SetUpAfterFirstFrame();

} // namespace shell
