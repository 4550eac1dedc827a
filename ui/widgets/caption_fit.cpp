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
// Smaller text is no longer readable; a caption that needs less stays cut.
constexpr int smallest_pixel_size = 6;

struct Room {
    QString text;
    int width = -1;   // for the text's advance; -1 where the control has no caption
    int height = -1;  // for one line of text; -1 where the height is not at stake
};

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
        return {label->text(), label->contentsRect().width() - 2 * label->margin()};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return {{}, -1, line_edit_text_height(edit)};
    }
    return {};
}

bool fits(const QFont& font, const Room& room) {
    const QFontMetrics metrics(font);
    if (room.height >= 0 && metrics.height() > room.height) return false;
    return room.width < 0 || room.text.isEmpty() ||
           metrics.horizontalAdvance(room.text) <= room.width;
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
    int size = QFontInfo(font).pixelSize();
    while (size > smallest_pixel_size) {
        font.setPixelSize(--size);
        if (fits(font, room)) break;
    }
    control->setFont(font);
}

void fit_captions(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) fit_caption(control);
}

}  // namespace pannorix
