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

// Only the first page is built with the window (or as the window is first drawn); each
// other page gets its controls when it is first shown, so the window comes up sooner and
// smaller. Assistive tools list every page's controls, so while one listens every page
// is built.
class MainWindow : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT
  public:
    // When the first page gets its controls: with the window, or when the window is first
    // drawn, so that the window is mapped while they are made and never drawn without
    // them.
    enum class FirstPage { with_window, when_first_drawn };

    explicit MainWindow(Platform& platform, FirstPage first_page = FirstPage::with_window);
    ~MainWindow() override;

    // The start-up sequence: memory trim, skin, update check, then the user counter.
    void start();

    QTabWidget* tabs() const { return tabs_; }
    // The page at the index, built with all its controls.
    QWidget* page(int index);
    QTimer* counter_timer() const { return counter_timer_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    bool first_page_waits_ = false;
};

}  // namespace pannorix
