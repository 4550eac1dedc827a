#pragma once
// The program's start window: a tab control whose eight pages reach every tool.

#include <QAccessible>
#include <QWidget>
#include <vector>

#include "app/main_window/window_slot.h"

class QTabWidget;
class QTimer;

namespace pannorix {

class Platform;

// Only the first page is built with the window; each other page gets its controls when
// it is first shown, so the window comes up sooner and smaller. Assistive tools list
// every page's controls, so while one listens every page is built.
class MainWindow : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT
  public:
    explicit MainWindow(Platform& platform);
    ~MainWindow() override;

    // The start-up sequence: memory trim, skin, update check, then the user counter.
    void start();

    QTabWidget* tabs() const { return tabs_; }
    // The page at the index, built with all its controls.
    QWidget* page(int index);
    QTimer* counter_timer() const { return counter_timer_; }

  private:
    void add_pages();
    void bind_page(int index, QWidget& page);
    void bind_window_openers(QWidget& page);
    void build_every_page();
    void accessibilityActiveChanged(bool active) override;
    // The window's own free areas, where no control takes the pointer.
    std::vector<QWidget*> surfaces() const;

    Platform& platform_;
    QTabWidget* tabs_;
    QTimer* counter_timer_;
    std::vector<WindowSlot> windows_;
};

}  // namespace pannorix
