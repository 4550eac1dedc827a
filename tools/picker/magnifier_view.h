#pragma once
// The magnifier's view: a framed box that shows the instruction picture at its natural
// size, or, once the magnifier is in use, a screen area stretched over its inner area.

#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <vector>

#include "tools/picker/screen_source.h"

namespace pannorix {

class MagnifierView : public QFrame {
    Q_OBJECT
  public:
    explicit MagnifierView(QWidget* parent = nullptr);

    void showNaturalSize(const QPixmap& picture);
    // Drops the picture: only the background shows until the next area.
    void clearForStretching();
    // Shows `area` stretched over the inner area; the parts of it no piece covers (off
    // every screen) are drawn black.
    void showArea(const QRect& area, std::vector<ScreenPiece> pieces);

    // What the view shows, to be put back as it was.
    struct Shown {
        bool stretching = false;
        QPixmap natural;
        QRect area;
        std::vector<ScreenPiece> pieces;
    };
    Shown shown() const { return {stretching_, natural_, area_, pieces_}; }
    void restore(Shown shown);

    bool isStretching() const { return stretching_; }
    bool hasPicture() const { return !natural_.isNull() || !pieces_.empty(); }
    QRect shownArea() const { return area_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool stretching_ = false;
    QPixmap natural_;
    QRect area_;
    std::vector<ScreenPiece> pieces_;
};

}  // namespace pannorix
