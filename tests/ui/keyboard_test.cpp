// The keyboard alone reaches every control: Tab and Shift+Tab visit them in reading
// order, Enter and Space press the focused button, a code box lets Tab move on, Esc
// closes a sub-window, and controls that act on a press act on Space.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/main_window/main_window.h"
#include "fake_platform.h"
#include "generators/carousel/carousel_window.h"
#include "generators/countdown/countdown_window.h"
#include "generators/poster/poster_window.h"
#include "generators/snippets/background_window.h"
#include "generators/snippets/category_removal_window.h"
#include "generators/snippets/slice_fix_window.h"
#include "ui/form/window_controls.h"

using namespace pannorix;
using pannorix::testing::FakePlatform;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

bool show_active(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The names of the controls that Tab (or Shift+Tab) visits from the first one, once
// round the window.
QStringList walk(QWidget* first, Qt::KeyboardModifiers modifiers) {
    first->setFocus(Qt::TabFocusReason);
    QStringList visited{first->objectName()};
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == first) break;
        visited << now->objectName();
    }
    return visited;
}

struct WindowOrder {
    const char* title;
    QWidget* (*make)(Platform&);
    std::vector<const char*> order;
};

std::unique_ptr<QWidget> open(QWidget* (*make)(Platform&), Platform& platform) {
    std::unique_ptr<QWidget> window(make(platform));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void tab_visits_every_control_in_reading_order_and_shift_tab_goes_back() {
        // A group of radio buttons is one stop (arrow keys move in it): its checked
        // button, or its first while none is checked.
        const WindowOrder windows[] = {
            {"删除所有分类", make_window<CategoryRemovalWindow>, {"编辑框1", "按钮1", "按钮2"}},
            {"固定背景代码生成",
             make_window<BackgroundWindow>,
             {"编辑框6", "编辑框7", "按钮5", "按钮6"}},
            {"切片缝隙", make_window<SliceFixWindow>, {"编辑框1", "按钮1"}},
            {"全屏轮播",
             make_window<CarouselWindow>,
             {"单选框1", "编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6",
              "编辑框7", "编辑框8", "编辑框9", "编辑框10", "编辑框11", "编辑框12", "编辑框13",
              "编辑框14", "编辑框15", "按钮1", "按钮2"}},
            {"全屏海报",
             make_window<PosterWindow>,
             {"单选框4", "单选框1", "编辑框1", "编辑框2", "编辑框3", "编辑框4", "按钮1", "按钮2"}},
            {"倒计时",
             make_window<CountdownWindow>,
             {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "按钮1", "按钮2"}},
        };
        for (const WindowOrder& row : windows) {
            FakePlatform platform;
            const auto window = open(row.make, platform);
            QVERIFY2(show_active(*window), row.title);
            QStringList expected;
            for (const char* name : row.order) expected << u(name);
            QWidget* first = control<QWidget>(window.get(), row.order.front());
            QCOMPARE(walk(first, {}), expected);
            QStringList backward = walk(first, Qt::ShiftModifier);
            std::reverse(backward.begin() + 1, backward.end());
            QCOMPARE(backward, expected);
        }
    }

    void a_choice_in_a_radio_group_keeps_the_other_groups_reachable() {
        FakePlatform platform;
        const auto window = open(make_window<PosterWindow>, platform);
        QVERIFY(show_active(*window));
        control<QAbstractButton>(window.get(), "单选框3")->click();
        QWidget* first = control<QWidget>(window.get(), "单选框4");
        QCOMPARE(walk(first, {}).mid(0, 3),
                 QStringList({u("单选框4"), u("单选框3"), u("编辑框1")}));
    }

    void enter_and_space_press_the_focused_button() {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            FakePlatform platform;
            const auto window = open(make_window<CountdownWindow>, platform);
            QVERIFY(show_active(*window));
            auto* generate = control<QPushButton>(window.get(), "按钮1");
            QSignalSpy clicked(generate, &QPushButton::clicked);
            generate->setFocus(Qt::TabFocusReason);
            QTest::keyClick(generate, key);
            QTRY_COMPARE(clicked.count(), 1);
        }
    }

    void tab_leaves_a_code_box_without_typing_into_it() {
        FakePlatform platform;
        const auto window = open(make_window<CountdownWindow>, platform);
        QVERIFY(show_active(*window));
        auto* code = control<QPlainTextEdit>(window.get(), "编辑框4");
        code->setPlainText("<div>code</div>");
        code->setFocus(Qt::TabFocusReason);
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(code->toPlainText(), QString("<div>code</div>"));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window.get(), "按钮1"));
        QCOMPARE(code->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    void escape_closes_a_sub_window_and_nothing_else() {
        FakePlatform platform;
        const auto window = open(make_window<CarouselWindow>, platform);
        QVERIFY(show_active(*window));
        auto* height = control<QLineEdit>(window.get(), "编辑框1");
        height->setFocus(Qt::TabFocusReason);
        QTest::keyClick(height, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(window->isVisible());
        QTest::keyClick(height, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    void a_banner_takes_the_focus_and_opens_its_page_on_space() {
        FakePlatform platform;
        MainWindow main(platform);
        QVERIFY(show_active(main));
        auto* banner = control<QLabel>(&main, "图片框9");
        QVERIFY(banner->focusPolicy() & Qt::TabFocus);
        banner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(banner, Qt::Key_Space);
        QCOMPARE(platform.opened.size(), 1u);
    }

    void an_integer_box_keeps_its_text_while_its_context_menu_is_open() {
        FakePlatform platform;
        const auto window = open(make_window<CarouselWindow>, platform);
        QVERIFY(show_active(*window));
        auto* height = control<QLineEdit>(window.get(), "编辑框1");
        height->setText("-");
        QFocusEvent to_menu(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(height, &to_menu);
        QCOMPARE(height->text(), QString("-"));
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(height, &left);
        QCOMPARE(height->text(), QString());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
