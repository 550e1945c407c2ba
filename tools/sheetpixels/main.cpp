// Build-time step: turns a committed card-sheet picture into the raw pixels the program keeps
// in its read-only data: opaque 0xFFRRGGBB in native byte order, the surfaces' own form, laid
// out in upright strips one card wide, each strip's rows one after another, so that drawing
// one card reads one stretch of memory.
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        QTextStream(stderr) << "usage: sheetpixels SHEET.png OUTPUT WIDTH HEIGHT STRIP-WIDTH\n";
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QSize size(std::atoi(argv[3]), std::atoi(argv[4]));
    const int strip = std::atoi(argv[5]);
    if (strip <= 0 || size.width() % strip != 0) {
        QTextStream(stderr) << "sheetpixels: strips of " << strip << " do not divide "
                            << size.width() << '\n';
        return 2;
    }
    QImage sheet(input);
    if (sheet.isNull()) {
        QTextStream(stderr) << "sheetpixels: cannot read " << input << '\n';
        return 1;
    }
    // The program wraps these bytes as a picture of exactly this size; any other would be
    // read out of bounds.
    if (sheet.size() != size) {
        QTextStream(stderr) << "sheetpixels: " << input << " is " << sheet.width() << " x "
                            << sheet.height() << ", not " << size.width() << " x " << size.height()
                            << '\n';
        return 1;
    }
    // RGB32 sets the top byte of every pixel: the surfaces' opaque form.
    sheet.convertTo(QImage::Format_RGB32);
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "sheetpixels: cannot write " << output << '\n';
        return 1;
    }
    const qsizetype stripBytes = qsizetype(strip) * 4;
    for (int left = 0; left < sheet.width(); left += strip)
        for (int y = 0; y < sheet.height(); ++y)
            if (file.write(reinterpret_cast<const char*>(sheet.constScanLine(y)) + left * 4,
                           stripBytes) != stripBytes) {
                QTextStream(stderr) << "sheetpixels: cannot write " << output << '\n';
                return 1;
            }
    return file.commit() ? 0 : 1;
}
