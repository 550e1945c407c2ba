// What the application sets before any window is made: title, version, fonts, translation.
#pragma once

class QApplication;

namespace shell {

void SetUpApplication(QApplication& application);

} // namespace shell
