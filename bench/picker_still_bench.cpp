// Cost of picking from a still of the screen on a Wayland desktop: from a press on the
// eyedropper to the still on the screen (the portal's screenshot, reading it, showing
// it), and one pointer move over the still with the magnifier at factors 0.1, 1 and 20.
// Run it through bench/picker_still_bench.sh, which provides the desktop and its portal.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QWindow>

#include "app/platform/qt_platform.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/still_window.h"

namespace {

using pannorix::ColourPickerWindow;
using pannorix::StillWindow;

void send_mouse(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

StillWindow* shown_still() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* still = qobject_cast<StillWindow*>(widget);
        if (still && still->isVisible() && still->windowHandle() &&
            still->windowHandle()->isExposed()) {
            return still;
        }
    }
    return nullptr;
}

// Handles events until the condition holds; false after 10 s.
template <typename Condition>
bool wait_for(Condition condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 10000) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

class Picker {
  public:
    explicit Picker(int zoom_position) {
        window_.findChild<QSlider*>(QString::fromUtf8("取色_倍数"))->setValue(zoom_position);
        window_.show();
        wait_for([this] { return window_.windowHandle() && window_.windowHandle()->isExposed(); });
    }

    // Presses a tool and waits for the still; null if it never came.
    StillWindow* press(const char* tool) {
        QWidget* box = window_.findChild<QWidget*>(QString::fromUtf8(tool));
        send_mouse(box, QEvent::MouseButtonPress, {16, 16}, Qt::LeftButton, Qt::LeftButton);
        send_mouse(box, QEvent::MouseButtonRelease, {16, 16}, Qt::LeftButton, Qt::NoButton);
        return wait_for(shown_still) ? shown_still() : nullptr;
    }

    static void cancel(StillWindow* still) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(still, &escape);
        wait_for([] { return shown_still() == nullptr; });
    }

  private:
    pannorix::QtPlatform platform_;
    ColourPickerWindow window_{platform_};
};

void press_to_still(benchmark::State& state) {
    Picker picker(16);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        StillWindow* still = picker.press("取色_光标");
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!still) {
            state.SkipWithError("no still: is the screenshot portal running?");
            break;
        }
        Picker::cancel(still);
    }
}
BENCHMARK(press_to_still)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Slider positions 1, 10 and 30 are the factors 0.1, 1 and 20.
void move_on_still(benchmark::State& state) {
    Picker picker(static_cast<int>(state.range(0)));
    StillWindow* still = picker.press("取色_放大镜");
    if (!still) {
        state.SkipWithError("no still: is the screenshot portal running?");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        send_mouse(still, QEvent::MouseMove, {640.0 + (step++ & 1), 512}, Qt::NoButton,
                   Qt::NoButton);
        QApplication::processEvents();
    }
    Picker::cancel(still);
}
BENCHMARK(move_on_still)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
