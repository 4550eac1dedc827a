#pragma once
// The usage counter on the first page: the line "当前共有      位美工正在使用软件" with
// the number of current users in its gap, refreshed on every tick of the timer 时钟1.

class QTimer;
class QWidget;

namespace pannorix {

class Platform;

// Starts loading the counter page now, and on every tick of the counter timer shows the
// count of the page's last load in the main window's count label (also when it is empty)
// and fetches the page again once its time has come. The page is fetched through the
// platform, which answers on the GUI thread.
void bind_user_counter(QWidget& main_window, QTimer& counter_timer, Platform& platform);

}  // namespace pannorix
