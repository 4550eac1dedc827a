// The desktop program: the main window, its start-up sequence and the event loop.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "app/main_window/main_window.h"
#include "app/platform/font_config_warm_up.h"
#include "app/platform/interface_font.h"
#include "app/platform/qt_platform.h"
#include "app/platform/qt_translations.h"
#include "app/update/update_check.h"
#include "resources/icons/program_icon.h"
#include "tools/web/web_library.h"

namespace {

constexpr const char* help_text =
    "Usage: pannorix [OPTION]...\n"
    "Opens the Pannorix window: code generators for the pages of Taobao and Tmall\n"
    "shops, a screen colour picker, an HTML preview and links for page designers.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -display, -style, ...) are accepted as well.\n"
    "pannorix-gen writes the code of the same generators on the command line.\n";

// --help and --version answer on the terminal, without a window and without a display.
std::optional<int> answer_on_terminal(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string text;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            text = help_text;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            text = "pannorix (Pannorix) " + std::string(pannorix::current_version) + "\n";
        } else {
            continue;
        }
        const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        if (!written) std::perror("pannorix: standard output");
        return written ? 0 : 1;
    }
    return std::nullopt;
}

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
    if (const std::optional<int> status = answer_on_terminal(argc, argv)) return *status;
    choose_window_system();
    pannorix::prepare_web_engine_environment();
    pannorix::FontConfigWarmUp font_config;
    QApplication app(argc, argv);
    font_config.wait();
    QApplication::setApplicationName("Pannorix");
    pannorix::install_translations(app);
    pannorix::use_chinese_interface_font();
    QApplication::setWindowIcon(pannorix::program_icon());

    pannorix::QtPlatform platform;
    pannorix::MainWindow window(platform, pannorix::MainWindow::FirstPage::when_first_drawn);
    pannorix::release_font_pages_after_first_paint(window);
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
