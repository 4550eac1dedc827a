#pragma once
// A one-line box for whole numbers: only digits and '-' can be typed, and on leaving
// the box its text becomes the number it reads as (zero leaves it empty).

#include <QLineEdit>

namespace pannorix {

class IntegerEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit IntegerEdit(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace pannorix
