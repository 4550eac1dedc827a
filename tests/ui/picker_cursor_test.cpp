// The picker's cursors put their hotspot on the tool's working point at every pixel ratio,
// in the unit each window system reads: X11 takes the hotspot in the picture's device
// pixels (as the X server's own cursor image shows under Xvfb), Wayland in logical ones.

#include <QtTest>
#include <functional>

#include "tools/picker/picker_pictures.h"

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
};

QTEST_MAIN(PickerCursorTest)
#include "picker_cursor_test.moc"
