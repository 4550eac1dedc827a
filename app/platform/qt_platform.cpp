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
#include <QTimer>
#include <QUrl>
#include <thread>

#include "app/platform/qt_skin.h"
#include "base/net/http_client.h"
#include "base/platform/private_files.h"
#include "base/text/gb18030.h"
#include "ui/qt_text.h"

namespace pannorix {
namespace {

QMessageBox::Icon icon_for(int flags) {
    switch (flags & 0xf0) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case message_flags::warning_icon:
            return QMessageBox::Warning;
        case message_flags::information_icon:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button;
};

ButtonSet buttons_for(int flags) {
    switch (flags & 0x0f) {
        case 1:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
        case 2:
            return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
                    QMessageBox::Abort};
        case 3:
            return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
        case message_flags::yes_no_buttons:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
        case 5:
            return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry};
        default:
            return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

int result_number(int clicked) {
    switch (clicked) {
        case QMessageBox::Cancel:
            return result_cancel;
        case QMessageBox::Abort:
            return result_abort;
        case QMessageBox::Retry:
            return result_retry;
        case QMessageBox::Ignore:
            return result_ignore;
        case QMessageBox::Yes:
            return result_yes;
        case QMessageBox::No:
            return result_no;
        default:
            return result_ok;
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

QtPlatform::~QtPlatform() { delete tray_; }

int QtPlatform::message_box(const std::string& text, int flags, const std::string& title,
                            WindowHandle* owner) {
    const ButtonSet set = buttons_for(flags);
    QMessageBox box(icon_for(flags), qt_text(title.empty() ? from_utf8("信息：") : title),
                    qt_text(text), set.buttons, owner_widget(owner));
    box.setDefaultButton(set.default_button);
    box.setWindowModality(Qt::ApplicationModal);
    return result_number(box.exec());
}

void QtPlatform::set_clipboard_text(const std::string& text) {
    QGuiApplication::clipboard()->setText(qt_text(text));
}

void QtPlatform::shell_open(const std::string& target) {
    const QString address = qt_text(target);
    const QUrl url = QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address)
                                                     : QUrl(address, QUrl::TolerantMode);
    QDesktopServices::openUrl(url);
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

HttpResponse QtPlatform::http_get(const std::string& url) {
    // The transfer runs beside the GUI thread; the windows keep repainting while user
    // input waits, so no control can start a second request meanwhile.
    HttpResponse response;
    QEventLoop loop;
    std::thread transfer([&] {
        response = http_get_blocking(url);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    transfer.join();
    return response;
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

void QtPlatform::trim_working_set() { malloc_trim(0); }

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

void QtPlatform::set_tray_icon(const std::string& tooltip) {
    if (!tray_) {
        tray_ = new QSystemTrayIcon(QApplication::windowIcon());
        connect(tray_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    switch (reason) {
                        case QSystemTrayIcon::Trigger:
                            emit trayActivated(1);
                            break;
                        case QSystemTrayIcon::DoubleClick:
                            emit trayActivated(2);
                            break;
                        case QSystemTrayIcon::Context:
                            emit trayActivated(3);
                            break;
                        default:
                            break;
                    }
                });
    }
    tray_->setIcon(QApplication::windowIcon());
    tray_->setToolTip(qt_text(tooltip));
    tray_->show();
}

void QtPlatform::remove_tray_icon() {
    if (tray_) tray_->hide();
}

}  // namespace pannorix
