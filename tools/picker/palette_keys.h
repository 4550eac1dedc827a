#pragma once
// The palette from the keyboard. The palette is a grid of swatches, so, as in a desktop
// colour grid, it is one Tab stop: the arrow keys move a marked swatch within it, and
// Space or Enter picks the marked swatch as a click on it does.

#include <QObject>
#include <QRgb>

class QLabel;

namespace pannorix {

class PaletteKeys : public QObject {
    Q_OBJECT
  public:
    // Lets `palette`, the label that shows the palette picture, take the focus.
    explicit PaletteKeys(QLabel* palette);

    int column() const { return column_; }
    int row() const { return row_; }

  signals:
    void picked(QRgb colour);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void move_by(int columns, int rows);
    // The picture, with the marked swatch framed while the palette has the focus.
    void show_picture(bool marked);

    QLabel* palette_;
    int column_ = 0;
    int row_ = 0;
};

}  // namespace pannorix
