#pragma once
// A box filled with one colour (the current and the comparison colour), painted by
// itself so that no skin or style changes what the designer compares.

#include <QWidget>
#include <cstdint>

namespace pannorix {

class ColourSwatch : public QWidget {
    Q_OBJECT
  public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    // red + 256 * green + 65536 * blue
    std::int32_t colourValue() const { return colour_; }
    void setColourValue(std::int32_t colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::int32_t colour_ = 0xFFFFFF;
};

// The QColor of a colour value.
QColor colour_of(std::int32_t colour_value);

}  // namespace pannorix
