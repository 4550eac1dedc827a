#pragma once
// A message box wide enough for its title. Qt sizes a box by its text and leaves the
// title about 50 pixels beside it, but a window manager's title bar also holds the
// window icon and its buttons, often in a bolder font: a long title was cut.

#include <QMessageBox>

namespace pannorix {

// No signals of its own: it needs no meta-object.
class TitledMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

    // The room a title bar takes beside its title: the window icon, three buttons and
    // their margins.
    static constexpr int title_bar_allowance = 140;

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace pannorix
