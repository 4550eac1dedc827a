// Build-time helper: writes the program icon as PNG files, one per size, for the
// desktop's icon theme, and the window icon's sizes as bare pixels (RGBA, as the PNG
// holds them, row by row), which the program shows without decoding anything.
// Usage: render_icon OUTPUT_DIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "resources/icons/program_icon_drawing.h"

namespace {

bool write_pixels(const QImage& icon, const QString& file) {
    const QImage pixels = icon.convertToFormat(QImage::Format_RGBA8888);
    QFile out(file);
    const auto size = static_cast<qint64>(pixels.sizeInBytes());
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(pixels.constBits()), size) == size;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icon OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : pannorix::program_icon_sizes) {
        const QString file = out.filePath(QString("pannorix-%1.png").arg(size));
        if (!pannorix::draw_program_icon(size).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    for (const int size : pannorix::window_icon_sizes) {
        const QString file = out.filePath(QString("pannorix-%1.rgba").arg(size));
        if (!write_pixels(pannorix::draw_program_icon(size), file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
