#pragma once
// A page of a tab control whose controls are placed relative to the tab control's
// top-left corner, tab strip included, wherever the style puts the page itself. The
// controls are made when the page is built, which may be long after the page itself.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <span>

#include "ui/form/control_row.h"

class QTabWidget;

namespace pannorix {

class TabPage : public QWidget {
    Q_OBJECT
  public:
    TabPage(QTabWidget* tabs, std::span<const ControlRow> controls);

    // Makes the controls at their places the first time; `finish` gives them their
    // behaviour before any of them is seen. Later calls do nothing.
    void build(const std::function<void()>& finish);
    bool built() const { return built_; }

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void place_controls();
    void show_controls();
    void focus_first_control();

    QPointer<QTabWidget> tabs_;
    std::span<const ControlRow> controls_;
    bool built_ = false;
};

}  // namespace pannorix
