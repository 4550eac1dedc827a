/*
 * Gets a screenshot, or failing that one colour, from the desktop portal over the session bus,
 * asynchronously. A call's reply names a request object, whose Response signal carries the result:
 * a file to read after Screenshot, a colour after PickColor. Each call arms one deadline timer,
 * and finish stops it, drops the signal subscription and clears the method name together. Results
 * come back as pictureTaken, colourPicked, refused or failed.
 */
#include "tools/picker/screenshot_portal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "tools/picker/screenshot_file.h"

namespace pannorix {
namespace {

const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portal_path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshot_interface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString request_interface = QStringLiteral("org.freedesktop.portal.Request");

QString missing_message() {
    return QString::fromUtf8(
        "无法读取屏幕: 桌面没有提供截图服务 (org.freedesktop.portal.Screenshot).\n"
        "请安装 xdg-desktop-portal 和适合您桌面的后端: GNOME 用 xdg-desktop-portal-gnome, "
        "KDE Plasma 用 xdg-desktop-portal-kde, sway 等 wlroots 桌面用 "
        "xdg-desktop-portal-wlr, 然后重新登录.");
}

QString no_answer_message() {
    return QString::fromUtf8("桌面的截图服务没有应答, 已放弃这次取色. 请稍后再试.");
}

QString not_taken_message() { return QString::fromUtf8("桌面未能截取屏幕, 这次取色没有完成."); }

// The portal names a request after the caller's unique bus name and a token of ours.
QString predicted_request_path(const QString& token) {
    // The unique name loses its leading colon and its dots become underscores: a name like :1.42
    // with token pannorix3 gives .../request/1_42/pannorix3.
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return portal_path + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QRgb colour_of(const QVariant& value) {
    double red = 0, green = 0, blue = 0;
    const auto argument = value.value<QDBusArgument>();
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    // Portal components are fractions; they are clamped to 0..1 before scaling, so 0.5 gives
    // lround(127.5) = 128.
    const auto component = [](double c) { return int(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    return qRgb(component(red), component(green), component(blue));
}

}  // namespace

ScreenshotPortal::ScreenshotPortal(QString owned_folder, QObject* parent)
    : ScreenshotSource(parent), owned_folder_(std::move(owned_folder)) {
    deadline_.setSingleShot(true);
    // One timer serves every call; call restarts it with that method's deadline.
    connect(&deadline_, &QTimer::timeout, this, &ScreenshotPortal::giveUp);
}

void ScreenshotPortal::setDeadlines(int picture_ms, int colour_ms) {
    picture_deadline_ms_ = picture_ms;
    colour_deadline_ms_ = colour_ms;
}

void ScreenshotPortal::request(bool one_colour_will_do) {
    if (waiting()) return;
    one_colour_will_do_ = one_colour_will_do;
    if (!QDBusConnection::sessionBus().isConnected()) {
        // Answer later, as every other answer comes.
        QTimer::singleShot(0, this, [this] { emit failed(missing_message()); });
        return;
    }
    call(QStringLiteral("Screenshot"));
}

void ScreenshotPortal::call(const QString& method) {
    method_ = method;
    // A fresh token per call gives each request its own path, so a Response to an earlier request
    // arrives where nothing listens any more.
    const QString token = QStringLiteral("pannorix%1").arg(++serial_);
    // Listening before the call goes out catches a Response that comes before the call's reply.
    listenTo(predicted_request_path(token));
    QVariantMap options{{QStringLiteral("handle_token"), token}};
    if (method == QLatin1String("Screenshot")) {
        options.insert(QStringLiteral("interactive"), false);
        options.insert(QStringLiteral("modal"), true);
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(portal_service, portal_path, screenshot_interface, method);
    // The empty string is the parent window identifier: none is given.
    message << QString() << options;
    const int deadline =
        method == QLatin1String("Screenshot") ? picture_deadline_ms_ : colour_deadline_ms_;
    // The timer and the bus call share the deadline: Screenshot's or PickColor's.
    deadline_.start(deadline);
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, deadline), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &ScreenshotPortal::onCallFinished);
}

void ScreenshotPortal::onCallFinished(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    // A reply that comes after the request has ended is dropped.
    if (!waiting()) return;
    if (reply.isError()) {
        const QDBusError::ErrorType error = reply.error().type();
        // Only a timeout gives up; any other error counts as the service missing and may still
        // fall back to PickColor.
        if (error == QDBusError::NoReply || error == QDBusError::Timeout) {
            giveUp();
        } else {
            fallBack(missing_message());
        }
        return;
    }
    // Portals older than the handle token answer on a path of their own choosing.
    const QString path = reply.value().path();
    if (path != request_path_) listenTo(path);
}

void ScreenshotPortal::listenTo(const QString& request_path) {
    stopListening();
    request_path_ = request_path;
    QDBusConnection::sessionBus().connect(portal_service, request_path_, request_interface,
                                          QStringLiteral("Response"), this,
                                          SLOT(onResponse(uint, QVariantMap)));
}

void ScreenshotPortal::stopListening() {
    // Nothing to undo when no path is held, as before the first call.
    if (request_path_.isEmpty()) return;
    QDBusConnection::sessionBus().disconnect(portal_service, request_path_, request_interface,
                                             QStringLiteral("Response"), this,
                                             SLOT(onResponse(uint, QVariantMap)));
    request_path_.clear();
}

void ScreenshotPortal::onResponse(uint code, const QVariantMap& results) {
    if (!waiting()) return;
    const QString method = method_;
    // Code 1 is the user cancelling: no fallback, just refused. Other non-zero codes may still try
    // PickColor.
    if (code == 1) {
        finish();
        emit refused();
    } else if (code != 0) {
        fallBack(not_taken_message());
    } else if (method == QLatin1String("Screenshot")) {
        // finish comes before the signal, so a handler that calls request again finds the previous
        // request ended.
        finish();
        const QImage picture =
            read_screenshot(results.value(QStringLiteral("uri")).toString(), owned_folder_);
        if (picture.isNull()) {
            emit failed(not_taken_message());
        } else {
            emit pictureTaken(picture);
        }
    } else {
        finish();
        emit colourPicked(colour_of(results.value(QStringLiteral("color"))));
    }
}

void ScreenshotPortal::fallBack(const QString& message) {
    // Only a failed Screenshot, and only when the caller accepted a single colour, retries with
    // PickColor; a failed PickColor ends in failed.
    if (method_ == QLatin1String("Screenshot") && one_colour_will_do_) {
        call(QStringLiteral("PickColor"));
        return;
    }
    finish();
    emit failed(message);
}

void ScreenshotPortal::finish() {
    deadline_.stop();
    stopListening();
    method_.clear();
}

void ScreenshotPortal::giveUp() {
    if (!waiting()) return;
    // Tell the desktop to drop the request, so no dialog of it stays behind.
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
        portal_service, request_path_, request_interface, QStringLiteral("Close")));
    // The timer and subscription are dropped after Close is sent, since Close needs request_path_.
    finish();
    emit failed(no_answer_message());
}

ScreenshotSource* desktop_screenshots(const std::string& owned_folder) {
    // Outside Wayland sessions there is no portal source: callers get nullptr.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
    // Owned by the application, so it goes before the bus connection does.
    static auto* portal = new ScreenshotPortal(QString::fromStdString(owned_folder), qApp);
    return portal;
}

}  // namespace pannorix
