/*
 * Builds the picker window and wires its tools. The controls come from the layout table and are
 * then fetched by name; the swatches, the view and the slider are placed by hand. Every pick ends
 * in show_colour, which sets the current swatch and fills the eight boxes. Reads go through
 * reading_, which points at the live screen or at a still. The copy buttons send a box's text to
 * the clipboard.
 */
#include "tools/picker/colour_picker_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "base/platform/platform.h"
#include "tools/notations/colour_notations.h"
#include "tools/picker/colour_picker_layout.h"
#include "tools/picker/colour_swatch.h"
#include "tools/picker/instruction_picture.h"
#include "tools/picker/magnifier_view.h"
#include "tools/picker/palette_keys.h"
#include "tools/picker/palette_picture.h"
#include "tools/picker/picker_pictures.h"
#include "tools/picker/screen_source.h"
#include "tools/picker/screenshot_portal.h"
#include "tools/picker/still_pick.h"
#include "tools/picker/zoom_maths.h"
#include "tools/saved_colours/saved_colours_panel.h"
#include "ui/form/accessibility_factory.h"
#include "ui/form/control_factory.h"
#include "ui/form/reading_order.h"
#include "ui/form/window_controls.h"
#include "ui/qt_text.h"
#include "ui/widgets/caption_fit.h"
#include "ui/widgets/copy_confirmation.h"
#include "ui/widgets/label_text.h"

