#pragma once
// A page of a tab control whose controls are placed relative to the tab control's
// top-left corner, tab strip included, wherever the style puts the page itself.

#include <QPointer>
#include <QWidget>
#include <span>

#include "ui/form/control_row.h"

class QTabWidget;

namespace pannorix {

class TabPage : public QWidget {
    Q_OBJECT
  public:
    TabPage(QTabWidget* tabs, std::span<const ControlRow> controls);

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void place_controls();

    QPointer<QTabWidget> tabs_;
    std::span<const ControlRow> controls_;
};

}  // namespace pannorix
