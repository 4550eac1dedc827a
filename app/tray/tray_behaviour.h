#pragma once
// The main window beside the notification area: minimising hides it behind the tray
// icon, the icon and its menu bring it back or end the program, and closing the main
// window ends the program whatever other windows are open.

#include <QObject>

#include "base/platform/platform.h"

class QMenu;
class QTimer;
class QWidget;

namespace pannorix {

class TrayBehaviour : public QObject {
    Q_OBJECT
  public:
    TrayBehaviour(QWidget& main_window, QTimer& counter_timer, Platform& platform);

    // A double click brings the window back, a context request pops up the menu; a
    // single click does nothing.
    void on_tray_event(TrayEvent event);
    // The menu item "显示窗口".
    void show_from_tray();
    // "托盘菜单", popped up by a context request on the icon.
    QMenu* menu() const { return menu_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void on_minimised();
    void on_close();
    void exit_program();
    void restore_centred();

    QWidget& window_;
    QTimer& counter_timer_;
    Platform& platform_;
    QMenu* menu_;
};

// Attaches the tray behaviour to the main window; the icon it sets reports to it.
TrayBehaviour* bind_tray(QWidget& main_window, QTimer& counter_timer, Platform& platform);

}  // namespace pannorix
