// Writes the application icon at each of the theme's sizes into its own folder.
#include "IconSet.h"

#include "Icon.h"

#include <QDir>
#include <QImageWriter>
#include <QTextStream>

namespace cardsheet {

bool WriteIconSet(const QDir& folder, const QString& name) {
    for (const int size : kIconSizes) {
        const QString sub = QStringLiteral("icons/%1x%1").arg(size);
        const QString path = folder.filePath(sub + '/' + name + QStringLiteral(".png"));
        QImageWriter writer(path, "png");
        if (!folder.mkpath(sub) || !writer.write(DrawIcon(size))) {
            QTextStream(stderr) << "cardsheet: cannot write " << path << ": "
                                << writer.errorString() << '\n';
            return false;
        }
    }
    return true;
}

} // namespace cardsheet
