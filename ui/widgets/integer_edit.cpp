#include "ui/widgets/integer_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "base/text/integer_text.h"
#include "ui/qt_text.h"

namespace pannorix {

IntegerEdit::IntegerEdit(QWidget* parent) : QLineEdit(parent) {}

void IntegerEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable) {
        for (const QChar c : typed) {
            if (!is_integer_entry_character(c.unicode())) return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void IntegerEdit::focusOutEvent(QFocusEvent* event) {
    // The box's own context menu takes the focus for a moment; the user has not left.
    if (event->reason() != Qt::PopupFocusReason) {
        setText(qt_text(normalise_integer_text(program_text(text()))));
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace pannorix
