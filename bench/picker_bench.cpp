// Cost of the colour picker's screen work on a real display: one magnifier update
// (capture, stretch, show) at several factors, and one eyedropper pick. Run it through
// bench/picker_bench.sh, which provides a 1280x1024 virtual screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>

#include "app/platform/qt_platform.h"
#include "tools/picker/colour_picker_window.h"

namespace {

using pannorix::ColourPickerWindow;

void send_mouse(QWidget* target, QEvent::Type type, QPointF global, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A shown picker window with one of its tools pressed, released when it goes.
class PressedTool {
  public:
    PressedTool(const char* tool, int zoom_position) {
        window_.findChild<QSlider*>(QString::fromUtf8("取色_倍数"))->setValue(zoom_position);
        window_.show();
        QApplication::processEvents();
        tool_ = window_.findChild<QWidget*>(QString::fromUtf8(tool));
        send_mouse(tool_, QEvent::MouseButtonPress, {640, 512}, Qt::LeftButton, Qt::LeftButton);
    }
    ~PressedTool() {
        send_mouse(tool_, QEvent::MouseButtonRelease, {640, 512}, Qt::LeftButton, Qt::NoButton);
    }

    // A move of the dragged tool, handled to its end: the update it starts, then the
    // paint that update asks for.
    void move_to(QPointF global) {
        send_mouse(tool_, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        QApplication::processEvents();
    }

  private:
    pannorix::QtPlatform platform_;
    ColourPickerWindow window_{platform_};
    QWidget* tool_ = nullptr;
};

// Slider positions 1, 10, 16 and 30 are the factors 0.1, 1, 6 and 20.
void magnifier_update(benchmark::State& state) {
    PressedTool magnifier("取色_放大镜", static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) magnifier.move_to({640.0 + (step++ & 1), 512});
}
BENCHMARK(magnifier_update)->Arg(1)->Arg(10)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);

void eyedropper_pick(benchmark::State& state) {
    PressedTool eyedropper("取色_光标", 16);
    int step = 0;
    for (auto _ : state) eyedropper.move_to({900.0 + (step++ & 1), 700});
}
BENCHMARK(eyedropper_pick)->Unit(benchmark::kMicrosecond);

}  // namespace
