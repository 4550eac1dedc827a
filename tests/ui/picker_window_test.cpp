// The colour picker window as a designer uses it: its controls, the eyedropper, the
// palette and the magnifier driven by press, move and release, and the copy buttons.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "picker_fake_screen.h"
#include "tools/notations/colour_notations.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/colour_swatch.h"
#include "tools/picker/magnifier_view.h"
#include "tools/picker/palette_picture.h"
#include "tools/picker/picker_pictures.h"

using namespace pannorix;
using pannorix::testing::FakePlatform;
using pannorix::testing::FakeScreen;

namespace {

// The eight notation boxes in row order. box_texts reads them in this order, so it has to match
// the order of colour_notations and the copy buttons numbered 1 to 8, as the copy test pairs
// texts[row] with button row+1.
const char* const box_names[] = {"取色_10进制", "取色_16进制", "取色_RGB", "取色_HSL",
                                 "取色_HTML",   "取色_VB",     "取色_C",   "取色_Delphi"};

// Finds a child of the given type with that object name anywhere under the window. A missing or
// mistyped control aborts the run through qFatal instead of returning null, so callers can use the
// result directly.
template <typename T>
T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromUtf8(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// Converts the global point into the target's local coordinates and delivers the event
// synchronously, so the widget's handler has run when this returns. button is the one that
// changed, and buttons is the set held after the event.
void send_mouse(QWidget* target, QEvent::Type type, QPointF global, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
void press(QWidget* target, QPointF global) {
    send_mouse(target, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
}
// A move with the left button still held, the way a drag reaches the widget.
void drag_to(QWidget* target, QPointF global) {
    send_mouse(target, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
}
// A move with no button held, as when the button went up somewhere the widget did not see.
void hover(QWidget* target, QPointF global) {
    send_mouse(target, QEvent::MouseMove, global, Qt::NoButton, Qt::NoButton);
}
// The left button goes up, so no button is held afterwards.
void release(QWidget* target, QPointF global) {
    send_mouse(target, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
}

QStringList box_texts(QWidget* window) {
    QStringList texts;
    // Reads all eight boxes through control, so a renamed box aborts the run instead of giving a
    // short list.
    for (const char* name : box_names) texts << control<QLineEdit>(window, name)->text();
    return texts;
}

// The eight box texts a colour must produce.
QStringList notations_of(QRgb pixel) {
    QStringList texts;
    for (const ColourNotation& notation : colour_notations)
        texts << QString::fromStdString(notation.text(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    return texts;
}

std::int32_t value_of(QRgb pixel) {
    // The integer form that swatches and last_picked_colour report, built from the three channels
    // with alpha dropped.
    return colour_from_rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Compares the pixel content through QImage rather than the pixmap objects themselves.
bool same_picture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

}  // namespace

// init builds a fresh window for each slot and cleanup deletes it. last_picked_colour is read
// through the class, not a window, and it carries over between windows and slots. The slots
// therefore depend on their order: the first one expects nothing picked yet.
class PickerWindowTest : public QObject {
    Q_OBJECT

  private:
    FakePlatform platform_;
    // Its captures counter is reset in init and counts how many times the magnifier grabbed the
    // screen.
    FakeScreen screen_;
    QWidget* window_ = nullptr;

    // Each accessor looks up its control again on every call, so it keeps working after window_ is
    // replaced.
    ColourSwatch* current() { return control<ColourSwatch>(window_, "当前色"); }
    ColourSwatch* comparison() { return control<ColourSwatch>(window_, "对比色"); }
    QLabel* eyedropper() { return control<QLabel>(window_, "取色_光标"); }
    QLabel* magnifier() { return control<QLabel>(window_, "取色_放大镜"); }
    QLabel* palette() { return control<QLabel>(window_, "色块"); }
    MagnifierView* view() { return control<MagnifierView>(window_, "取色_放大"); }
    QString region() { return control<QLabel>(window_, "取色_X")->text(); }

  private slots:
    // Resets the recorded clipboard, messages and capture count. It then shows the window at 50,50
    // and waits until it is exposed, before any slot maps points or grabs pictures.
    void init() {
        platform_ = FakePlatform{};
        screen_.captures = 0;
        window_ = new ColourPickerWindow(platform_, screen_);
        window_->move(50, 50);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    // Deletes whichever window window_ points to at the end, including the one a slot created in
    // place of the first.
    void cleanup() { delete window_; }

    // Runs first: nothing has been picked yet in this run.
    void eyedropperPressAndReleaseWithoutMoving() {
        QCOMPARE(ColourPickerWindow::last_picked_colour(), 0);
        press(eyedropper(), {700, 900});
        // While the button is held, the eyedropper shows the empty frame and a cursor with its hot
        // spot at 8,22.
        QVERIFY(same_picture(eyedropper()->pixmap(), empty_tool_frame(1)));
        QCOMPARE(eyedropper()->cursor().hotSpot(), QPoint(8, 22));
        // The press loads last_picked_colour into the comparison swatch, and that is still 0 here.
        QCOMPARE(comparison()->colourValue(), 0);  // black on the first use in a run
        release(eyedropper(), {700, 900});
        // A release without any move leaves the current swatch white and the boxes empty. It still
        // stores the pixel under the release as the last picked colour.
        QCOMPARE(current()->colourValue(), 0xFFFFFF);
        QCOMPARE(box_texts(window_), QStringList(8, QString()));
        QCOMPARE(ColourPickerWindow::last_picked_colour(),
                 value_of(FakeScreen::colour_at(700, 900)));
        // After the release, the icon and the hot spot at 7,0 come back.
        QVERIFY(same_picture(eyedropper()->pixmap(), eyedropper_icon(1)));
        QCOMPARE(eyedropper()->cursor().hotSpot(), QPoint(7, 0));
    }

    void opensWithItsControlsInPlace() {
        QCOMPARE(window_->windowTitle(), QString::fromUtf8("屏幕取色器"));
        QCOMPARE(window_->size(), QSize(620, 401));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        struct Place {
            const char* name;
            QRect geometry;
            const char* caption;
        };
        // Each geometry is relative to the control's own parent, so both colour slots at y 21 sit
        // inside the group box. A null caption skips the text check, while an empty one requires
        // empty text.
        const Place places[] = {
            {"取色_分组框", {9, 6, 290, 69}, "保存的颜色(左键单击作为对比色,右键单击删除)"},
            {"取色_保存", {312, 15, 90, 24}, "← 保存当前色"},
            {"取色_光标", {11, 83, 32, 32}, nullptr},
            {"取色_放大镜", {55, 83, 32, 32}, nullptr},
            {"标签25", {106, 76, 191, 15}, "当前色                   对比色"},
            {"当前色", {105, 93, 97, 31}, nullptr},
            {"对比色", {201, 93, 97, 31}, nullptr},
            {"色块", {9, 130, 80, 200}, nullptr},
            {"标签26", {105, 137, 48, 11}, "10进制:"},
            {"标签57", {105, 215, 48, 11}, "HSL:"},
            {"标签32", {105, 319, 48, 11}, "Delphi:"},
            {"取色_10进制", {155, 133, 110, 20}, nullptr},
            {"取色_Delphi", {155, 315, 110, 20}, nullptr},
            {"按钮1", {272, 133, 35, 20}, "复制"},
            {"按钮8", {272, 315, 35, 20}, "复制"},
            {"取色_X", {7, 342, 298, 12}, ""},
            {"取色_倍数标签", {458, 10, 100, 14}, "放大倍数:6"},
            {"取色_倍数", {413, 26, 194, 18}, nullptr},
            {"取色_放大", {312, 45, 300, 315}, nullptr},
            {"取色_颜色1", {28, 21, 34, 34}, nullptr},
            {"取色_颜色5", {224, 21, 34, 34}, nullptr},
        };
        // The caption is checked through whichever of label, button or group box the widget turns
        // out to be. A widget of any other type only has its geometry checked.
        for (const Place& place : places) {
            QWidget* widget = control<QWidget>(window_, place.name);
            QCOMPARE(widget->geometry(), place.geometry);
            if (!place.caption) continue;
            const QString caption = QString::fromUtf8(place.caption);
            if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), caption);
            if (auto* button = qobject_cast<QPushButton*>(widget))
                QCOMPARE(button->text(), caption);
            if (auto* group = qobject_cast<QGroupBox*>(widget)) QCOMPARE(group->title(), caption);
        }
        QCOMPARE(box_texts(window_), QStringList(8, QString()));
        QCOMPARE(current()->colourValue(), 0xFFFFFF);
        QCOMPARE(comparison()->colourValue(), 0xFFFFFF);
        QVERIFY(!view()->isStretching());
        QVERIFY(view()->hasPicture());
        QVERIFY(same_picture(palette()->pixmap(), QPixmap::fromImage(palette_picture())));
        QCOMPARE(eyedropper()->cursor().hotSpot(), QPoint(7, 0));
        QCOMPARE(palette()->cursor().hotSpot(), QPoint(7, 0));
        QCOMPARE(magnifier()->cursor().shape(), Qt::PointingHandCursor);
        auto* slider = control<QSlider>(window_, "取色_倍数");
        // The slider starts at 16 on a range of 1 to 30, with a page step of 5.
        QCOMPARE(slider->value(), 16);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 30);
        QCOMPARE(slider->pageStep(), 5);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    }

    void eyedropperDragPicksEveryMoveAndRemembersTheRelease() {
        // Each move while the button is held fills the boxes and the current swatch from the pixel
        // under the pointer. The point 300.25,200.25 reads pixel 300,200.
        press(eyedropper(), {100, 100});
        drag_to(eyedropper(), {300.25, 200.25});
        QCOMPARE(box_texts(window_), notations_of(FakeScreen::colour_at(300, 200)));
        // Points far outside the window are still read from the screen.
        drag_to(eyedropper(), {1279, 1023});  // far outside the window
        QCOMPARE(box_texts(window_), notations_of(FakeScreen::colour_at(1279, 1023)));
        QCOMPARE(current()->colourValue(), value_of(FakeScreen::colour_at(1279, 1023)));
        // The release reads the pixel once more for the next comparison, but the swatch and
        // the boxes keep the colour of the last move.
        release(eyedropper(), {1000, 20});
        QCOMPARE(box_texts(window_), notations_of(FakeScreen::colour_at(1279, 1023)));
        // The release reads the pixel at 1000,20, and that value becomes last_picked_colour.
        const std::int32_t released = value_of(FakeScreen::colour_at(1000, 20));
        QCOMPARE(ColourPickerWindow::last_picked_colour(), released);

        // Moves after the release pick nothing; the next press compares with the release.
        drag_to(eyedropper(), {5, 5});
        // A move after the release leaves the swatch at the colour of the last drag.
        QCOMPARE(current()->colourValue(), value_of(FakeScreen::colour_at(1279, 1023)));
        press(eyedropper(), {5, 5});
        QCOMPARE(comparison()->colourValue(), released);
        release(eyedropper(), {5, 5});
    }

    void last_picked_colourOutlivesTheWindow() {
        // The pixel under the release at 640,480 becomes the remembered colour.
        press(eyedropper(), {0, 0});
        release(eyedropper(), {640, 480});
        delete window_;
        // The new window is never shown, and cleanup deletes it in place of the first one.
        window_ = new ColourPickerWindow(platform_, screen_);
        // A new window starts its comparison swatch white and loads the remembered colour only on
        // the next press.
        QCOMPARE(comparison()->colourValue(), 0xFFFFFF);
        press(eyedropper(), {0, 0});
        QCOMPARE(comparison()->colourValue(), value_of(FakeScreen::colour_at(640, 480)));
        release(eyedropper(), {0, 0});
    }

    void paletteGivesTheColourOnTheScreen() {
        // After show_window, the expected texts are the palette's own colours under the pointer.
        // They are checked through box 4, the HTML notation.
        screen_.show_window(window_);
        const QPoint origin = palette()->mapToGlobal(QPoint(0, 0));
        const auto swatch_centre = [&](int column, int row) {
            // The global centre of a swatch: the palette's global top-left, plus the swatch origin
            // inside the palette, plus 8,8.
            return QPointF(origin + palette_swatch_origin(column, row) + QPoint(8, 8));
        };
        const std::int32_t last_picked = ColourPickerWindow::last_picked_colour();

        press(palette(), swatch_centre(1, 9));
        QCOMPARE(box_texts(window_)[4], QString("#FF9900"));
        drag_to(palette(), swatch_centre(2, 0));
        QCOMPARE(box_texts(window_)[4], QString("#0000FF"));
        // The point 40,3 from the palette's corner falls between swatches and reads white. The
        // corner itself lies on the frame and reads #CCCCCC.
        drag_to(palette(), QPointF(origin) + QPointF(40, 3));  // a gap
        QCOMPARE(box_texts(window_)[4], QString("#FFFFFF"));
        drag_to(palette(), QPointF(origin));  // the frame
        QCOMPARE(box_texts(window_)[4], QString("#CCCCCC"));
        // Dragged beyond the palette, it stops picking until the pointer comes back.
        drag_to(palette(), QPointF(origin) + QPointF(200, 8));
        QCOMPARE(box_texts(window_)[4], QString("#CCCCCC"));
        release(palette(), QPointF(origin) + QPointF(200, 8));
        // Palette picks do not change last_picked_colour.
        QCOMPARE(ColourPickerWindow::last_picked_colour(), last_picked);
    }

    void paletteStopsWithTheButton() {
        screen_.show_window(window_);
        const QPoint origin = palette()->mapToGlobal(QPoint(0, 0));
        // Presses 4,4 inside swatch 0,0.
        press(palette(), QPointF(origin + palette_swatch_origin(0, 0) + QPoint(4, 4)));
        QCOMPARE(box_texts(window_)[4], QString("#9900FF"));
        // The button went up where the palette did not see it: hovering picks nothing.
        hover(palette(), QPointF(origin + palette_swatch_origin(3, 3) + QPoint(4, 4)));
        QCOMPARE(box_texts(window_)[4], QString("#9900FF"));
        // A later move with the button held still picks nothing, because picking ended with the
        // hover and no new press has come.
        drag_to(palette(), QPointF(origin + palette_swatch_origin(3, 3) + QPoint(4, 4)));
        QCOMPARE(box_texts(window_)[4], QString("#9900FF"));
    }

    void magnifierPressAndReleaseWithoutMoving() {
        press(magnifier(), {400, 400});
        // A press on the magnifier starts stretching and drops the view's picture.
        QVERIFY(view()->isStretching());
        QVERIFY(!view()->hasPicture());
        QVERIFY(same_picture(magnifier()->pixmap(), empty_tool_frame(1)));
        QCOMPARE(magnifier()->cursor().hotSpot(), QPoint(14, 12));
        // A release without any move captures nothing and leaves the region label empty.
        release(magnifier(), {400, 400});
        QCOMPARE(region(), QString());
        QCOMPARE(screen_.captures, 0);
        QVERIFY(same_picture(magnifier()->pixmap(), magnifier_icon(1)));
        QCOMPARE(magnifier()->cursor().hotSpot(), QPoint(7, 0));
    }

    void magnifierShowsTheAreaAroundThePointer() {
        press(magnifier(), {0, 0});
        drag_to(magnifier(), {10, 10});
        // The shown area is centred on the pointer with its corner truncated. At 10,10 with width
        // 49 and height 52, x is 10-24.5=-14.5, truncated to -14, and y is 10-26=-16. QTRY waits
        // because the view updates later than the move.
        QTRY_COMPARE(region(), QString::fromUtf8("区域信息: X: -14 Y: -16 宽: 49 高: 52"));
        QCOMPARE(view()->shownArea(), QRect(-14, -16, 49, 52));
        // Off the screen the view is black.
        QCOMPARE(view()->grab().toImage().pixelColor(3, 3), QColor(Qt::black));

        // The slider is read at every move; at factor 20 a pixel is a block of about 21.
        auto* slider = control<QSlider>(window_, "取色_倍数");
        slider->setValue(30);
        QCOMPARE(control<QLabel>(window_, "取色_倍数标签")->text(),
                 QString::fromUtf8("放大倍数:20"));
        drag_to(magnifier(), {500, 500});
        // At factor 20 the area is 14 by 15. x is 500-7=493, and y is 500-7.5=492.5, truncated to
        // 492.
        QTRY_COMPARE(view()->shownArea(), QRect(493, 492, 14, 15));
        const QImage shown = view()->grab().toImage();
        // The view draws the area over 298 by 313 pixels inside a one-pixel border. Pixel 500,500
        // is column 7 and row 8, so the block starts at 1+7*298/14=150 and 1+8*313/15=167.
        // Stepping back 10 pixels lands in the block of pixel 499.
        const int block_x = 1 + (500 - 493) * 298 / 14, block_y = 1 + (500 - 492) * 313 / 15;
        QCOMPARE(shown.pixel(block_x + 10, block_y + 10), FakeScreen::colour_at(500, 500));
        QCOMPARE(shown.pixel(block_x - 10, block_y + 10), FakeScreen::colour_at(499, 500));
        release(magnifier(), {500, 500});
        QCOMPARE(box_texts(window_), QStringList(8, QString()));  // the colour is untouched
        QCOMPARE(view()->shownArea(), QRect(493, 492, 14, 15));   // the view keeps its picture
    }

    void magnifierCoalescesMovesAndShowsTheLastOne() {
        press(magnifier(), {0, 0});
        // Five moves arrive before the view updates, so only the last one, at 140, is captured,
        // and only once.
        for (int x = 100; x <= 140; x += 10) drag_to(magnifier(), {qreal(x), 300});
        QTRY_COMPARE(view()->shownArea().x(), 115);  // 140 - 24.5, truncated
        QCOMPARE(screen_.captures, 1);
        // A move still waiting when the button goes up is shown before the drag ends.
        drag_to(magnifier(), {900, 300});
        // The pending move to 900 is flushed at the release: 900-24.5=875.5 truncates to 875, and
        // that is the second capture.
        release(magnifier(), {900, 300});
        QCOMPARE(view()->shownArea().x(), 875);
        QCOMPARE(screen_.captures, 2);
    }

    void copyButtonsCopyTheirRowSilently() {
        press(eyedropper(), {0, 0});
        // A drag fills the boxes, so every copied row has text.
        drag_to(eyedropper(), {51, 153});
        release(eyedropper(), {51, 153});
        const QStringList texts = box_texts(window_);
        // Button 6 copies the edited VB text, not the picked colour, so each button copies its
        // box's current text.
        control<QLineEdit>(window_, "取色_VB")->setText(QString::fromUtf8("改过的"));
        for (int row = 0; row < 8; ++row) {
            const QString name = QString("按钮%1").arg(row + 1);
            control<QPushButton>(window_, name.toUtf8().constData())->click();
            const QString expected = row == 5 ? QString::fromUtf8("改过的") : texts[row];
            QCOMPARE(QString::fromStdString(platform_.clipboard), expected);
        }
        control<QLineEdit>(window_, "取色_C")->clear();
        // Copying the cleared C box overwrites the old clipboard with an empty string.
        platform_.clipboard = "old";
        control<QPushButton>(window_, "按钮7")->click();
        QCOMPARE(QString::fromStdString(platform_.clipboard), QString());
        // No copy shows a message.
        QVERIFY(platform_.messages.empty());
    }

    // The copy shows itself on the button for a moment; the focus stays where it was and
    // screen readers hear which notation each button copies.
    void aCopyButtonConfirmsBrieflyAndNamesItsRow() {
        auto* hexadecimal = control<QPushButton>(window_, "按钮2");
        // Each button's accessible name combines the copy caption with the notation of its row.
        QCOMPARE(hexadecimal->accessibleName(), QString::fromUtf8("复制 16进制"));
        QCOMPARE(control<QPushButton>(window_, "按钮8")->accessibleName(),
                 QString::fromUtf8("复制 Delphi"));
        auto* box = control<QLineEdit>(window_, "取色_RGB");
        box->setFocus();
        hexadecimal->click();
        QCOMPARE(hexadecimal->text(), QString::fromUtf8("✓"));
        // A second click during the confirmation keeps the check mark.
        hexadecimal->click();
        QCOMPARE(hexadecimal->text(), QString::fromUtf8("✓"));
        // Clicking leaves the keyboard focus on the box.
        QCOMPARE(QApplication::focusWidget(), box);
        // Within three seconds, the button's caption returns.
        QTRY_COMPARE_WITH_TIMEOUT(hexadecimal->text(), QString::fromUtf8("复制"), 3000);
        QVERIFY(platform_.messages.empty());
    }
};

QTEST_MAIN(PickerWindowTest)
#include "picker_window_test.moc"
