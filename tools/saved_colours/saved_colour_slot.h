#pragma once
// One saved-colour slot: a framed box showing its colour, or a hatched empty box when
// free. Reports left and right clicks (on release, over the slot). From the keyboard each
// slot is a Tab stop: Space or Enter acts as a left click, Delete as a right click.

#include <QFrame>
#include <cstdint>

namespace pannorix {

class SavedColourSlot : public QFrame {
    Q_OBJECT
  public:
    explicit SavedColourSlot(QWidget* parent = nullptr);

    // A colour value, or free_slot.
    void setValue(std::int32_t value);
    std::int32_t value() const { return value_; }

  signals:
    void leftClicked();
    void rightClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::int32_t value_;
};

}  // namespace pannorix
