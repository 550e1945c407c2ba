// Holding back Qt's start-up messages, and turning its fatal one into "tamore: no display: …".
#include "shell/app/StartupMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace shell {

namespace {

struct Held {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<Held>& HeldMessages() {
    static std::vector<Held> held;
    return held;
}

QtMessageHandler previousHandler = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        HeldMessages().push_back({type, context.category ? context.category : "", text});
        return;
    }
    // The platform plugin's own warning says why ("could not connect to display :1");
    // Qt's fatal text after it only says that no plugin could start.
    QString why = text.section('\n', 0, 0);
    for (const Held& held : HeldMessages())
        if (held.type == QtWarningMsg && held.category.rfind("qt.qpa", 0) == 0)
            why = held.text;
    std::fprintf(stderr, "tamore: no display: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

StartupMessages::StartupMessages() {
    previousHandler = qInstallMessageHandler(Hold);
}

StartupMessages::~StartupMessages() {
    qInstallMessageHandler(previousHandler);
    for (const Held& held : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        qt_message_output(held.type, context, held.text);
    }
    HeldMessages().clear();
}

} // namespace shell
