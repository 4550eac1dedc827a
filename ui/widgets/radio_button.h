#pragma once
// A radio button whose group stays reachable with Tab. Tab stops at one button of a
// group (arrow keys move within it). Qt settles those stops over every radio button of
// the window at once, so a group with none checked, or beside a group that took the
// focus, can be left with no stop at all. Each group here keeps exactly one: its checked
// button, or with none checked yet its first button in reading order.

#include <QRadioButton>

namespace pannorix {

class RadioButton : public QRadioButton {
    Q_OBJECT
  public:
    RadioButton(const QString& caption, QWidget* parent);

  protected:
    bool event(QEvent* event) override;
};

}  // namespace pannorix
