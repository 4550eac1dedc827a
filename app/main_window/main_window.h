#pragma once
// The program's start window: a tab control whose eight pages reach every tool.

#include <QWidget>
#include <vector>

#include "app/main_window/window_slot.h"

class QTabWidget;
class QTimer;

namespace pannorix {

class Platform;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(Platform& platform);

    // The start-up sequence: memory trim, skin, update check, then the user counter.
    void start();

    QTabWidget* tabs() const { return tabs_; }
    QWidget* page(int index) const;
    QTimer* counter_timer() const { return counter_timer_; }

  private:
    void build_pages();
    void bind_page_features();
    void bind_window_features();
    // The window's own free areas, where no control takes the pointer.
    std::vector<QWidget*> surfaces() const;

    Platform& platform_;
    QTabWidget* tabs_;
    QTimer* counter_timer_;
    std::vector<WindowSlot> windows_;
};

}  // namespace pannorix
