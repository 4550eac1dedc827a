#include "app/main_window/main_window.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "app/counter/user_counter_binding.h"
#include "app/main_window/features.h"
#include "app/main_window/main_window_layout.h"
#include "app/startup/startup_sequence.h"
#include "app/tray/tray_behaviour.h"
#include "app/update/update_check.h"
#include "base/endpoints/endpoints.h"
#include "ui/form/accessibility_factory.h"
#include "ui/form/tab_page.h"
#include "ui/form/window_controls.h"
#include "ui/widgets/caption_fit.h"

namespace pannorix {
namespace {

constexpr int counter_period_ms = 1000;

}  // namespace

MainWindow::MainWindow(Platform& platform)
    : platform_(platform), tabs_(new QTabWidget(this)), counter_timer_(new QTimer(this)) {
    install_accessibility_factory();
    setWindowTitle("PannorixV1.6");
    use_form_font(this);
    setFixedSize(760, 512);
    move(50, 50);
    tabs_->setObjectName(QString::fromUtf8("选择夹1"));
    tabs_->setGeometry(0, 0, 760, 512);
    counter_timer_->setObjectName(QString::fromUtf8("时钟1"));
    build_pages();
    bind_window_features();
    bind_page_features();
    bind_user_counter(*this, *counter_timer_, platform);
    bind_tray(*this, *counter_timer_, platform);
    fit_captions(this);
}

QWidget* MainWindow::page(int index) const { return tabs_->widget(index); }

void MainWindow::start() {
    run_startup_sequence(platform_,
                         {
                             .check_for_update =
                                 [this](std::function<void()> then) {
                                     check_for_update(platform_, endpoints::version_url(),
                                                      endpoints::download_url(), std::move(then));
                                 },
                             // The answer may come after the window is gone.
                             .start_user_counter =
                                 [window = QPointer<MainWindow>(this)] {
                                     if (window) window->counter_timer_->start(counter_period_ms);
                                 },
                         });
}

void MainWindow::build_pages() {
    for (const PageLayout& row : main_window_pages()) {
        tabs_->addTab(new TabPage(tabs_, row.controls), QString::fromUtf8(row.title));
    }
}

void MainWindow::bind_page_features() {
    const std::vector<QWidget*> free_areas = surfaces();
    for (const PageFeature& feature : page_features()) {
        QWidget* controls = this;
        if (feature.page) {
            const auto titles = main_window_pages();
            const auto row = std::find_if(titles.begin(), titles.end(), [&](const PageLayout& p) {
                return std::string_view(p.title) == feature.page;
            });
            if (row == titles.end()) qFatal("no page titled %s", feature.page);
            controls = page(static_cast<int>(row - titles.begin()));
        }
        feature.bind({*controls, free_areas, platform_});
    }
}

void MainWindow::bind_window_features() {
    windows_.resize(window_features().size());
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const WindowFeature& feature = window_features()[i];
        auto* opener = control<QPushButton>(this, feature.opener);
        connect(opener, &QPushButton::clicked, this, [this, i, create = feature.create] {
            windows_[i].open([this, create] { return create(platform_); });
        });
    }
}

std::vector<QWidget*> MainWindow::surfaces() const {
    std::vector<QWidget*> found{const_cast<MainWindow*>(this), tabs_};
    for (auto* stack : tabs_->findChildren<QStackedWidget*>()) found.push_back(stack);
    for (int i = 0; i < tabs_->count(); ++i) found.push_back(page(i));
    for (auto* frame : findChildren<QGroupBox*>()) found.push_back(frame);
    return found;
}

}  // namespace pannorix
