// Cost of the colour picker's screen work on a real display: one magnifier update
// (capture, stretch, show) at several factors, and one eyedropper pick, each beside its
// floor, the least work that gets the same pixels: one shared-memory read of the same
// rectangle. Run it through bench/picker_bench.sh, which provides a 1280x1024 virtual
// screen and prints each case's ratio to its floor.

#include <benchmark/benchmark.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <cstdlib>
#include <memory>

#include "app/platform/qt_platform.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/screen_copy.h"
#include "tools/picker/zoom_maths.h"

namespace {

using pannorix::ColourPickerWindow;
using pannorix::PixelArea;

// Both sides of a case move the pointer the same way: one pixel right and back, so two
// rectangles take turns.
QPoint pointer_at(int step, QPoint start) { return start + QPoint(step & 1, 0); }

const QPoint magnifier_start(640, 512);
const QPoint eyedropper_start(900, 700);

void send_mouse(QWidget* target, QEvent::Type type, QPointF global, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A shown picker window with its zoom slider at a position; the floors show it too, so
// that both sides read the same screen.
class ShownPicker {
  public:
    explicit ShownPicker(int zoom_position) {
        zoom_->setValue(zoom_position);
        window_.show();
        QApplication::processEvents();
    }

    QWidget* child(const char* name) {
        return window_.findChild<QWidget*>(QString::fromUtf8(name));
    }

    // The screen rectangle the magnifier reads with the pointer at `pointer`: the part
    // of what its view shows that lies on the screen.
    PixelArea magnifier_area(QPoint pointer, const PixelArea& screen) {
        const QWidget* view = child("取色_放大");
        const pannorix::CaptureRect rect =
            pannorix::capture_rect(view->width(), view->height(),
                                   pannorix::zoom_factor(zoom_->value()), pointer.x(), pointer.y());
        return pannorix::intersection({rect.left, rect.top, rect.width, rect.height}, screen);
    }

  private:
    pannorix::QtPlatform platform_;
    ColourPickerWindow window_{platform_};
    QSlider* zoom_ = window_.findChild<QSlider*>(QString::fromUtf8("取色_倍数"));
};

// One of the picker's tools pressed, released when it goes.
class PressedTool {
  public:
    PressedTool(ShownPicker& picker, const char* tool) : tool_(picker.child(tool)) {
        send_mouse(tool_, QEvent::MouseButtonPress, {640, 512}, Qt::LeftButton, Qt::LeftButton);
    }
    ~PressedTool() {
        send_mouse(tool_, QEvent::MouseButtonRelease, {640, 512}, Qt::LeftButton, Qt::NoButton);
    }

    // A move of the dragged tool, handled to its end: the update it starts, then the
    // paint that update asks for.
    void move_to(QPoint global) {
        send_mouse(tool_, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        QApplication::processEvents();
    }

  private:
    QWidget* tool_;
};

// The display's root window read through one shared-memory segment, attached once and
// as large as the whole screen: what any reader of the screen must at least do.
class ShmReader {
  public:
    ShmReader() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        screen_ = {0, 0, screen->width_in_pixels, screen->height_in_pixels};
        const int id =
            shmget(IPC_PRIVATE, std::size_t(screen_.width) * screen_.height * 4, IPC_CREAT | 0600);
        if (id < 0) return;
        void* memory = shmat(id, nullptr, 0);
        const xcb_shm_seg_t segment = xcb_generate_id(connection_);
        xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_shm_attach_checked(connection_, segment, std::uint32_t(id), false));
        const bool refused = error != nullptr;
        std::free(error);
        // Both sides have attached (or failed to): the segment goes when both let go.
        shmctl(id, IPC_RMID, nullptr);
        if (memory != reinterpret_cast<void*>(-1)) memory_ = memory;
        if (memory_ && !refused) segment_ = segment;
    }
    ~ShmReader() {
        if (segment_) xcb_shm_detach(connection_, segment_);
        xcb_disconnect(connection_);
        if (memory_) shmdt(memory_);
    }
    ShmReader(const ShmReader&) = delete;
    ShmReader& operator=(const ShmReader&) = delete;

    // False where the display is out of reach or shares no memory with this program.
    bool attached() const { return segment_ != 0; }
    const PixelArea& screen() const { return screen_; }

    // The pixels of `area` as the screen shows them now, in the segment, without a copy
    // (in a depth-24 picture the top byte of each pixel is left as the server sends it).
    QImage read(const PixelArea& area) {
        std::free(xcb_shm_get_image_reply(
            connection_,
            xcb_shm_get_image(connection_, root_, std::int16_t(area.x), std::int16_t(area.y),
                              std::uint16_t(area.width), std::uint16_t(area.height), ~0u,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
            nullptr));
        return QImage(static_cast<const uchar*>(memory_), area.width, area.height, area.width * 4,
                      QImage::Format_RGB32);
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    PixelArea screen_;
    xcb_shm_seg_t segment_ = 0;
    void* memory_ = nullptr;
};

// A reader for a floor, or the floor skipped with the reason.
std::unique_ptr<ShmReader> floor_reader(benchmark::State& state) {
    auto reader = std::make_unique<ShmReader>();
    if (reader->attached()) return reader;
    state.SkipWithError("the display shares no memory with this program");
    return nullptr;
}

// The picker's reader is one for the whole run, and what it keeps from one case serves
// the next (a whole-screen copy serves every smaller area): the cases run from the
// smallest area to the largest, so that each starts by reading its own areas whole and
// then goes on as a drag at its size alone would. The floors do not use that reader.

// Per move, with the pointer one pixel right or back:
// - the pick: the move's handling in full. The reader collects the server's damage
//   reports (a round trip), then reads the one pixel whole into the first of its two
//   copies, as that copy held the other pixel. The window's repaint lies elsewhere.
// - the floor: that pixel read into the segment and wrapped as a picture.
void eyedropper_pick(benchmark::State& state) {
    ShownPicker picker(16);
    PressedTool eyedropper(picker, "取色_光标");
    int step = 0;
    for (auto _ : state) eyedropper.move_to(pointer_at(step++, eyedropper_start));
}
BENCHMARK(eyedropper_pick)->Unit(benchmark::kMicrosecond);

void eyedropper_pick_floor(benchmark::State& state) {
    ShownPicker picker(16);
    const std::unique_ptr<ShmReader> reader = floor_reader(state);
    if (!reader) return;
    int step = 0;
    for (auto _ : state) {
        const QPoint pointer = pointer_at(step++, eyedropper_start);
        benchmark::DoNotOptimize(reader->read({pointer.x(), pointer.y(), 1, 1}));
    }
}
BENCHMARK(eyedropper_pick_floor)->Unit(benchmark::kMicrosecond);

// Per move, with the pointer one pixel right or back, so that two areas take turns:
// - the update: the move's handling in full. The reader's two copies take turns too,
//   each holding one of the areas, so after a round trip for the damage reports it
//   reads again only what they say changed. Only the picker's own repaint changes the
//   screen: where the area covers its window (factors 1 and 0.1) the repainted parts
//   within it (the view, the region label) are read again on every move; at 20 and 6
//   nothing is read.
// - the floor: the same area read whole into the segment and wrapped as a picture,
//   beside the same window, which does not repaint. A whole read costs the same whether
//   the pixels changed or not, so the still screen gives the floor no discount.
// Slider positions 30, 16, 10 and 1 are the factors 20, 6, 1 and 0.1.
void magnifier_update(benchmark::State& state) {
    ShownPicker picker(static_cast<int>(state.range(0)));
    PressedTool magnifier(picker, "取色_放大镜");
    int step = 0;
    for (auto _ : state) magnifier.move_to(pointer_at(step++, magnifier_start));
}
BENCHMARK(magnifier_update)->Arg(30)->Arg(16)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

void magnifier_update_floor(benchmark::State& state) {
    ShownPicker picker(static_cast<int>(state.range(0)));
    const std::unique_ptr<ShmReader> reader = floor_reader(state);
    if (!reader) return;
    const PixelArea areas[] = {
        picker.magnifier_area(pointer_at(0, magnifier_start), reader->screen()),
        picker.magnifier_area(pointer_at(1, magnifier_start), reader->screen())};
    int step = 0;
    for (auto _ : state) benchmark::DoNotOptimize(reader->read(areas[step++ & 1]));
}
BENCHMARK(magnifier_update_floor)->Arg(30)->Arg(16)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
