#include "tools/picker/x11_shm_screen.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/damage.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtEndian>
#include <cstdlib>
#include <optional>

#include "tools/picker/screen_copy.h"

namespace pannorix {
namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

// Pixels as QImage::Format_RGB32 holds them: 32 bits each, 0x00RRGGBB, in the byte
// order of this machine. The reader copes with nothing else.
bool is_rgb32(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    const bool native_order =
        (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    if (!native_order || (screen->root_depth != 24 && screen->root_depth != 32)) return false;
    bool packed = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == screen->root_depth) packed = formats.data->bits_per_pixel == 32;
    if (!packed) return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths))
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       visuals.data->red_mask == 0xff0000 && visuals.data->green_mask == 0xff00 &&
                       visuals.data->blue_mask == 0xff;
    return false;
}

// The rows do not overlap: said so, the compiler copies many pixels at a time.
void copy_row_opaque(const std::uint32_t* __restrict from, std::uint32_t* __restrict to,
                     int count) {
    for (int i = 0; i < count; ++i) to[i] = from[i] | 0xff000000u;
}

// A depth-24 server leaves the top byte of each pixel undefined; Format_RGB32 wants it
// opaque, as the platform's grab gives it.
void copy_opaque(const std::uint32_t* from, int width, int height, QImage& into, QPoint at) {
    for (int row = 0; row < height; ++row)
        copy_row_opaque(from + std::size_t(row) * width,
                        reinterpret_cast<std::uint32_t*>(into.scanLine(at.y() + row)) + at.x(),
                        width);
}

// A copy of part of the screen and what has changed on the screen since it was read.
struct KeptCopy {
    QImage image;
    PixelArea area;
    ScreenCopy state;
};

class X11ShmScreen final : public DesktopScreen {
  public:
    X11ShmScreen(xcb_connection_t* connection, xcb_window_t root, PixelArea root_area,
                 std::uint8_t damage_event)
        : connection_(connection), root_(root), root_area_(root_area), damage_event_(damage_event) {
        // Between drags nothing is watched and nothing kept: the server would otherwise
        // queue a report for every change on the screen for as long as the program
        // runs, and the copies hold up to three pictures of the screen.
        idle_.setSingleShot(true);
        idle_.setInterval(2000);
        idle_.callOnTimeout([this] {
            stop_watching();
            drop_segment();
        });
    }

    ~X11ShmScreen() override {
        drop_segment();
        xcb_disconnect(connection_);
    }

  protected:
    QImage grab(QScreen* screen, const QRect& area) override {
        // X11 reads device pixels; the platform maps a logical area to them by scaling
        // it about the screen's top-left corner, which both share.
        const qreal ratio = screen->devicePixelRatio();
        const QPoint origin = screen->geometry().topLeft();
        const QPoint from = origin + (area.topLeft() - origin) * ratio;
        const QSize size = area.size() * ratio;
        const PixelArea device{from.x(), from.y(), size.width(), size.height()};
        QImage image = working_ && root_area_.contains(device) ? read(device, ratio) : QImage();
        return image.isNull() ? DesktopScreen::grab(screen, area) : image;
    }

  private:
    // `wanted` as the screen shows it now, from a kept copy as far as it is still good;
    // the picture carries the screen's pixel ratio, as the platform's grab gives it.
    QImage read(const PixelArea& wanted, qreal ratio) {
        if (!watch_changes()) return give_up();
        idle_.start();
        // Two copies take turns: the one the caller still shows stays untouched, so the
        // other can be brought up to date without copying it whole first.
        KeptCopy& copy = copy_to_update();
        const ScreenCopy::Plan plan = copy.state.plan(wanted);
        if (plan.whole) {
            if (!read_into_segment(wanted)) return read_failed();
            copy.image = QImage(wanted.width, wanted.height, QImage::Format_RGB32);
            copy.image.setDevicePixelRatio(ratio);
            copy_opaque(segment_pixels(), wanted.width, wanted.height, copy.image, {});
            copy.area = wanted;
            copy.state.hold(wanted);
        }
        for (const PixelArea& part : plan.parts) {
            if (!read_into_segment(part)) return read_failed();
            copy_opaque(segment_pixels(), part.width, part.height, copy.image,
                        {part.x - copy.area.x, part.y - copy.area.y});
            copy.state.refreshed(part);
        }
        // Set on the kept copy (should the ratio change): set on a picture handed out,
        // it would copy the picture whole.
        if (copy.image.devicePixelRatio() != ratio) copy.image.setDevicePixelRatio(ratio);
        if (wanted == copy.area) return copy.image;
        return copy.image.copy(wanted.x - copy.area.x, wanted.y - copy.area.y, wanted.width,
                               wanted.height);
    }

    // A copy that nobody else holds, to build on; else one not filled yet.
    KeptCopy& copy_to_update() {
        for (KeptCopy& copy : copies_)
            if (copy.image.isDetached()) return copy;
        return copies_[0].image.isNull() ? copies_[0] : copies_[1];
    }

