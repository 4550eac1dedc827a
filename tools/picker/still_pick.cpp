/*
 * Runs one pick from a still of the desktop. start() marks the pick as waiting and asks the shared
 * ScreenshotSource. Of that source's answers, only the first that comes while waiting_ is set is
 * passed on. A picture goes to show(), which wraps it in a StillScreen and opens one StillWindow
 * per screen, each holding that screen's part of the still. Pointer and key signals from any
 * window feed point(), pick() and cancel(). Both pick() and cancel() end in close(), which drops
 * the windows and the still, so running() turns false again.
 */
#include "tools/picker/still_pick.h"

#include <QGuiApplication>
#include <QScreen>

#include "tools/picker/screenshot_source.h"
#include "tools/picker/still_screen.h"
#include "tools/picker/still_window.h"

namespace pannorix {

StillPick::StillPick(ScreenshotSource& screenshots, QObject* parent)
    : QObject(parent), screenshots_(screenshots) {
    // The source may serve other windows over the run: only answers to our request count.
    connect(&screenshots_, &ScreenshotSource::pictureTaken, this, [this](const QImage& picture) {
        // std::exchange clears waiting_ and tests its old value at once, so only the first answer
        // while we wait is taken and any later or foreign one is dropped.
        if (std::exchange(waiting_, false)) show(picture);
    });
    connect(&screenshots_, &ScreenshotSource::colourPicked, this, [this](QRgb colour) {
        if (std::exchange(waiting_, false)) emit colourPicked(colour);
    });
    connect(&screenshots_, &ScreenshotSource::refused, this, [this] {
        if (std::exchange(waiting_, false)) emit cancelled();
    });
    connect(&screenshots_, &ScreenshotSource::failed, this, [this](const QString& message) {
        if (std::exchange(waiting_, false)) emit failed(message);
    });
}

StillPick::~StillPick() = default;

void StillPick::start(const QCursor& cursor, bool one_colour_will_do) {
    // The source ignores a request while another waits; setting waiting_ then would take that
    // other request's answer as ours.
    if (running() || screenshots_.waiting()) return;
    cursor_ = cursor;
    waiting_ = true;
    screenshots_.request(one_colour_will_do);
}

// Dereferences still_, which is null before a picture arrives and after close(), so this is only
// valid between shown() and picked or cancelled.
ScreenSource& StillPick::still() { return *still_; }

void StillPick::show(const QImage& picture) {
    still_ = std::make_unique<StillScreen>(picture);
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<CaptureRect> logical;
    for (QScreen* screen : screens) {
        const QRect g = screen->geometry();
        logical.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    const std::vector<CaptureRect> parts =
        screens_on_still(logical, picture.width(), picture.height());
    for (int i = 0; i < screens.size(); ++i) {
        auto window =
            std::make_unique<StillWindow>(still_->picture(), parts[i], screens[i], cursor_);
        connect(window.get(), &StillWindow::pointedAt, this,
                [this](StillPoint p) { point(p, false); });
        connect(window.get(), &StillWindow::clickedAt, this, &StillPick::pick);
        connect(window.get(), &StillWindow::arrowPressed, this, [this](Arrow arrow, bool coarse) {
            const QImage& still = still_->picture();
            // step() clamps to the whole still, not to one screen's part, so keys can walk from
            // one screen's part onto the next.
            point(step(point_, arrow, coarse, still.width(), still.height()), true);
        });
        connect(window.get(), &StillWindow::enterPressed, this, [this] { pick(point_); });
        connect(window.get(), &StillWindow::escapePressed, this, &StillPick::cancel);
        windows_.push_back(std::move(window));
    }
    // Keys start from the middle of the main screen until the pointer says otherwise.
    const auto primary =
        std::find(screens.begin(), screens.end(), QGuiApplication::primaryScreen());
    point_ = middle_of(parts[primary == screens.end() ? 0 : primary - screens.begin()]);
    // All windows are shown before any is activated, so that focus, and with it the keys, ends up
    // on the primary screen's window.
    for (auto& window : windows_) window->showFullScreen();
    for (auto& window : windows_) {
        if (window->screen() == QGuiApplication::primaryScreen()) window->activateWindow();
    }
    emit shown();
}

void StillPick::point(StillPoint point, bool by_key) {
    point_ = point;
    for (auto& window : windows_) {
        // Every window gets the marker. A window whose part does not hold the point draws it
        // outside its own area, where it cannot be seen.
        window->setMarker(by_key ? std::optional<StillPoint>(point) : std::nullopt);
    }
    emit pointed({point.x, point.y});
}

void StillPick::pick(StillPoint point) {
    point_ = point;
    // Emitted before close(), so receivers can still read still() while handling picked.
    emit picked({point.x, point.y});
    close();
}

void StillPick::cancel() {
    // Closed first, so running() is already false when cancelled reaches its receivers.
    close();
    emit cancelled();
}

void StillPick::close() {
    for (auto& window : windows_) window->hide();
    // A window may be handling the very key or click that ends the pick.
    for (auto& window : windows_) window.release()->deleteLater();
    windows_.clear();
    still_.reset();
}

}  // namespace pannorix
