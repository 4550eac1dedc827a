#include "app/tray/tray_behaviour.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "base/platform/platform.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

constexpr const char* tray_tooltip = "Pannorix";

// Centred as whole numbers, like every other place in the program.
void centre_on_screen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}

}  // namespace

TrayBehaviour::TrayBehaviour(QWidget& main_window, QTimer& counter_timer, Platform& platform)
    : QObject(&main_window),
      window_(main_window),
      counter_timer_(counter_timer),
      platform_(platform),
      menu_(new QMenu(QString::fromUtf8("托盘菜单"), &main_window)) {
    setObjectName("TrayBehaviour");
    menu_->setObjectName(QString::fromUtf8("托盘菜单"));
    menu_->setWindowTitle(menu_->title());
    connect(menu_->addAction(QString::fromUtf8("显示窗口")), &QAction::triggered, this,
            &TrayBehaviour::show_from_tray);
    connect(menu_->addAction(QString::fromUtf8("退出")), &QAction::triggered, this,
            &TrayBehaviour::exit_program);
    window_.installEventFilter(this);
}

void TrayBehaviour::on_tray_event(TrayEvent event) {
    switch (event) {
        case TrayEvent::double_click:
            platform_.remove_tray_icon();
            restore_centred();
            break;
        case TrayEvent::context_menu:
            menu_->popup(QCursor::pos());
            break;
        case TrayEvent::click:
            break;
    }
}

void TrayBehaviour::show_from_tray() {
    window_.show();
    platform_.remove_tray_icon();
    restore_centred();
}

bool TrayBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::WindowStateChange && window_.isMinimized()) on_minimised();
        if (event->type() == QEvent::Close) on_close();
    }
    return QObject::eventFilter(watched, event);
}

void TrayBehaviour::on_minimised() {
    // Without a tray host there would be no way back to a hidden window: it stays
    // minimised on the task bar instead.
    if (!platform_.tray_available()) return;
    // The icon may outlive this behaviour, which goes with the main window.
    platform_.set_tray_icon(from_utf8(tray_tooltip),
                            [behaviour = QPointer<TrayBehaviour>(this)](TrayEvent event) {
                                if (behaviour) behaviour->on_tray_event(event);
                            });
    window_.hide();
}

void TrayBehaviour::on_close() {
    platform_.remove_tray_icon();
    // No usage-counter tick may run while the program shuts down.
    counter_timer_.stop();
    platform_.end_program(0);
}

void TrayBehaviour::exit_program() {
    platform_.remove_tray_icon();
    platform_.end_program(0);
}

void TrayBehaviour::restore_centred() {
    window_.showNormal();
    centre_on_screen(window_);
    window_.raise();
    window_.activateWindow();
}

TrayBehaviour* bind_tray(QWidget& main_window, QTimer& counter_timer, Platform& platform) {
    // Only closing the main window or "退出" ends the program: closing the last visible
    // sub-window while the main window waits in the tray must not.
    QApplication::setQuitOnLastWindowClosed(false);
    return new TrayBehaviour(main_window, counter_timer, platform);
}

}  // namespace pannorix
