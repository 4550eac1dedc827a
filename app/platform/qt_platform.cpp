#include "app/platform/qt_platform.h"

#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

#include "app/platform/interface_font.h"
#include "app/platform/qt_skin.h"
#include "base/net/curl_library.h"
#include "base/net/http_worker.h"
#include "base/platform/private_files.h"
#include "base/platform/resident_pages.h"
#include "base/text/gb18030.h"
#include "ui/qt_text.h"
#include "ui/widgets/titled_message_box.h"

namespace pannorix {
namespace {

// The program has always numbered its message boxes the Windows way: buttons 0 OK and
// 4 Yes/No, icons 48 warning and 64 information, 4096 system modal, answers 0 OK to
// 6 No. Those numbers stop at this file: the rest of the program speaks in the named
// styles and answers, and here they become Qt's dialogs.
QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::information:
            return QMessageBox::Information;
        case MessageIcon::warning:
            return QMessageBox::Warning;
        case MessageIcon::none:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qt_buttons(MessageButtons buttons) {
    return buttons == MessageButtons::yes_no ? QMessageBox::Yes | QMessageBox::No
                                             : QMessageBox::StandardButtons(QMessageBox::Ok);
}

// Escape or the title bar's close button on a Yes/No box reads as No, as it always has.
MessageAnswer answer_for(int clicked) {
    switch (clicked) {
        case QMessageBox::Yes:
            return MessageAnswer::yes;
        case QMessageBox::No:
            return MessageAnswer::no;
        default:
            return MessageAnswer::ok;
    }
}

std::optional<TrayEvent> tray_event_for(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return TrayEvent::click;
        case QSystemTrayIcon::DoubleClick:
            return TrayEvent::double_click;
        case QSystemTrayIcon::Context:
            return TrayEvent::context_menu;
        default:
            return std::nullopt;
    }
}

// The registry's key path keeps its backslashes as the store's group separators.
QString settings_key(const std::string& path) {
    return QString::fromStdString(to_utf8(path)).replace('\\', '/');
}

QSettings& registry_store() {
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Pannorix", "registry");
    return settings;
}

QString local_path(const std::string& path) { return QString::fromStdString(to_utf8(path)); }

std::string directory_with_separator(QString path) {
    if (!path.endsWith('/')) path += '/';
    return program_text(path);
}

QStringList calculator_candidates() {
    return {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};
}

}  // namespace

QtPlatform::QtPlatform(QObject* parent) : QObject(parent) {}

// The worker goes first: it may still be handing an answer to this object.
QtPlatform::~QtPlatform() { http_worker_.reset(); }

MessageAnswer QtPlatform::message_box(const std::string& text, const MessageStyle& style,
                                      const std::string& title, WindowHandle* owner) {
    const QMessageBox::StandardButtons buttons = qt_buttons(style.buttons);
    TitledMessageBox box(qt_icon(style.icon), qt_text(title.empty() ? from_utf8("信息：") : title),
                         qt_text(text), buttons, owner_widget(owner));
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (style.modality == MessageModality::system) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // A box asked for without an owner still opens over the window the user works in,
    // not in the middle of the screen.
    QWidget* active = QApplication::activeWindow();
    if (!owner && active) {
        box.adjustSize();
        box.move(active->frameGeometry().center() - box.rect().center());
    }
    return answer_for(box.exec());
}

void QtPlatform::set_clipboard_text(const std::string& text) {
    QGuiApplication::clipboard()->setText(qt_text(text));
}

void QtPlatform::shell_open(const std::string& target) {
    const QString address = qt_text(target);
    if (QFileInfo(address).isAbsolute()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(address));
        return;
    }
    // Qt's URL parsing rewrites percent-encodings (%5F becomes _), so an address goes to
    // the desktop's opener as it was built, byte for byte.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (!opener.isEmpty() && QProcess::startDetached(opener, {address})) return;
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

