#pragma once
// The main window beside the notification area: minimising hides it behind the tray
// icon, the icon and its menu bring it back or end the program, and closing the main
// window ends the program whatever other windows are open.

#include <QObject>

class QMenu;
class QTimer;
class QWidget;

namespace pannorix {

class Platform;

class TrayBehaviour : public QObject {
    Q_OBJECT
  public:
    TrayBehaviour(QWidget& main_window, QTimer& counter_timer, Platform& platform);

    // 1 single click, 2 double click, 3 context menu request; other kinds do nothing.
    void on_tray_event(int kind);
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

// Attaches the tray behaviour to the main window and lets the desktop's tray icon reach it.
TrayBehaviour* bind_tray(QWidget& main_window, QTimer& counter_timer, Platform& platform);

}  // namespace pannorix