    // Brings both copies' records up to date with every change the server has reported
    // so far (a round trip makes sure every report sent before it has arrived). The
    // first time after a pause it starts watching, and nothing kept is good any more.
    bool watch_changes() {
        if (!damage_) {
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            if (owned(xcb_request_check(connection_, xcb_damage_create_checked(
                                                         connection_, damage, root_,
                                                         XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))))
                return false;
            damage_ = damage;
            forget_copies();
        }
        round_trip();
        while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_)) {
            if ((event->response_type & 0x7f) == damage_event_) {
                const xcb_rectangle_t& area =
                    reinterpret_cast<xcb_damage_notify_event_t*>(event)->area;
                for (KeptCopy& copy : copies_)
                    copy.state.changed({area.x, area.y, area.width, area.height});
            } else if (event->response_type == 0) {
                forget_copies();  // a failed request: trust nothing read before it
            }
            std::free(event);
        }
        return !xcb_connection_has_error(connection_);
    }

    void stop_watching() {
        if (damage_) xcb_damage_destroy(connection_, damage_);
        damage_ = 0;
        round_trip();
        while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_))
            std::free(event);
        forget_copies();
    }

    void round_trip() {
        owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    void forget_copies() {
        for (KeptCopy& copy : copies_) copy = {};
    }

    bool read_into_segment(const PixelArea& area) {
        const std::size_t bytes = std::size_t(area.width) * area.height * 4;
        if (bytes > segment_bytes_ && !make_segment(bytes)) return false;
        auto reply = owned(xcb_shm_get_image_reply(
            connection_,
            xcb_shm_get_image(connection_, root_, std::int16_t(area.x), std::int16_t(area.y),
                              std::uint16_t(area.width), std::uint16_t(area.height), ~0u,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
            nullptr));
        return reply != nullptr;
    }

    // A segment as large as the largest area read so far, kept between reads.
    // Without one (a display on another machine), nothing can be read this way.
    bool make_segment(std::size_t bytes) {
        drop_segment();
        working_ = false;
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0) return false;
        void* memory = shmat(id, nullptr, 0);
        const xcb_shm_seg_t segment = xcb_generate_id(connection_);
        const bool attached =
            memory != reinterpret_cast<void*>(-1) &&
            !owned(xcb_request_check(connection_,
                                     xcb_shm_attach_checked(connection_, segment, id, false)));
        // Once both sides are attached (or have failed) the segment needs no name: it
        // goes when the last side lets go, even if the program is killed.
        shmctl(id, IPC_RMID, nullptr);
        if (!attached) {
            if (memory != reinterpret_cast<void*>(-1)) shmdt(memory);
            return false;
        }
        segment_ = segment;
        memory_ = memory;
        segment_bytes_ = bytes;
        working_ = true;
        return true;
    }

    void drop_segment() {
        if (!memory_) return;
        xcb_shm_detach(connection_, segment_);
        xcb_flush(connection_);
        shmdt(memory_);
        memory_ = nullptr;
        segment_bytes_ = 0;
    }

    const std::uint32_t* segment_pixels() const {
        return static_cast<const std::uint32_t*>(memory_);
    }

    // A read fails where the screen has shrunk since (the server refuses an area off the
    // root window): the platform's grab reads this one, and the new size the next.
    QImage read_failed() {
        if (!working_) return give_up();
        forget_copies();
        if (auto geometry = owned(
                xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr)))
            root_area_ = {0, 0, geometry->width, geometry->height};
        return {};
    }

    // After a failure of the connection or the shared memory, the platform's grab does
    // the work from now on.
    QImage give_up() {
        working_ = false;
        idle_.stop();
        stop_watching();
        drop_segment();
        return {};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    PixelArea root_area_;
    std::uint8_t damage_event_;
    xcb_damage_damage_t damage_ = 0;  // while changes are watched
    QTimer idle_;
    bool working_ = true;

    xcb_shm_seg_t segment_ = 0;
    void* memory_ = nullptr;
    std::size_t segment_bytes_ = 0;

    KeptCopy copies_[2];
};

xcb_screen_t* screen_number(const xcb_setup_t* setup, int number) {
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
        if (number-- == 0) return screens.data;
    return nullptr;
}

// The damage extension's first event code, once it is known to be there and usable.
std::optional<std::uint8_t> damage_events(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!damage || !damage->present || !shm || !shm->present) return std::nullopt;
    auto damage_version = owned(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    auto shm_version =
        owned(xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    if (!damage_version || !shm_version) return std::nullopt;
    return std::uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
}

}  // namespace

std::unique_ptr<DesktopScreen> make_x11_shm_screen() {
    // The reader opens a connection of its own to the display Qt uses, so that it can
    // wait for the damage reports itself instead of through Qt's event queue.
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) return nullptr;
    int number = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &number);
    const auto give_up = [connection] {
        xcb_disconnect(connection);
        return nullptr;
    };
    if (xcb_connection_has_error(connection)) return give_up();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    xcb_screen_t* screen = screen_number(setup, number);
    if (!screen || !is_rgb32(setup, screen)) return give_up();
    const std::optional<std::uint8_t> damage_event = damage_events(connection);
    if (!damage_event) return give_up();
    return std::make_unique<X11ShmScreen>(
        connection, screen->root,
        PixelArea{0, 0, screen->width_in_pixels, screen->height_in_pixels}, *damage_event);
}

}  // namespace pannorix