bool QtPlatform::run_program(const std::string& command_line) {
    QStringList arguments = QProcess::splitCommand(qt_text(command_line));
    if (arguments.isEmpty()) return false;
    QString program = arguments.takeFirst();
    if (program == "calc") {
        for (const QString& candidate : calculator_candidates()) {
            if (!QStandardPaths::findExecutable(candidate).isEmpty()) {
                program = candidate;
                break;
            }
        }
    }
    return QProcess::startDetached(program, arguments);
}

void QtPlatform::http_request(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    // Handed to the worker from the event loop, not from here: the first request is made
    // while the main window is built, and the HTTP library it loads then waits until the
    // window is on the screen.
    QTimer::singleShot(0, this, [this, request, done = std::move(done)]() mutable {
        if (!http_worker_) http_worker_ = std::make_unique<HttpWorker>();
        http_worker_->submit(
            std::move(request), [this, done = std::move(done)](HttpResponse response) {
                QMetaObject::invokeMethod(
                    this,
                    [done, response = std::move(response)]() mutable { done(std::move(response)); },
                    Qt::QueuedConnection);
            });
    });
}

std::optional<std::int32_t> QtPlatform::registry_read(const std::string& path) {
    QSettings& store = registry_store();
    store.sync();
    const QVariant value = store.value(settings_key(path));
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!value.isValid() || !ok) return std::nullopt;
    return number;
}

bool QtPlatform::registry_write(const std::string& path, std::int32_t value) {
    QSettings& store = registry_store();
    store.setValue(settings_key(path), value);
    store.sync();
    return store.status() == QSettings::NoError;
}

bool QtPlatform::registry_delete(const std::string& path) {
    QSettings& store = registry_store();
    const QString key = settings_key(path);
    const bool existed = store.contains(key);
    store.remove(key);
    store.sync();
    return existed && store.status() == QSettings::NoError;
}

bool QtPlatform::file_exists(const std::string& path) {
    return QFileInfo::exists(local_path(path));
}

bool QtPlatform::write_file(const std::string& path, const std::string& bytes) {
    return replace_file(to_utf8(path), bytes).empty();
}

std::string QtPlatform::temporary_directory() {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/private";
    // A folder that another user owns or points a symbolic link at could read or swap
    // what is written there: none is handed out then, and the reason goes to the log.
    if (const std::string refusal = ensure_private_directory(path.toStdString());
        !refusal.empty()) {
        qWarning("%s", refusal.c_str());
        return {};
    }
    return directory_with_separator(path);
}

std::string QtPlatform::data_directory() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(path);
    return directory_with_separator(path);
}

int QtPlatform::start_timer(int period_ms, std::function<void()> callback) {
    static int last_identifier = 0;
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, std::move(callback));
    timer->start(period_ms);
    return ++last_identifier;
}

void QtPlatform::trim_working_set() {
    malloc_trim(0);
    // Runs on the GUI thread, which alone opens and closes fonts; the HTTP libraries stay
    // mapped for the life of the program.
    release_file_pages(
        [](std::string_view path) { return is_font_file(path) || is_http_library_file(path); });
}

bool QtPlatform::apply_skin(const std::string& skin_path) {
    return apply_skin_file(local_path(skin_path));
}

void QtPlatform::process_events() { QCoreApplication::processEvents(); }

void QtPlatform::wait_with_events(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void QtPlatform::end_program(int exit_code) { QCoreApplication::exit(exit_code); }

bool QtPlatform::tray_available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtPlatform::set_tray_icon(const std::string& tooltip,
                               std::function<void(TrayEvent)> on_event) {
    if (!tray_) {
        tray_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
        tray_->setObjectName("TrayIcon");
        connect(tray_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    const std::optional<TrayEvent> event = tray_event_for(reason);
                    // Copied: the handler may remove the icon, which drops the callback.
                    const std::function<void(TrayEvent)> handler = tray_events_;
                    if (event && handler) handler(*event);
                });
    }
    tray_events_ = std::move(on_event);
    tray_->setIcon(QApplication::windowIcon());
    tray_->setToolTip(qt_text(tooltip));
    tray_->show();
}

void QtPlatform::remove_tray_icon() {
    tray_events_ = nullptr;
    if (tray_) tray_->hide();
}

}  // namespace pannorix
