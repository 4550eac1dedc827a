// Shows the colour picker with the magnifier at its smallest factor and prints where the
// magnifier tool is on the screen, for bench/magnifier_drag_cpu.sh to drag it with the
// real pointer. With --grab the screen is read through the platform's grab alone.

#include <QApplication>
#include <QSlider>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/platform/qt_platform.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/desktop_screen.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    pannorix::QtPlatform platform;
    pannorix::DesktopScreen grabbing_screen;
    const bool grab_only = argc > 1 && std::strcmp(argv[1], "--grab") == 0;
    auto window = grab_only
                      ? std::make_unique<pannorix::ColourPickerWindow>(platform, grabbing_screen)
                      : std::make_unique<pannorix::ColourPickerWindow>(platform);
    window->findChild<QSlider*>(QString::fromUtf8("取色_倍数"))->setValue(1);
    window->show();
    QTimer::singleShot(500, [&window] {
        const auto* tool = window->findChild<QWidget*>(QString::fromUtf8("取色_放大镜"));
        const QPoint centre = tool->mapToGlobal(tool->rect().center());
        std::printf("%d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    return application.exec();
}
