// The keyboard alone reaches every control: Tab and Shift+Tab visit them in reading
// order, Enter and Space press the focused button, a code box lets Tab move on, Esc
// closes a sub-window, and controls that act on a press act on Space.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/main_window/main_window.h"
#include "app/main_window/main_window_layout.h"
#include "fake_platform.h"
#include "generators/carousel/carousel_window.h"
#include "generators/countdown/countdown_window.h"
#include "generators/poster/poster_window.h"
#include "generators/snippets/background_window.h"
#include "generators/snippets/category_removal_window.h"
#include "generators/snippets/slice_fix_window.h"
#include "picker_fake_screen.h"
#include "tools/notations/colour_notations.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/colour_swatch.h"
#include "tools/picker/palette_picture.h"
#include "tools/picker/zoom_maths.h"
#include "tools/preview/preview_window.h"
#include "tools/saved_colours/saved_colour_slot.h"
#include "tools/saved_colours/saved_colours.h"
#include "tools/translate/translate_window.h"
#include "tools/web/embedded_browser.h"
#include "ui/form/window_controls.h"
#include "ui/qt_text.h"

using namespace pannorix;
using pannorix::testing::FakePlatform;
using pannorix::testing::FakeScreen;

namespace {

// Turns a UTF-8 literal into a QString, so the Chinese object names written in the source compare
// equal to the names the windows set on their controls.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Shows the window, asks Qt to activate it and returns false if it never becomes active. The key
// clicks below go to QApplication::focusWidget(), which points into this window only while the
// window is active.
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
    // The 200-step cap ends the walk if the focus cycles without ever coming back to the first
    // control. The walk also stops at once when no widget holds the focus.
    for (int step = 0; step < 200; ++step) {
        // The key goes to whatever holds the focus at this moment, as a user's key would, so a
        // control that handles Tab itself takes part in the walk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == first) break;
        visited << now->objectName();
    }
    return visited;
}

// Browsers that take the focus, as the web view does, and load nothing.
class QuietBrowsers : public BrowserFactory {
  public:
    // StrongFocus makes the browser a Tab stop, which is why 超文本浏览框1 appears in the expected
    // orders of the preview and translate windows.
    EmbeddedBrowser* create_browser(QWidget* parent) override {
        auto* browser = new Browser(parent);
        browser->setFocusPolicy(Qt::StrongFocus);
        return browser;
    }

  private:
    class Browser : public EmbeddedBrowser {
      public:
        using EmbeddedBrowser::EmbeddedBrowser;
        // Navigation is ignored, so no page is ever loaded and the tests need no network.
        void navigate(const QUrl&) override {}
    };
};

// Converts each UTF-8 name with u() and keeps the given order, so the result can be compared
// directly with the list a walk returns.
QStringList names(const std::vector<const char*>& order) {
    QStringList expected;
    for (const char* name : order) expected << u(name);
    return expected;
}

// Tab from the first name visits the names in order and comes back; Shift+Tab goes the
// same way back.
void check_tab_order(QWidget* window, const std::vector<const char*>& order) {
    QWidget* first = control<QWidget>(window, order.front());
    QCOMPARE(walk(first, {}), names(order));
    QStringList backward = walk(first, Qt::ShiftModifier);
    // The backward walk starts at the first control and then meets the others from last to second.
    // Reversing every item but the first restores reading order: for A, B, C the walk gives A, C,
    // B, which becomes A, B, C.
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(backward, names(order));
}

// The page's controls that Tab (or Shift+Tab) visits from `start` until it leaves the page.
QStringList walk_page(QWidget* page, QWidget* start, Qt::KeyboardModifiers modifiers) {
    // Unlike walk, this stops as soon as the focus leaves the page. On the main window that
    // happens when Tab reaches the tab strip, so the list never wraps round to the start.
    start->setFocus(Qt::TabFocusReason);
    QStringList visited{start->objectName()};
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start || !page->isAncestorOf(now)) break;
        visited << now->objectName();
    }
    return visited;
}

// Builds the event with a local position mapped from the global one and sends it straight to the
// widget. A test can then deliver a double click, or a move to any screen point, with no real
// pointer movement.
void send_mouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// One row of the tab-order table. The title names the window in failure messages, make builds it,
// and order lists the expected stops beginning with the first one.
struct WindowOrder {
    const char* title;
    QWidget* (*make)(Platform&);
    std::vector<const char*> order;
};

