// The desktop program: the main window, its start-up sequence and the event loop.

#include <QApplication>
#include <QTimer>

#include "app/main_window/main_window.h"
#include "app/platform/interface_font.h"
#include "app/platform/qt_platform.h"
#include "app/platform/qt_translations.h"
#include "resources/icons/program_icon.h"
#include "tools/web/web_library.h"

namespace {

// A Wayland session gets a native Wayland client, which reads the screen through the
// desktop's portal; X11 stays the fallback when the Wayland plugin is missing. A platform
// the user names in QT_QPA_PLATFORM wins.
void choose_window_system() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    const QString session = qEnvironmentVariable("XDG_SESSION_TYPE");
    const bool wayland = session == QLatin1String("wayland") ||
                         (session.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
    if (wayland) qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

}  // namespace

int main(int argc, char** argv) {
    choose_window_system();
    pannorix::prepare_web_engine_environment();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pannorix");
    pannorix::install_translations(app);
    pannorix::use_chinese_interface_font();
    QApplication::setWindowIcon(pannorix::program_icon());

    pannorix::QtPlatform platform;
    pannorix::MainWindow window(platform);
    window.show();
    // The start-up sequence ends in a message box: it runs once the window is on the
    // screen.
    QTimer::singleShot(0, &window, [&window] { window.start(); });
    const int exit_code = QApplication::exec();

    // Windows opened from the main window have no owner; they end with the program.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != &window && !widget->parentWidget()) delete widget;
    }
    return exit_code;
}
