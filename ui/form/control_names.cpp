#include "ui/form/control_names.h"

#include <QLabel>

#include "ui/form/labelled_controls.h"
#include "ui/widgets/colour_picker_button.h"

namespace pannorix {
namespace {

// A swatch reads as its label and the colour it shows, as the colour notation writes it.
void name_colour_picker(ColourPickerButton* picker, const QString& label) {
    const auto rename = [picker, label](const QColor& colour) {
        picker->setAccessibleName(label + ' ' + colour.name(QColor::HexRgb).toUpper());
    };
    rename(picker->colour());
    QObject::connect(picker, &ColourPickerButton::colourChanged, picker, rename);
}

void label_control(QWidget* control, QWidget* label_widget, const ControlRow& label_row) {
    // A label beside its control is its buddy: Qt reports the labelled-by relation and
    // reads the label's live text as the control's name. A label in another frame cannot
    // be a buddy, so its caption (which never changes) becomes the name.
    auto* label = qobject_cast<QLabel*>(label_widget);
    const bool beside = label && label->parentWidget() == control->parentWidget();
    if (beside) label->setBuddy(control);
    const QString caption = QString::fromUtf8(label_row.caption);
    if (auto* picker = qobject_cast<ColourPickerButton*>(control)) {
        name_colour_picker(picker, caption);
    } else if (!beside) {
        control->setAccessibleName(caption);
    }
}

}  // namespace

void name_controls(std::span<const ControlRow> rows, const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        QWidget* control = widgets[i];
        control->setAccessibleDescription(QString::fromUtf8(row.name));
        if (const ControlRow* label = label_in_front(rows, row)) {
            label_control(control, widgets[static_cast<std::size_t>(label - rows.data())], *label);
        } else if (auto* picker = qobject_cast<ColourPickerButton*>(control)) {
            name_colour_picker(picker, QString::fromUtf8("颜色"));
        } else if (const char* name = name_without_label(row)) {
            control->setAccessibleName(QString::fromUtf8(name));
        }
    }
}

}  // namespace pannorix
