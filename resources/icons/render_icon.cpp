// Build-time helper: writes the program icon as PNG files, one per size, for the
// desktop's icon theme. Usage: render_icon OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "resources/icons/program_icon_drawing.h"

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
    return 0;
}
