// The three ways of taking from the screen: the eyedropper and the magnifier, dragged
// from their boxes, and the palette, picked from in place.

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <cmath>

#include "tools/notations/colour_notations.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/colour_swatch.h"
#include "tools/picker/magnifier_view.h"
#include "tools/picker/picker_pictures.h"
#include "tools/picker/screen_source.h"
#include "tools/picker/zoom_maths.h"
#include "ui/qt_text.h"
#include "ui/widgets/label_text.h"

namespace pannorix {
namespace {

// The eyedropper's last release, kept for the whole run.
std::int32_t colour_at_last_release = 0;

bool is_left(QEvent* event, QEvent::Type type) {
    return event->type() == type && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// A quick second press arrives as a double click instead of a press: it starts a pick
// all the same.
bool is_left_press(QEvent* event) {
    return is_left(event, QEvent::MouseButtonPress) || is_left(event, QEvent::MouseButtonDblClick);
}

// Space or Enter on a focused tool starts its drag and, once the arrow keys (or the
// mouse) have put the pointer, ends it there.
bool is_pick_key(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPointF global_position(QEvent* event) {
    return static_cast<QMouseEvent*>(event)->globalPosition();
}

}  // namespace

std::int32_t ColourPickerWindow::last_picked_colour() { return colour_at_last_release; }

void ColourPickerWindow::remember_pick(std::int32_t colour) { colour_at_last_release = colour; }

bool ColourPickerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == eyedropper_) return eyedropperEvent(event);
    if (watched == magnifier_) return magnifierEvent(event);
    if (watched == palette_) return paletteEvent(event);
    return SubWindow::eventFilter(watched, event);
}

bool ColourPickerWindow::eyedropperEvent(QEvent* event) {
    if (still_pick_) return stillToolEvent(StillTool::eyedropper, event);
    if (is_left_press(event)) {
        begin_eyedropper_drag();
        return true;
    }
    if (event->type() == QEvent::MouseMove && eyedropper_active_) {
        pick_screen_colour(global_position(event));
        return true;
    }
    if (is_left(event, QEvent::MouseButtonRelease)) {
        end_eyedropper_drag(global_position(event));
        return true;
    }
    if (is_pick_key(event)) {
        if (!eyedropper_active_) {
            begin_eyedropper_drag();
        } else {
            // No move may have come since the pointer was last put: show where it is.
            pick_screen_colour(QCursor::pos());
            end_eyedropper_drag(QCursor::pos());
        }
        return true;
    }
    return false;
}

void ColourPickerWindow::begin_eyedropper_drag() {
    const qreal ratio = devicePixelRatioF();
    eyedropper_->setPixmap(empty_tool_frame(ratio));
    eyedropper_active_ = true;
    eyedropper_->setCursor(eyedropper_cursor(ratio));
    eyedropper_->update();
    eyedropper_->grabMouse(eyedropper_->cursor());
    comparison_->setColourValue(colour_at_last_release);
}

void ColourPickerWindow::end_eyedropper_drag(const QPointF& global) {
    const qreal ratio = devicePixelRatioF();
    eyedropper_active_ = false;
    eyedropper_->releaseMouse();
    eyedropper_->setCursor(hand_cursor(ratio));
    eyedropper_->setPixmap(eyedropper_icon(ratio));
    const QRgb pixel = screen_.pixel_at(global);
    colour_at_last_release = colour_from_rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

bool ColourPickerWindow::magnifierEvent(QEvent* event) {
    if (still_pick_) return stillToolEvent(StillTool::magnifier, event);
    if (is_left_press(event)) {
        begin_magnifier_drag();
        return true;
    }
    if (event->type() == QEvent::MouseMove && magnifier_active_) {
        magnifier_pointer_ = global_position(event);
        if (!magnifier_update_.isActive()) magnifier_update_.start();
        return true;
    }
    if (is_left(event, QEvent::MouseButtonRelease)) {
        end_magnifier_drag();
        return true;
    }
    if (is_pick_key(event)) {
        if (!magnifier_active_) {
            begin_magnifier_drag();
        } else {
            // The arrow keys move the pointer without a move reaching the tool.
            magnifier_pointer_ = QCursor::pos();
            magnifier_update_.start();
            end_magnifier_drag();
        }
        return true;
    }
    return false;
}

void ColourPickerWindow::begin_magnifier_drag() {
    magnifier_->setPixmap(empty_tool_frame(devicePixelRatioF()));
    magnifier_active_ = true;
    magnifier_->setCursor(magnifier_cursor(devicePixelRatioF()));
    view_->clearForStretching();
    magnifier_->update();
    view_->update();
    magnifier_->grabMouse(magnifier_->cursor());
}

void ColourPickerWindow::end_magnifier_drag() {
    // A move still waiting is where the pointer was let go: show it before stopping.
    if (magnifier_update_.isActive()) {
        magnifier_update_.stop();
        update_magnifier();
    }
    magnifier_active_ = false;
    magnifier_->releaseMouse();
    magnifier_->setCursor(hand_cursor(devicePixelRatioF()));
    magnifier_->setPixmap(magnifier_icon(devicePixelRatioF()));
}

void ColourPickerWindow::update_magnifier() {
    const double factor = zoom_factor(zoom_slider_->value());
    const QPoint pointer(static_cast<int>(std::floor(magnifier_pointer_.x())),
                         static_cast<int>(std::floor(magnifier_pointer_.y())));
    const CaptureRect rect =
        capture_rect(view_->width(), view_->height(), factor, pointer.x(), pointer.y());
    const QRect area(rect.left, rect.top, rect.width, rect.height);
    view_->showArea(area, reading_->capture(area));
    view_->update();
    set_label_text(*region_info_,
                   qt_text(region_info_text(rect.left, rect.top, rect.width, rect.height)));
}

bool ColourPickerWindow::paletteEvent(QEvent* event) {
    if (is_left_press(event)) {
        palette_active_ = true;
        pickFromPalette(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::MouseMove && palette_active_) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // Picking ends with the button: a move without it (a release that went
        // elsewhere) must not go on changing the colour.
        if (!(move->buttons() & Qt::LeftButton)) {
            palette_active_ = false;
        } else if (palette_->rect().contains(move->position().toPoint())) {
            pickFromPalette(static_cast<QMouseEvent*>(event));
        }
        return true;
    }
    if (is_left(event, QEvent::MouseButtonRelease)) {
        palette_active_ = false;
        return true;
    }
    return false;
}

}  // namespace pannorix