// Turning off WA_DeleteOnClose lets a test close the window, as Esc does, without Qt deleting it.
// The unique_ptr still owns the window and deletes it when it goes out of scope.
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
            // The saved slots, the zoom, the two tools, the palette (one stop), then each
            // notation's box and its copy button.
            {"屏幕取色",
             [](Platform& p) -> QWidget* {
                 // The lambda captures nothing, so it converts to the plain function pointer that
                 // WindowOrder holds. A static screen therefore stays alive for the whole run,
                 // past any window built from it.
                 static FakeScreen screen;
                 return new ColourPickerWindow(p, screen, nullptr);
             },
             {"取色_颜色1",  "取色_颜色2", "取色_颜色3",  "取色_颜色4", "取色_颜色5",  "取色_保存",
              "取色_倍数",   "取色_光标",  "取色_放大镜", "色块",       "取色_10进制", "按钮1",
              "取色_16进制", "按钮2",      "取色_RGB",    "按钮3",      "取色_HSL",    "按钮4",
              "取色_HTML",   "按钮5",      "取色_VB",     "按钮6",      "取色_C",      "按钮7",
              "取色_Delphi", "按钮8"}},
            {"HTML预览",
             [](Platform& p) -> QWidget* {
                 // Static for the same reason as the screen above: a non-capturing lambda cannot
                 // own the factory, so the factory lives for the whole run.
                 static QuietBrowsers browsers;
                 return new PreviewWindow(p, browsers);
             },
             {"超文本浏览框1", "按钮1", "编辑框1"}},
            {"百度翻译",
             [](Platform& p) -> QWidget* {
                 static QuietBrowsers browsers;
                 return new TranslateWindow(p, browsers);
             },
             {"超文本浏览框1"}},
        };
        // Each window is built with its own FakePlatform, then shown and made active before it is
        // walked in both directions.
        for (const WindowOrder& row : windows) {
            FakePlatform platform;
            const auto window = open(row.make, platform);
            QVERIFY2(show_active(*window), row.title);
            check_tab_order(window.get(), row.order);
            // QCOMPARE inside check_tab_order returns only from that helper. The failure is
            // therefore caught here, and qFatal stops the run, naming the window whose order
            // broke.
            if (QTest::currentTestFailed()) qFatal("tab order of %s", row.title);
        }
    }

    void tab_visits_each_page_of_the_main_window_in_reading_order() {
        const std::vector<std::vector<const char*>> pages = {
            {"颜色选择器3",  "颜色选择器10", "图片框9",      "颜色选择器4",  "颜色选择器11",
             "颜色选择器6",  "颜色选择器12", "颜色选择器7",  "颜色选择器13", "编辑框1",
             "颜色选择器1",  "颜色选择器5",  "颜色选择器2",  "颜色选择器14", "颜色选择器8",
             "颜色选择器15", "颜色选择器9",  "颜色选择器16", "颜色选择器17", "颜色选择器18",
             "编辑框2",      "编辑框3",      "编辑框5",      "编辑框4",      "按钮1",
             "按钮3",        "按钮4",        "按钮2",        "超级链接框1"},
            {"单选框1", "编辑框8", "编辑框11", "按钮9", "按钮10", "编辑框9", "编辑框10", "按钮7",
             "图片框10", "按钮8"},
            {"按钮11", "按钮14"},
            {"按钮36", "按钮38", "按钮35"},
            {"按钮37"},
            {"按钮6", "按钮15", "按钮5", "按钮12", "按钮29", "按钮30", "按钮31", "按钮32", "按钮33",
             "按钮34", "透明标签30"},
            {"按钮16", "按钮17", "按钮18", "按钮19", "按钮20", "按钮26", "按钮23", "按钮13",
             "按钮24", "按钮25", "按钮22", "按钮21", "按钮27", "按钮28", "透明标签32"},
            {"图片框5", "图片框4", "图片框11", "图片框12", "图片框13", "图片框1", "图片框2",
             "图片框3", "图片框14", "图片框15"},
        };
        FakePlatform platform;
        MainWindow main(platform);
        QVERIFY(show_active(main));
        // The tab control is found by its type because the test switches pages through it
        // directly.
        auto* tabs = main.findChild<QTabWidget*>();
        for (int index = 0; index < int(pages.size()); ++index) {
            tabs->setCurrentIndex(index);
            QWidget* page = main.page(index);
            const std::vector<const char*>& order = pages[index];
            // Past the page's last control the tab strip comes, then the page again.
            QCOMPARE(walk_page(page, control<QWidget>(page, order.front()), {}), names(order));
            // Walking back from the last control meets the controls in reverse order. Reversing
            // the whole list gives reading order again: C, B, A becomes A, B, C.
            QStringList backward =
                walk_page(page, control<QWidget>(page, order.back()), Qt::ShiftModifier);
            std::reverse(backward.begin(), backward.end());
            QCOMPARE(backward, names(order));
        }
    }

    void the_palette_is_one_stop_whose_arrows_choose_and_space_picks_a_swatch() {
        struct Case {
            std::vector<Qt::Key> keys;
            int column, row;
        };
        // Each case lists the keys pressed with the palette focused, and the column and row of the
        // swatch that ends up picked. The choice starts at column 0, row 0, which Space alone
        // picks. Right, Down, Down reaches column 1, row 2. Left and Up from the start stay where
        // they are. Four presses of Right end at column 3.
        const Case cases[] = {
            {{Qt::Key_Space}, 0, 0},
            {{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 1, 2},
            {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Enter}, 0, 0},  // stays at the edge
            {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}, 3, 0},
        };
        for (const Case& c : cases) {
            FakePlatform platform;
            FakeScreen screen;
            ColourPickerWindow picker(platform, screen, nullptr);
            QVERIFY(show_active(picker));
            auto* palette = control<QWidget>(&picker, "色块");
            palette->setFocus(Qt::TabFocusReason);
            for (Qt::Key key : c.keys) QTest::keyClick(palette, key);
            // The expected colour comes from palette_swatch_colour, so the cases give only a
            // column and row, not colour numbers.
            const QRgb swatch = palette_swatch_colour(c.column, c.row);
            QCOMPARE(control<ColourSwatch>(&picker, "当前色")->colourValue(),
                     colour_from_rgb(qRed(swatch), qGreen(swatch), qBlue(swatch)));
            // QColor::name() gives #rrggbb in lower case, so the HTML box is expected to show the
            // same digits in upper case.
            QCOMPARE(control<QLineEdit>(&picker, "取色_HTML")->text(),
                     QColor(swatch).name().toUpper());
        }
    }

    void a_saved_colour_slot_acts_on_space_as_on_a_left_click_and_on_delete_as_a_right_one() {
        FakePlatform platform;
        FakeScreen screen;
        ColourPickerWindow picker(platform, screen, nullptr);
        QVERIFY(show_active(picker));
        auto* palette = control<QWidget>(&picker, "色块");
        palette->setFocus(Qt::TabFocusReason);
        // Down then Space picks column 0, row 1, which gives a known colour to save into the first
        // slot.
        QTest::keyClick(palette, Qt::Key_Down);
        QTest::keyClick(palette, Qt::Key_Space);
        const std::int32_t saved = control<ColourSwatch>(&picker, "当前色")->colourValue();
        control<QPushButton>(&picker, "取色_保存")->click();
        auto* slot = control<SavedColourSlot>(&picker, "取色_颜色1");
        QCOMPARE(slot->value(), saved);
        // The slot must accept Tab focus, or the keyboard could never reach it.
        QVERIFY(slot->focusPolicy() & Qt::TabFocus);

        slot->setFocus(Qt::TabFocusReason);
        QTest::keyClick(slot, Qt::Key_Space);
        // Space copies the slot's colour into 对比色, as a left click would.
        QCOMPARE(control<ColourSwatch>(&picker, "对比色")->colourValue(), saved);
        QTest::keyClick(slot, Qt::Key_Delete);
        // Delete empties the slot, leaving the free_slot value, as a right click would.
        QCOMPARE(slot->value(), free_slot);
    }

    // Space on a focused tool starts its drag, the arrow keys put the pointer, and Space
    // or Enter ends the drag where the pointer is.
    void a_tool_is_dragged_from_the_keyboard() {
        // The drag is ended once with Space and once with Return, each time on a freshly built
        // picker.
        for (const Qt::Key end : {Qt::Key_Space, Qt::Key_Return}) {
            FakePlatform platform;
            FakeScreen screen;
            ColourPickerWindow picker(platform, screen, nullptr);
            QVERIFY(show_active(picker));
            auto* eyedropper = control<QWidget>(&picker, "取色_光标");
            eyedropper->setFocus(Qt::TabFocusReason);
            QTest::keyClick(eyedropper, Qt::Key_Space);
            // While the drag runs, an override cursor is set with the tool's own hotspot, so the
            // point that gets picked matches the cursor shape on screen.
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->hotSpot(), eyedropper->cursor().hotSpot());
            // The pointer is placed directly. Ending the drag then reads the colour at wherever
            // the pointer is.
            QCursor::setPos(700, 600);
            QTest::keyClick(eyedropper, end);
            QVERIFY(!QGuiApplication::overrideCursor());
            // FakeScreen::colour_at gives a fixed colour for each point, so the expected pick is
            // computed from the same source the picker reads.
            const QRgb pixel = FakeScreen::colour_at(700, 600);
            const std::int32_t colour = colour_from_rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            QCOMPARE(control<ColourSwatch>(&picker, "当前色")->colourValue(), colour);
            // The picked colour must also be what ColourPickerWindow::last_picked_colour()
            // reports.
            QCOMPARE(ColourPickerWindow::last_picked_colour(), colour);

            auto* magnifier = control<QWidget>(&picker, "取色_放大镜");
            magnifier->setFocus(Qt::TabFocusReason);
            QTest::keyClick(magnifier, Qt::Key_Space);
            QCursor::setPos(640, 500);
            QTest::keyClick(magnifier, end);
            QVERIFY(!QGuiApplication::overrideCursor());
            auto* slider = control<QSlider>(&picker, "取色_倍数");
            auto* view = control<QWidget>(&picker, "取色_放大");
            // The expected region is worked out from the view's size, the zoom factor for the
            // slider's current value and the point 640,500. It is then formatted with
            // region_info_text and qt_text for comparison with the 取色_X label.
            const CaptureRect area =
                capture_rect(view->width(), view->height(), zoom_factor(slider->value()), 640, 500);
            QCOMPARE(control<QLabel>(&picker, "取色_X")->text(),
                     qt_text(region_info_text(area.left, area.top, area.width, area.height)));
        }
    }

    // A quick second press reaches the tool as a double click: it must start a pick as the
    // first press did.
    void a_double_click_on_a_tool_starts_a_pick_like_a_press() {
        FakePlatform platform;
        FakeScreen screen;
        ColourPickerWindow picker(platform, screen, nullptr);
        // Moving the window to 100,100 fixes where its controls lie on the screen, and so which
        // global points the events below carry.
        picker.move(100, 100);
        QVERIFY(show_active(picker));
        auto* current = control<ColourSwatch>(&picker, "当前色");
        const auto screen_colour = [](QPoint at) {
            const QRgb pixel = FakeScreen::colour_at(at.x(), at.y());
            return colour_from_rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
        };

        auto* palette = control<QWidget>(&picker, "色块");
        const QPoint on_palette = palette->mapToGlobal(QPoint(30, 60));
        // A double click with no press before it must still pick at once: the current colour takes
        // the screen pixel under that point.
        send_mouse(palette, QEvent::MouseButtonDblClick, on_palette, Qt::LeftButton,
                   Qt::LeftButton);
        QCOMPARE(current->colourValue(), screen_colour(on_palette));
        send_mouse(palette, QEvent::MouseButtonRelease, on_palette, Qt::LeftButton, {});

        auto* eyedropper = control<QWidget>(&picker, "取色_光标");
        const QPoint start = eyedropper->mapToGlobal(QPoint(16, 16));
        send_mouse(eyedropper, QEvent::MouseButtonDblClick, start, Qt::LeftButton, Qt::LeftButton);
        // Moving with the left button held drags the pick, so the colour follows the pointer even
        // before the button is released.
        send_mouse(eyedropper, QEvent::MouseMove, QPoint(700, 600), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(current->colourValue(), screen_colour(QPoint(700, 600)));
        send_mouse(eyedropper, QEvent::MouseButtonRelease, QPoint(700, 600), Qt::LeftButton, {});

        auto* magnifier = control<QWidget>(&picker, "取色_放大镜");
        auto* region = control<QLabel>(&picker, "取色_X");
        const QString before = region->text();
        send_mouse(magnifier, QEvent::MouseButtonDblClick, magnifier->mapToGlobal(QPoint(16, 16)),
                   Qt::LeftButton, Qt::LeftButton);
        send_mouse(magnifier, QEvent::MouseMove, QPoint(640, 500), Qt::NoButton, Qt::LeftButton);
        send_mouse(magnifier, QEvent::MouseButtonRelease, QPoint(640, 500), Qt::LeftButton, {});
        // The region label changes only if the double click started a magnifier pick.
        QVERIFY(region->text() != before);
    }

    void a_choice_in_a_radio_group_keeps_the_other_groups_reachable() {
        FakePlatform platform;
        const auto window = open(make_window<PosterWindow>, platform);
        QVERIFY(show_active(*window));
        // Checking 单选框3 makes it its group's Tab stop, in place of the first button of that group.
        control<QAbstractButton>(window.get(), "单选框3")->click();
        QWidget* first = control<QWidget>(window.get(), "单选框4");
        // The first three stops show that 单选框4 is still reached, and that the checked 单选框3 follows
        // it before 编辑框1.
        QCOMPARE(walk(first, {}).mid(0, 3),
                 QStringList({u("单选框4"), u("单选框3"), u("编辑框1")}));
    }

    void enter_and_space_press_the_focused_button() {
        // Return, keypad Enter and Space are each tried on a newly opened window.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            FakePlatform platform;
            const auto window = open(make_window<CountdownWindow>, platform);
            QVERIFY(show_active(*window));
            auto* generate = control<QPushButton>(window.get(), "按钮1");
            QSignalSpy clicked(generate, &QPushButton::clicked);
            generate->setFocus(Qt::TabFocusReason);
            QTest::keyClick(generate, key);
            // QTRY_COMPARE keeps waiting until the click arrives, even if it lands after the key
            // events return. Exactly one click must come.
            QTRY_COMPARE(clicked.count(), 1);
        }
    }

    void tab_leaves_a_code_box_without_typing_into_it() {
        FakePlatform platform;
        const auto window = open(make_window<CountdownWindow>, platform);
        QVERIFY(show_active(*window));
        auto* code = control<QPlainTextEdit>(window.get(), "编辑框4");
        // The box is filled first, so any Tab character typed into it would show up in the
        // comparison below.
        code->setPlainText("<div>code</div>");
        code->setFocus(Qt::TabFocusReason);
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(code->toPlainText(), QString("<div>code</div>"));
        // The focus must move on to 按钮1, the next stop after the box.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window.get(), "按钮1"));
        // The code box must not wrap its lines.
        QCOMPARE(code->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    void escape_closes_a_sub_window_and_nothing_else() {
        FakePlatform platform;
        const auto window = open(make_window<CarouselWindow>, platform);
        QVERIFY(show_active(*window));
        auto* height = control<QLineEdit>(window.get(), "编辑框1");
        height->setFocus(Qt::TabFocusReason);
        // Shift+Esc must leave the window open; only a plain Esc closes it.
        QTest::keyClick(height, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(window->isVisible());
        QTest::keyClick(height, Qt::Key_Escape);
        // Because open turned off WA_DeleteOnClose, the closed window is only hidden and can still
        // be checked here.
        QVERIFY(!window->isVisible());
    }

    void a_banner_takes_the_focus_and_opens_its_page_on_space() {
        FakePlatform platform;
        MainWindow main(platform);
        QVERIFY(show_active(main));
        auto* banner = control<QLabel>(&main, "图片框9");
        // A QLabel takes no focus by default, so the banner's focus policy must explicitly include
        // Tab focus.
        QVERIFY(banner->focusPolicy() & Qt::TabFocus);
        banner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(banner, Qt::Key_Space);
        // One Space press must hand exactly one address to the platform.
        QCOMPARE(platform.opened.size(), 1u);
    }

    void an_integer_box_keeps_its_text_while_its_context_menu_is_open() {
        FakePlatform platform;
        const auto window = open(make_window<CarouselWindow>, platform);
        QVERIFY(show_active(*window));
        auto* height = control<QLineEdit>(window.get(), "编辑框1");
        // A lone minus sign is a number the user has not finished typing.
        height->setText("-");
        // A focus loss for a popup, as when the context menu opens, must keep the unfinished text.
        QFocusEvent to_menu(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(height, &to_menu);
        QCOMPARE(height->text(), QString("-"));
        // A focus loss by Tab clears the unfinished "-", leaving the box empty.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(height, &left);
        QCOMPARE(height->text(), QString());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
