#pragma once
// The usage counter on the first page: the line "当前共有      位美工正在使用软件" with
// the number of current users in its gap, refreshed on every tick of the timer 时钟1.

class QLabel;
class QTimer;
class QWidget;

namespace pannorix {

class CounterPage;
class Platform;

// The tick: the number the counter page shows now goes into the label, also when it is
// empty.
void refresh_user_count(const CounterPage& page, QLabel& label);

// Starts loading the counter page now, and on every tick of the counter timer shows the
// number in the main window's count label and fetches the page again for the next tick.
// The page is fetched through the platform, which answers on the GUI thread.
void bind_user_counter(QWidget& main_window, QTimer& counter_timer, Platform& platform);

}  // namespace pannorix
