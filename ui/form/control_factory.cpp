#include "ui/form/control_factory.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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
template <typename Label>
Label* plain_label(const QString& caption, QWidget* parent) {
    auto* label = new Label(caption, parent);
    label->setTextFormat(Qt::PlainText);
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
            auto* label = plain_label<QLabel>(caption, parent);
            label->setAlignment(Qt::AlignCenter);
            label->setAutoFillBackground(true);
            return label;
        }
        case ControlKind::transparent_label: {
            auto* label = plain_label<ClickableLabel>(caption, parent);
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
            auto* picture = plain_label<ClickableLabel>(QString(), parent);
            picture->setScaledContents(true);
            return picture;
        }
        case ControlKind::hyperlink: {
            auto* link = plain_label<ClickableLabel>(caption, parent);
            link->setStyleSheet("color: #1a5fb4; text-decoration: underline;");
            return link;
        }
        case ControlKind::shape_box: {
            auto* shape = new QFrame(parent);
            shape->setFrameShape(QFrame::Box);
            return shape;
        }
    }
    return nullptr;
}

}  // namespace

void create_controls(QWidget* container, std::span<const ControlRow> controls) {
    for (const ControlRow& row : controls) {
        QWidget* parent = container;
        if (row.parent) {
            // A group box is listed before its members.
            parent = control<QWidget>(container, row.parent);
        }
        QWidget* control = make_control(row, parent);
        control->setObjectName(QString::fromUtf8(row.name));
        // Assistive tools (and the end-to-end tests) find a control by its caption, or by
        // its name where it has none; the name is always in the description.
        control->setAccessibleName(
            QString::fromUtf8(row.caption && *row.caption ? row.caption : row.name));
        control->setAccessibleDescription(QString::fromUtf8(row.name));
        control->setGeometry(row.x, row.y, row.width, row.height);
        if (row.hand_cursor) {
            control->setCursor(Qt::PointingHandCursor);
            if (auto* label = qobject_cast<ClickableLabel*>(control)) label->setActsOnKeys(true);
        }
        if (row.hidden) control->hide();
    }
    set_reading_order(container);
}

}  // namespace pannorix
