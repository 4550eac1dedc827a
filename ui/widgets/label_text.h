#pragma once
// Text that a label receives while the program runs (a count, a result).

#include <QLabel>

namespace pannorix {

// Sets the label's text, which assistive tools read as the label's name. The text is
// shown as it stands: text from the network or the user is never read as rich text,
// where deep markup would stall or overflow Qt's layout.
inline void set_label_text(QLabel& label, const QString& text) {
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

}  // namespace pannorix
