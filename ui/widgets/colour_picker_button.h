#pragma once
// A swatch that shows its colour and lets the user choose another one.

#include <QColor>
#include <QToolButton>

namespace pannorix {

class ColourPickerButton : public QToolButton {
    Q_OBJECT
  public:
    explicit ColourPickerButton(QWidget* parent = nullptr);

    // The colour as the program's colour value: red + 256 * green + 65536 * blue.
    int colourValue() const;
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

  signals:
    void colourChanged(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void choose();

    QColor colour_{Qt::black};
};

}  // namespace pannorix
