#pragma once
// Helpers for the generator windows' tests: finding controls by name, where a control
// stands, and what a person does with the keyboard and the mouse.

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/form/window_controls.h"

namespace pannorix::testing {

struct Place {
    const char* name;
    int x, y, width, height;
};

// Compares each control's place (relative to its window's client area unless a group
// box holds it) and size with the table.
inline void expect_places(const QWidget* window, std::initializer_list<Place> places) {
    for (const Place& place : places) {
        const auto* widget = control<QWidget>(window, place.name);
        QCOMPARE_EQ(widget->geometry(), QRect(place.x, place.y, place.width, place.height));
        QVERIFY2(!widget->isHidden(), place.name);
    }
}

inline QString caption_of(const QWidget* window, const char* name) {
    const auto* widget = control<QWidget>(window, name);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) return box->toPlainText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return {};
}

inline void click(const QWidget* window, const char* button) {
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

inline void type_into(const QWidget* window, const char* box, const QString& keys) {
    QTest::keyClicks(control<QWidget>(window, box), keys);
}

inline void set_text(const QWidget* window, const char* box, const QString& text) {
    control<QLineEdit>(window, box)->setText(text);
}

inline void leave(const QWidget* window, const char* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control<QWidget>(window, box), &out);
}

inline void move_pointer_over(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline QString output_of(const QWidget* window, const char* box) {
    return control<QPlainTextEdit>(window, box)->toPlainText();
}

}  // namespace pannorix::testing
