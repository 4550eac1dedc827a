#include "ui/form/control_factory.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "ui/form/accessibility_factory.h"
#include "ui/form/control_names.h"
#include "ui/form/reading_order.h"
#include "ui/form/window_controls.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/colour_picker_button.h"
#include "ui/widgets/integer_edit.h"
#include "ui/widgets/push_button.h"
#include "ui/widgets/radio_button.h"

namespace pannorix {
namespace {

// Every label of the forms shows plain text: captions are plain, and what a label shows
// later may come from the network or the user.
QLabel* plain_label(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label that acts on a press takes the keyboard before it gets its caption: setting
// the caption tells assistive tools of the label, and what they first learn of it (a
// button or link, or a plain label) stays.
ClickableLabel* clickable_label(const ControlRow& row, const QString& caption, QWidget* parent) {
    auto* label = new ClickableLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setActsOnKeys(row.hand_cursor);
    label->setText(caption);
    return label;
}

// Code reads best in columns and unwrapped, as it will stand in the shop editor; Tab
// moves on to the next control, since generated code never needs a typed tab.
QPlainTextEdit* make_code_box(const QString& text, QWidget* parent) {
    auto* box = new QPlainTextEdit(text, parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    QFont font = parent->font();
    font.setFamilies({"WenQuanYi Micro Hei Mono", "Noto Sans Mono CJK SC", "monospace"});
    font.setStyleHint(QFont::Monospace);
    box->setFont(font);
    return box;
}

QWidget* make_control(const ControlRow& row, QWidget* parent) {
    const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
    switch (row.kind) {
        case ControlKind::group_box:
            return new QGroupBox(caption, parent);
        case ControlKind::label: {
            auto* label = plain_label(caption, parent);
            label->setAlignment(Qt::AlignCenter);
            label->setAutoFillBackground(true);
            return label;
        }
        case ControlKind::transparent_label: {
            auto* label = clickable_label(row, caption, parent);
            label->setWordWrap(row.height > 24);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            return label;
        }
        case ControlKind::button:
            return new PushButton(caption, parent);
        case ControlKind::radio_button:
            return new RadioButton(caption, parent);
        case ControlKind::line_edit:
            return new QLineEdit(caption, parent);
        case ControlKind::integer_edit: {
            auto* edit = new IntegerEdit(parent);
            edit->setMaxLength(row.max_length);
            edit->setAlignment(Qt::AlignCenter);
            return edit;
        }
        case ControlKind::output_edit:
            return make_code_box(caption, parent);
        case ControlKind::colour_picker:
            return new ColourPickerButton(parent);
        case ControlKind::picture_box: {
            auto* picture = clickable_label(row, QString(), parent);
            picture->setScaledContents(true);
            return picture;
        }
        case ControlKind::hyperlink: {
            auto* link = clickable_label(row, caption, parent);
            link->setStyleSheet("color: #1a5fb4; text-decoration: underline;");
            return link;
        }
        case ControlKind::shape_box: {
            auto* shape = new QFrame(parent);
            read_as_picture(shape);
            shape->setFrameShape(QFrame::Box);
            return shape;
        }
    }
    return nullptr;
}

}  // namespace

void create_controls(QWidget* container, std::span<const ControlRow> controls) {
    std::vector<QWidget*> made;
    made.reserve(controls.size());
    for (const ControlRow& row : controls) {
        QWidget* parent = container;
        if (row.parent) {
            // A group box is listed before its members.
            parent = control<QWidget>(container, row.parent);
        }
        QWidget* control = make_control(row, parent);
        if (row.hand_cursor) control->setCursor(Qt::PointingHandCursor);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(row.x, row.y, row.width, row.height);
        if (row.hidden) control->hide();
        made.push_back(control);
    }
    name_controls(controls, made);
    set_reading_order(container);
}

}  // namespace pannorix
