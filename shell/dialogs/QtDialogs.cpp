// Question and plain message boxes.
#include "shell/dialogs/QtDialogs.h"

#include "shell/dialogs/TitleRoom.h"

#include <QApplication>
#include <QMessageBox>

namespace shell {

platform::MessageAnswer QtDialogs::MessageBox(const std::string& text, const std::string& caption,
                                              platform::MessageButtons,
                                              platform::MessageIcon icon) {
    // Before the box is built, since exec() holds the caller until it is answered. The function
    // must not be empty: calling an empty std::function throws.
    beforeOpen_();
    QMessageBox box(icon == platform::MessageIcon::Question ? QMessageBox::Question
                                                            : QMessageBox::Warning,
                    QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    // A title 100 pixels wide in bold asks for 100 * 6 / 5 + 140 = 260 pixels.
    MakeRoomForTitle(box);
    // Escape, or closing the box, counts as its No button, so only a press of Yes gives Yes.
    return box.exec() == QMessageBox::Yes ? platform::MessageAnswer::Yes
                                          : platform::MessageAnswer::No;
}

void QtDialogs::ShowMessage(const std::string& text) {
    beforeOpen_();
    // A plain message carries the program's name as its caption.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, parent_);
    MakeRoomForTitle(box);
    box.exec();
}

} // namespace shell
