// The picker's cursors put their hotspot on the tool's working point at every pixel ratio,
// in the unit each window system reads: X11 takes the hotspot in the picture's device
// pixels (as the X server's own cursor image shows under Xvfb), Wayland in logical ones.

#include <QGuiApplication>
#include <QMouseEvent>
#include <QtTest>
#include <functional>

#include "fake_platform.h"
#include "picker_fake_screen.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/picker_pictures.h"
#include "ui/form/window_controls.h"

using namespace pannorix;

namespace {

struct CursorCase {
    const char* name;
    std::function<QCursor(qreal, HotspotUnit)> make;
    qreal ratio;
    QPoint device_hotspot;  // the working point, in the picture's device pixels
    int device_size;
    bool drawn_at_hotspot;  // the working point is a painted pixel (a tip), not glass
};

const CursorCase cases[] = {
    {"eyedropper", eyedropper_cursor, 1, {8, 22}, 32, true},
    {"eyedropper", eyedropper_cursor, 1.5, {12, 33}, 48, true},
    {"eyedropper", eyedropper_cursor, 2, {16, 44}, 64, true},
    {"magnifier", magnifier_cursor, 1, {14, 12}, 32, false},
    {"magnifier", magnifier_cursor, 1.5, {21, 18}, 48, false},
    {"magnifier", magnifier_cursor, 2, {28, 24}, 64, false},
    {"hand", hand_cursor, 1, {7, 0}, 32, true},
    {"hand", hand_cursor, 1.5, {15, 0}, 48, true},
    {"hand", hand_cursor, 2, {15, 0}, 48, true},
};

void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButtons buttons) {
    const QPointF local(16, 16);
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

QString label(const CursorCase& c) { return QString("%1 at %2").arg(c.name).arg(c.ratio); }

}  // namespace

class PickerCursorTest : public QObject {
    Q_OBJECT

  private slots:
    void the_hotspot_lies_on_the_working_point_in_device_pixels_for_x11() {
        for (const CursorCase& c : cases) {
            const QCursor cursor = c.make(c.ratio, HotspotUnit::device_pixels);
            const QImage picture = cursor.pixmap().toImage();
            QVERIFY2(picture.size() == QSize(c.device_size, c.device_size), qPrintable(label(c)));
            QVERIFY2(
                cursor.hotSpot() == c.device_hotspot,
                qPrintable(label(c) +
                           QString(": %1,%2").arg(cursor.hotSpot().x()).arg(cursor.hotSpot().y())));
            if (c.drawn_at_hotspot) {
                QVERIFY2(qAlpha(picture.pixel(c.device_hotspot)) > 0, qPrintable(label(c)));
            }
        }
    }

    void the_hotspot_is_in_logical_pixels_elsewhere() {
        for (const CursorCase& c : cases) {
            const QCursor cursor = c.make(c.ratio, HotspotUnit::logical_pixels);
            const qreal scale = cursor.pixmap().devicePixelRatio();
            const QPointF device = QPointF(cursor.hotSpot()) * scale;
            QVERIFY2(std::abs(device.x() - c.device_hotspot.x()) <= scale / 2 &&
                         std::abs(device.y() - c.device_hotspot.y()) <= scale / 2,
                     qPrintable(label(c)));
        }
    }

    // While a tool is dragged its cursor stands over the whole screen, not only over the
    // picker's window: the pick happens over other programs.
    void a_dragged_tool_keeps_its_cursor_everywhere_until_it_is_let_go() {
        for (const char* tool : {"取色_光标", "取色_放大镜"}) {
            pannorix::testing::FakePlatform platform;
            pannorix::testing::FakeScreen screen;
            ColourPickerWindow picker(platform, screen, nullptr);
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker));
            auto* box = control<QWidget>(&picker, tool);
            send_mouse(box, QEvent::MouseButtonPress, Qt::LeftButton);
            const QCursor* everywhere = QGuiApplication::overrideCursor();
            QVERIFY2(everywhere, tool);
            QCOMPARE(everywhere->hotSpot(), box->cursor().hotSpot());
            QCOMPARE(everywhere->pixmap().size(), box->cursor().pixmap().size());
            send_mouse(box, QEvent::MouseButtonRelease, {});
            QVERIFY2(!QGuiApplication::overrideCursor(), tool);
        }
    }
};

QTEST_MAIN(PickerCursorTest)
#include "picker_cursor_test.moc"
