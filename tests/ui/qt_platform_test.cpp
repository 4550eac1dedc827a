// The desktop realisation of the platform where it maps the program's named styles,
// answers and events onto Qt, and where its requests meet a real server.

#include "app/platform/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "loopback_http_server.h"

using pannorix::HttpResponse;
using pannorix::MessageAnswer;
using pannorix::MessageButtons;
using pannorix::MessageIcon;
using pannorix::MessageModality;
using pannorix::MessageStyle;
using pannorix::QtPlatform;
using pannorix::TrayEvent;

namespace {

// What the user met in a message box, and what they did.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    // Read from the window flags; a box with system modality must set it.
    bool stays_on_top = false;
};

// Shows a box through the platform; `act` answers it once it is on the screen.
MessageAnswer show_box(QtPlatform& platform, const MessageStyle& style, SeenBox& seen,
                       std::function<void(QMessageBox&)> act) {
    // Queued before message_box blocks, so it runs inside the box's own event loop, when the box
    // is the active modal widget. Without a box the run aborts instead of waiting forever.
    QTimer::singleShot(0, [&seen, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) qFatal("no message box on the screen");
        // Captured before `act` runs, because `act` closes the box.
        seen = {box->icon(), box->standardButtons(), box->standardButton(box->defaultButton()),
                box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        act(*box);
    });
    // Blocks until `act` answers the box, then returns the platform's translation of the button.
    return platform.message_box("text", style, "title");
}

std::function<void(QMessageBox&)> click(QMessageBox::StandardButton button) {
    return [button](QMessageBox& box) { box.button(button)->click(); };
}

// Waits for a request made through the platform to be answered.
std::optional<HttpResponse> fetch(QtPlatform& platform, const std::string& url,
                                  bool* answered_during_call = nullptr) {
    // Filled by the callback. `answered_during_call` records whether the callback already ran
    // inside http_get itself, which it must not. Events are processed for up to 15000 ms; a
    // timeout returns nullopt.
    std::optional<HttpResponse> answer;
    bool on_gui_thread = false;
    platform.http_get(url, [&](HttpResponse response) {
        on_gui_thread = QThread::currentThread() == QCoreApplication::instance()->thread();
        answer = std::move(response);
    });
    if (answered_during_call) *answered_during_call = answer.has_value();
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 15000)) return std::nullopt;
    // The callback must run on the application's main thread; any other thread aborts the whole
    // run.
    if (!on_gui_thread) qFatal("an answer outside the GUI thread");
    return answer;
}