namespace pannorix {
namespace {

// Screen readers read `spoken` for the control; its name stays in the description.
template <typename Widget>
Widget* place(Widget* widget, const char* name, const char* spoken, int x, int y, int width,
              int height) {
    widget->setObjectName(QString::fromUtf8(name));
    widget->setAccessibleName(QString::fromUtf8(spoken));
    widget->setAccessibleDescription(QString::fromUtf8(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

template <typename Widget>
Widget* as_picture(Widget* widget) {
    read_as_picture(widget);
    return widget;
}

}  // namespace

// When the screenshot source given here is null, no StillPick is made and every tool reads the
// live screen.
ColourPickerWindow::ColourPickerWindow(Platform& platform)
    : ColourPickerWindow(platform, desktop_screen(),
                         desktop_screenshots(platform.temporary_directory())) {}

ColourPickerWindow::ColourPickerWindow(Platform& platform, ScreenSource& screen,
                                       ScreenshotSource* screenshots)
    : SubWindow("屏幕取色器", 620, 401), platform_(platform), screen_(screen) {
    move(50, 50);
    // The widgets must exist before a StillPick is made, because its signals drive them.
    build();
    if (screenshots) {
        still_pick_ = new StillPick(*screenshots, this);
        bindStillPick();
    }
    // A zero-interval single-shot timer runs once the pending events are handled. Moves that come
    // while it is waiting only overwrite magnifier_pointer_, so a fast drag causes one capture,
    // not one per move.
    magnifier_update_.setSingleShot(true);
    magnifier_update_.setInterval(0);
    connect(&magnifier_update_, &QTimer::timeout, this, &ColourPickerWindow::update_magnifier);
}

void ColourPickerWindow::build() {
    use_form_font(this);
    // Each control<> lookup below finds its widget by this table's object names.
    create_controls(this, colour_picker_controls());
    eyedropper_ = control<QLabel>(this, "取色_光标");
    magnifier_ = control<QLabel>(this, "取色_放大镜");
    palette_ = control<QLabel>(this, "色块");
    region_info_ = control<QLabel>(this, "取色_X");
    zoom_label_ = control<QLabel>(this, "取色_倍数标签");
    // place() makes the spoken name what screen readers announce and keeps the object name as the
    // description.
    current_ = place(as_picture(new ColourSwatch(this)), "当前色", "当前颜色", 105, 93, 97, 31);
    comparison_ = place(as_picture(new ColourSwatch(this)), "对比色", "对比颜色", 201, 93, 97, 31);
    view_ =
        place(as_picture(new MagnifierView(this)), "取色_放大", "放大的画面", 312, 45, 300, 315);

    zoom_slider_ =
        place(new QSlider(Qt::Horizontal, this), "取色_倍数", "放大倍数", 413, 26, 194, 18);
    zoom_slider_->setRange(1, 30);
    zoom_slider_->setPageStep(5);
    zoom_slider_->setSingleStep(1);
    zoom_slider_->setTickInterval(1);
    zoom_slider_->setTickPosition(QSlider::TicksBelow);
    // The value is set before the connect below, so the zoom label keeps its table caption until
    // the slider first moves.
    zoom_slider_->setValue(16);
    connect(zoom_slider_, &QSlider::valueChanged, this, [this](int position) {
        set_label_text(*zoom_label_, qt_text(zoom_label_text(zoom_factor(position))));
    });

    for (int row = 0; row < colour_notation_count; ++row) {
        boxes_[row] = control<QLineEdit>(this, notation_rows[row].box);
        auto* copy = control<QPushButton>(this, notation_rows[row].copy);
        // Each copy button names the notation it copies, for screen readers.
        QString notation = QString::fromUtf8(notation_rows[row].caption);
        // For example, "RGB:" becomes "RGB", giving the accessible name "复制 RGB".
        if (notation.endsWith(':')) notation.chop(1);
        copy->setAccessibleName(copy->text() + ' ' + notation);
        // row is captured by value, so each button copies its own box.
        connect(copy, &QPushButton::clicked, this, [this, row, copy] {
            copyRow(row);
            confirm_copy(copy);
        });
    }

    // The opening step: hand cursors, tool pictures, the instruction picture and palette.
    const qreal ratio = devicePixelRatioF();
    eyedropper_->setCursor(hand_cursor(ratio));
    palette_->setCursor(hand_cursor(ratio));
    magnifier_->setCursor(Qt::PointingHandCursor);
    eyedropper_->setPixmap(eyedropper_icon(ratio));
    magnifier_->setPixmap(magnifier_icon(ratio));
    palette_->setPixmap(QPixmap::fromImage(palette_picture()));
    view_->showNaturalSize(instruction_picture(ratio));
    // From here, presses, moves and keys on the three tools go to eventFilter before the labels
    // see them.
    for (QLabel* tool : {eyedropper_, magnifier_, palette_}) tool->installEventFilter(this);
    // The tools are Tab stops: Space or Enter starts a drag, the arrow keys move the
    // pointer, and the key again ends the drag.
    eyedropper_->setFocusPolicy(Qt::StrongFocus);
    magnifier_->setFocusPolicy(Qt::StrongFocus);
    // Hover moves tell the palette that a release it never saw has ended the pick.
    palette_->setMouseTracking(true);
    connect(new PaletteKeys(palette_), &PaletteKeys::picked, this,
            &ColourPickerWindow::show_colour);

    // The saved-colour panel is given the decimal box and both swatches.
    bind_saved_colours(platform_, this, *boxes_[0], *current_, *comparison_);
    // Again, now that the slots, the slider and the palette's keys are there.
    set_reading_order(this);
}

void ColourPickerWindow::pick_screen_colour(const QPointF& global) {
    // reading_ is the live screen, or the still while a still pick is shown.
    show_colour(reading_->pixel_at(global));
}

void ColourPickerWindow::show_colour(QRgb pixel) {
    const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
    // For example, 51,153,255 gives 51 + 256*153 + 65536*255 = 16750899. Box n gets notation n,
    // matching the order of notation_rows.
    current_->setColourValue(colour_from_rgb(red, green, blue));
    for (int row = 0; row < colour_notation_count; ++row) {
        boxes_[row]->setText(QString::fromStdString(colour_notations[row].text(red, green, blue)));
    }
}

void ColourPickerWindow::copyRow(int row) {
    // This copies the box's current text, not a value computed from the swatch.
    platform_.set_clipboard_text(program_text(boxes_[row]->text()));
}

}  // namespace pannorix
