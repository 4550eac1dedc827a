#include "ui/widgets/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace pannorix {
namespace {

constexpr int form_pixel_size = 12;
// Smaller text is no longer readable: a caption that needs less keeps its font.
constexpr int smallest_pixel_size = 8;

struct Room {
    QString text;     // may hold line breaks
    int width = -1;   // for the widest line; -1 where the control has no caption
    int height = -1;  // for the text's lines; -1 where the height is not at stake
};

bool several_lines(const QString& text) { return text.contains('\n'); }

int button_text_width(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    if (qobject_cast<const QRadioButton*>(button)) {
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    }
    if (qobject_cast<const QCheckBox*>(button)) {
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
    }
    return button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

int line_edit_text_height(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return (area - edit->textMargins()).height();
}

Room room_of(const QWidget* control) {
    if (auto* box = qobject_cast<const QGroupBox*>(control)) {
        const int margin = box->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        return {box->title(), box->width() - margin};
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return {button->text(), button_text_width(button)};
    }
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        // A wrapped label breaks its lines itself.
        if (label->wordWrap()) return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        // One line is as high as the label's box allows; several must all fit in it.
        return {label->text(), room.width(), several_lines(label->text()) ? room.height() : -1};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return {{}, -1, line_edit_text_height(edit)};
    }
    return {};
}

bool fits(const QFont& font, const Room& room) {
    const QFontMetrics metrics(font);
    if (room.height >= 0) {
        // As a label lays the text out: each line break starts a line.
        const int height =
            room.text.isEmpty()
                ? metrics.height()
                : metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, room.text).height();
        if (height > room.height) return false;
    }
    if (room.width < 0) return true;
    for (const QString& line : room.text.split('\n')) {
        if (metrics.horizontalAdvance(line) > room.width) return false;
    }
    return true;
}

// A label whose lines cannot all be read in its box shows its first line whole from the
// top, and its whole text as a tooltip.
void show_first_line(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    if (!label || !several_lines(label->text())) return;
    label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    label->setToolTip(label->text());
}

}  // namespace

void use_form_font(QWidget* window) {
    QFont font = window->font();
    font.setPixelSize(form_pixel_size);
    window->setFont(font);
}

void fit_caption(QWidget* control) {
    const Room room = room_of(control);
    QFont font = control->font();
    if (fits(font, room)) return;
    for (int size = QFontInfo(font).pixelSize() - 1; size >= smallest_pixel_size; --size) {
        font.setPixelSize(size);
        if (fits(font, room)) {
            control->setFont(font);
            return;
        }
    }
    show_first_line(control);
}

void fit_captions(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) fit_caption(control);
}

}  // namespace pannorix
