// The main window's way into the notification area and back, the tray menu, and how
// closing ends the program.

#include "app/tray/tray_behaviour.h"

#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/main_window/main_window.h"
#include "fake_platform.h"
#include "ui/widgets/sub_window.h"

using pannorix::MainWindow;
using pannorix::TrayBehaviour;
using pannorix::TrayEvent;

namespace {

// Notes beside each tray and end call what the user could see at that moment, so the
// order of the steps shows in the record.
class WatchingPlatform : public pannorix::testing::FakePlatform {
  public:
    // Set by init after the MainWindow exists, since the platform has to be built before the
    // window that uses it.
    QWidget* window = nullptr;
    QTimer* counter = nullptr;

    // The base call has just appended its entry to `calls`, which the note then extends with the
    // window's visibility at that moment.
    void set_tray_icon(const std::string& tooltip,
                       std::function<void(pannorix::TrayEvent)> on_event) override {
        FakePlatform::set_tray_icon(tooltip, std::move(on_event));
        note_visibility();
    }
    void remove_tray_icon() override {
        FakePlatform::remove_tray_icon();
        note_visibility();
    }
    void end_program(int code) override {
        FakePlatform::end_program(code);
        // Shows whether the counter timer was stopped before the program was ended.
        calls.back() += counter->isActive() ? " (counter running)" : " (counter stopped)";
    }

  private:
    void note_visibility() { calls.back() += window->isVisible() ? " (shown)" : " (hidden)"; }
};

using Calls = std::vector<std::string>;

}  // namespace

class TrayBehaviourTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WatchingPlatform> platform_;
    // Declared after `platform_`; cleanup also resets it first, so the window never outlives the
    // platform it was given.
    std::unique_ptr<MainWindow> window_;

    TrayBehaviour* tray() const { return window_->findChild<TrayBehaviour*>("TrayBehaviour"); }

    // Centres the frame on the screen's size. For example, a 1920×1080 screen and an 800×600 frame
    // give (560, 240).
    QPoint centred_position() const {
        const QRect screen = window_->screen()->geometry();
        return {(screen.width() - window_->frameGeometry().width()) / 2,
                (screen.height() - window_->frameGeometry().height()) / 2};
    }

    // ORs in the minimised flag, so a maximised window keeps that state underneath.
    void minimise() { window_->setWindowState(window_->windowState() | Qt::WindowMinimized); }

    // Matches by exact text and returns null when no item matches.
    QAction* menu_item(const char* text) const {
        for (QAction* action : tray()->menu()->actions()) {
            if (action->text() == QString::fromUtf8(text)) return action;
        }
        return nullptr;
    }

  private slots:
    // The counter is started at 1000 ms, so the end-of-program tests can see whether it was
    // stopped. Starting at (0, 0) makes centring after restore a visible change.
    void init() {
        platform_ = std::make_unique<WatchingPlatform>();
        window_ = std::make_unique<MainWindow>(*platform_);
        platform_->window = window_.get();
        platform_->counter = window_->counter_timer();
        window_->counter_timer()->start(1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        platform_->calls.clear();  // the counter page, requested with the window
    }

    void cleanup() {
        window_.reset();
        platform_.reset();
    }

    void minimising_hides_the_window_behind_the_tray_icon() {
        minimise();
        QCOMPARE(platform_->calls, Calls{"set_tray_icon Pannorix (shown)"});
        QVERIFY(!window_->isVisible());
        QVERIFY(platform_->tray_icon_shown);
        QCOMPARE(platform_->tray_tooltip, std::string("Pannorix"));
    }

    // With no tray host, minimising makes no platform call and the window stays visible, minimised
    // on the task bar.
    void without_a_tray_host_the_window_stays_on_the_task_bar() {
        platform_->tray_host = false;
        minimise();
        QVERIFY(platform_->calls.empty());
        QVERIFY(window_->isVisible());
        QVERIFY(window_->isMinimized());
    }

    // The rows fix the order: a double click removes the icon while the window is hidden and then
    // shows it. 显示窗口 shows the window first and then removes the icon. 退出 removes the icon and
    // ends with 0 while the counter still runs.
    void tray_events_from_the_tray_data() {
        QTest::addColumn<bool>("maximised_before");
        QTest::addColumn<QString>("event");
        QTest::addColumn<Calls>("expected_calls");
        QTest::addColumn<bool>("shown_after");
        QTest::newRow("single click does nothing") << false << "click" << Calls{} << false;
        QTest::newRow("double click removes the icon, then shows")
            << false << "double click" << Calls{"remove_tray_icon (hidden)"} << true;
        QTest::newRow("double click after maximising")
            << true << "double click" << Calls{"remove_tray_icon (hidden)"} << true;
        QTest::newRow("显示窗口 shows, then removes the icon")
            << false << QString::fromUtf8("显示窗口") << Calls{"remove_tray_icon (shown)"} << true;
        QTest::newRow("退出 removes the icon and ends with 0")
            << false << QString::fromUtf8("退出")
            << Calls{"remove_tray_icon (hidden)", "end_program 0 (counter running)"} << false;
    }

    void tray_events_from_the_tray() {
        QFETCH(bool, maximised_before);
        QFETCH(QString, event);
        QFETCH(Calls, expected_calls);
        QFETCH(bool, shown_after);
        const QSize normal_size = window_->size();
        if (maximised_before) window_->setWindowState(Qt::WindowMaximized);
        minimise();
        // Drops the set_tray_icon call that minimising made, so only the event's calls are
        // compared.
        platform_->calls.clear();

        // Icon events come through the callback given with the icon; menu items directly.
        if (event == "click") {
            platform_->tray_event(TrayEvent::click);
        } else if (event == "double click") {
            platform_->tray_event(TrayEvent::double_click);
        } else {
            menu_item(event.toUtf8().constData())->trigger();
        }

        QCOMPARE(platform_->calls, expected_calls);
        QCOMPARE(window_->isVisible(), shown_after);
        // The remaining checks apply only to rows that show the window again: no icon, neither
        // minimised nor maximised, the pre-maximise size, and centred.
        if (!shown_after) return;
        QVERIFY(!platform_->tray_icon_shown);
        QCOMPARE(window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized),
                 Qt::WindowStates{});
        QCOMPARE(window_->size(), normal_size);
        QCOMPARE(window_->pos(), centred_position());
    }

    // The context request must pop up the menu named 托盘菜单, with exactly 显示窗口 and 退出, and make no
    // platform call. The menu is hidden at the end so no popup carries into the next test.
    void context_request_pops_up_the_tray_menu() {
        minimise();
        platform_->calls.clear();
        platform_->tray_event(TrayEvent::context_menu);
        QMenu* menu = tray()->menu();
        QCOMPARE(menu->objectName(), QString::fromUtf8("托盘菜单"));
        QTRY_VERIFY(menu->isVisible());
        QStringList items;
        for (QAction* action : menu->actions()) items << action->text();
        QCOMPARE(items, QStringList({QString::fromUtf8("显示窗口"), QString::fromUtf8("退出")}));
        QVERIFY(platform_->calls.empty());
        menu->hide();
    }

    // The platform still holds the icon callback after the window is destroyed, and invoking it
    // must make no call.
    void an_icon_event_after_the_main_window_is_gone_does_nothing() {
        minimise();
        window_.reset();
        platform_->calls.clear();
        platform_->tray_event(TrayEvent::double_click);
        QVERIFY(platform_->calls.empty());
    }

    // The sub window stays open while the main window closes. Closing must remove the icon, stop
    // the counter and only then end with 0.
    void closing_removes_the_icon_stops_the_counter_and_ends_with_0() {
        auto* sub_window = new pannorix::SubWindow("HTML预览", 200, 100);
        sub_window->show();
        minimise();
        tray()->show_from_tray();
        platform_->calls.clear();

        QVERIFY(window_->close());

        QCOMPARE(platform_->calls,
                 (Calls{"remove_tray_icon (shown)", "end_program 0 (counter stopped)"}));
        QCOMPARE(platform_->exit_code, 0);
        delete sub_window;
    }

    // Closing the only visible window while the main window sits in the tray must not end the
    // event loop: exec returns 42 from the 100 ms timer, not earlier.
    void closing_a_sub_window_while_in_the_tray_keeps_the_program_running() {
        auto* sub_window = new pannorix::SubWindow("HTML预览", 200, 100);
        sub_window->show();
        minimise();
        QTimer::singleShot(0, sub_window, &QWidget::close);
        QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(42); });
        QCOMPARE(QCoreApplication::exec(), 42);
    }
};

QTEST_MAIN(TrayBehaviourTest)
#include "tray_behaviour_test.moc"
