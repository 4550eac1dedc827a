// The picker's tools where the screen can only be read from a still (Wayland): a press
// on a tool asks the desktop for a still and shows it; moving over it drives the same
// reading as the live drag does; a click or Enter picks, Esc puts everything back.

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "base/platform/platform.h"
#include "base/text/gb18030.h"
#include "tools/notations/colour_notations.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/colour_swatch.h"
#include "tools/picker/magnifier_view.h"
#include "tools/picker/palette_picture.h"
#include "tools/picker/picker_pictures.h"
#include "tools/picker/still_pick.h"
#include "ui/qt_text.h"

namespace pannorix {

void ColourPickerWindow::bindStillPick() {
    // Without a live drag the tools need no held button: Space or Enter on a focused tool
    // starts a pick too, so the whole pick can be made from the keyboard.
    connect(still_pick_, &StillPick::shown, this, [this] { reading_ = &still_pick_->still(); });
    connect(still_pick_, &StillPick::pointed, this, [this](QPoint device) {
        if (still_tool_ == StillTool::eyedropper) {
            pick_screen_colour(device);
        } else {
            magnifier_pointer_ = device;
            if (!magnifier_update_.isActive()) magnifier_update_.start();
        }
    });
    connect(still_pick_, &StillPick::picked, this, [this](QPoint device) {
        if (still_tool_ == StillTool::eyedropper) {
            pick_screen_colour(device);
            const QRgb pixel = reading_->pixel_at(device);
            remember_pick(colour_from_rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        } else {
            magnifier_update_.stop();
            magnifier_pointer_ = device;
            update_magnifier();
            // The still goes next and uncovers the view: it must show the pick by then.
            view_->repaint();
        }
        endStillPick();
    });
    connect(still_pick_, &StillPick::colourPicked, this, [this](QRgb colour) {
        show_colour(colour);
        remember_pick(colour_from_rgb(qRed(colour), qGreen(colour), qBlue(colour)));
        endStillPick();
    });
    const auto put_back = [this] {
        magnifier_update_.stop();
        const StateBeforeStill& before = *before_still_;
        current_->setColourValue(before.current);
        comparison_->setColourValue(before.comparison);
        for (int row = 0; row < 8; ++row) boxes_[row]->setText(before.boxes[row]);
        region_info_->setText(before.region);
        view_->restore(before.view);
        endStillPick();
    };
    connect(still_pick_, &StillPick::cancelled, this, put_back);
    connect(still_pick_, &StillPick::failed, this, [this, put_back](const QString& message) {
        put_back();
        platform_.message_box(program_text(message), {.icon = MessageIcon::warning},
                              from_utf8("提示"));
    });
}

bool ColourPickerWindow::stillToolEvent(StillTool tool, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // a quick second press
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                !still_pick_->running()) {
                beginStillPick(tool);
            }
            return true;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Space:
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    if (!still_pick_->running()) beginStillPick(tool);
                    return true;
                default:
                    return false;
            }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // The still, not the tool, follows the pointer.
            return true;
        default:
            return false;
    }
}

void ColourPickerWindow::beginStillPick(StillTool tool) {
    before_still_.emplace();
    before_still_->current = current_->colourValue();
    before_still_->comparison = comparison_->colourValue();
    for (int row = 0; row < 8; ++row) before_still_->boxes[row] = boxes_[row]->text();
    before_still_->region = region_info_->text();
    before_still_->view = view_->shown();

    still_tool_ = tool;
    const qreal ratio = devicePixelRatioF();
    const bool eyedropper = tool == StillTool::eyedropper;
    (eyedropper ? eyedropper_ : magnifier_)->setPixmap(empty_tool_frame(ratio));
    if (eyedropper) {
        comparison_->setColourValue(last_picked_colour());
    } else {
        view_->clearForStretching();
    }
    still_pick_->start(eyedropper ? eyedropper_cursor(ratio) : magnifier_cursor(ratio), eyedropper);
}

void ColourPickerWindow::endStillPick() {
    reading_ = &screen_;
    before_still_.reset();
    const qreal ratio = devicePixelRatioF();
    eyedropper_->setPixmap(eyedropper_icon(ratio));
    magnifier_->setPixmap(magnifier_icon(ratio));
}

void ColourPickerWindow::pickFromPalette(QMouseEvent* event) {
    if (!still_pick_) {
        pick_screen_colour(event->globalPosition());
        return;
    }
    // Where the screen cannot be read, the palette's own picture is what it shows.
    const QImage palette = palette_picture();
    const QPoint at(int(event->position().x()), int(event->position().y()));
    show_colour(palette.rect().contains(at) ? palette.pixel(at) : qRgb(255, 255, 255));
}

// While a tool is dragged over the live screen, the arrow keys move the pointer one pixel
// (ten with Shift), so that a one-pixel line can be reached.
void ColourPickerWindow::keyPressEvent(QKeyEvent* event) {
    const int distance = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint by;
    switch (event->key()) {
        case Qt::Key_Left:
            by = {-distance, 0};
            break;
        case Qt::Key_Right:
            by = {distance, 0};
            break;
        case Qt::Key_Up:
            by = {0, -distance};
            break;
        case Qt::Key_Down:
            by = {0, distance};
            break;
        default:
            break;
    }
    if (by.isNull() || !(eyedropper_active_ || magnifier_active_)) {
        SubWindow::keyPressEvent(event);
        return;
    }
    QCursor::setPos(QCursor::pos() + by);
    event->accept();
}

}  // namespace pannorix
