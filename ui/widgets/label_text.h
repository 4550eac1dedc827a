#pragma once
// Text that a label receives while the program runs (a count, a result).

#include <QLabel>

namespace pannorix {

// Sets the label's text and lets assistive tools read the same text; while it is empty
// the label is known by its control name, as at creation.
inline void set_label_text(QLabel& label, const QString& text) {
    label.setText(text);
    label.setAccessibleName(text.isEmpty() ? label.objectName() : text);
}

}  // namespace pannorix