// The threads of this process now.
int thread_count() {
    // On Linux each thread of the process has one directory under /proc/self/task, so the entry
    // count is the thread count.
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

class QtPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    // Sets one window icon for the whole run before any box or tray icon is created.
    void initTestCase() {
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        QApplication::setWindowIcon(icon);
    }

    // Default style: no icon, OK only, not kept on top. A yes/no question makes Yes the default,
    // and Escape counts as no. System modality must put the box on top.
    void messageBoxesShowTheirStyleAndReportTheAnswer() {
        QtPlatform platform;
        SeenBox seen;
        QCOMPARE(show_box(platform, {}, seen, click(QMessageBox::Ok)), MessageAnswer::ok);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!seen.stays_on_top);

        const MessageStyle question{.buttons = MessageButtons::yes_no};
        QCOMPARE(show_box(platform, question, seen, click(QMessageBox::Yes)), MessageAnswer::yes);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.default_button, QMessageBox::Yes);
        QCOMPARE(show_box(platform, question, seen, click(QMessageBox::No)), MessageAnswer::no);
        // Escape declines the question.
        QCOMPARE(show_box(platform, question, seen,
                          [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
                 MessageAnswer::no);

        QCOMPARE(
            show_box(platform, {.icon = MessageIcon::information}, seen, click(QMessageBox::Ok)),
            MessageAnswer::ok);
        QCOMPARE(seen.icon, QMessageBox::Information);
        show_box(platform, {.icon = MessageIcon::warning, .modality = MessageModality::system},
                 seen, click(QMessageBox::Ok));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(seen.stays_on_top);
    }

    // Trigger, DoubleClick and Context map to click, double_click and context_menu in order;
    // MiddleClick and Unknown report nothing.
    void trayIconReportsTheUsersActions() {
        QtPlatform platform;
        std::vector<TrayEvent> events;
        platform.set_tray_icon("Pannorix", [&](TrayEvent event) { events.push_back(event); });
        auto* icon = platform.findChild<QSystemTrayIcon*>("TrayIcon");
        QVERIFY(icon);
        QCOMPARE(icon->toolTip(), QString("Pannorix"));
        for (auto reason :
             {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Context,
              QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown}) {
            emit icon->activated(reason);
        }
        const std::vector<TrayEvent> expected{TrayEvent::click, TrayEvent::double_click,
                                              TrayEvent::context_menu};
        QCOMPARE(events, expected);

        // A handler may take the icon away while it runs.
        platform.set_tray_icon("Pannorix", [&](TrayEvent) { platform.remove_tray_icon(); });
        // The test keeps using the same icon pointer after removal, so removing must hide the icon
        // while its own signal is being handled, not destroy it.
        emit icon->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(!icon->isVisible());
        events.clear();
        emit icon->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(events.empty());
    }

    // The answer must come later through the event loop, not during http_get. A refused connection
    // must still be answered, with `transferred` false, rather than never.
    void requestsAreAnsweredLaterOnTheGuiThread() {
        pannorix::LoopbackHttpServer server;
        server.set_response({200, "online[0]=1;"});
        QtPlatform platform;
        bool answered_during_call = true;
        const std::optional<HttpResponse> answer =
            fetch(platform, server.base_url() + "/status", &answered_during_call);
        QVERIFY(!answered_during_call);
        QVERIFY(answer);
        QVERIFY(answer->succeeded());
        QCOMPARE(answer->body, std::string("online[0]=1;"));

        const std::optional<HttpResponse> refused =
            fetch(platform, "http://127.0.0.1:" + std::to_string(pannorix::refused_port()));
        QVERIFY(refused);
        QVERIFY(!refused->transferred);
    }

    // One worker runs every request: once it exists, further requests start no thread.
    void requestsShareOnePersistentWorker() {
        // Threads are counted after the first request, so creating the worker is not counted. Five
        // more requests must leave the count unchanged, and the server sees 1 + 5 = 6 requests.
        pannorix::LoopbackHttpServer server;
        server.set_response({200, "page"});
        QtPlatform platform;
        QVERIFY(fetch(platform, server.base_url()));
        const int threads_after_first = thread_count();
        for (int i = 0; i < 5; ++i) {
            const std::optional<HttpResponse> answer = fetch(platform, server.base_url());
            QVERIFY(answer && answer->body == "page");
            QCOMPARE(thread_count(), threads_after_first);
        }
        QCOMPARE(server.requests().size(), std::size_t(6));
    }

    // The window's events and timers go on while a server keeps the request waiting.
    void aSilentServerHoldsNothing() {
        // The silent server never answers. A 5 ms timer must still tick ten times within
        // QTRY_VERIFY's wait, which a request blocking the GUI thread would prevent.
        pannorix::LoopbackHttpServer server;
        server.set_silent(true);
        QtPlatform platform;
        bool answered = false;
        platform.http_get(server.base_url(), [&](HttpResponse) { answered = true; });
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        QTRY_VERIFY(ticks >= 10);
        QVERIFY(!answered);
    }
};

// Every address reaches the desktop's opener exactly as the program built it.
class AddressTest : public QObject {
    Q_OBJECT

  private slots:
    // A fake xdg-open placed first on PATH records its first argument. PATH is restored right
    // after shell_open, so the opener must be found during that call.
    void addressesReachTheOpenerByteForByte() {
        QTemporaryDir bin;
        const QString received = bin.filePath("received");
        QFile opener(bin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // `printf '%s'` writes the argument without a newline or escape processing. Writing to
        // `.part` and then renaming makes `received` appear only once it is complete.
        opener.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(received)
                         .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + path);
        // Percent escapes, `&` separators and `=` must reach the opener unchanged, compared byte
        // for byte.
        const std::string address =
            "http://127.0.0.1/webww/?uid=kd%5F36%2E%E6%97%97&s=1&charset=utf-8";
        QtPlatform platform;
        platform.shell_open(address);
        qputenv("PATH", path);
        QTRY_VERIFY(QFile::exists(received));
        QFile result(received);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll().toStdString(), address);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtPlatformTest platform;
    AddressTest addresses;
    // Both test objects share one QApplication; the results are ORed, so a failure in either gives
    // a nonzero exit status.
    return QTest::qExec(&platform, argc, argv) | QTest::qExec(&addresses, argc, argv);
}
#include "qt_platform_test.moc"
