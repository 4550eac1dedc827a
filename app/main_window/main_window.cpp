#include "app/main_window/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/counter/user_counter_binding.h"
#include "app/endpoints/endpoints.h"
#include "app/main_window/main_window_layout.h"
#include "app/main_window/tab_page.h"
#include "app/platform/platform.h"
#include "app/startup/startup_sequence.h"
#include "app/tray/tray_behaviour.h"
#include "app/update/update_check.h"
#include "generators/carousel/carousel_window.h"
#include "generators/countdown/countdown_window.h"
#include "generators/messenger/messenger_page.h"
#include "generators/navigation/navigation_page.h"
#include "generators/poster/poster_window.h"
#include "generators/snippets/background_window.h"
#include "generators/snippets/category_removal_window.h"
#include "generators/snippets/slice_fix_window.h"
#include "links/link_bindings.h"
#include "tools/calculator/calculator_button.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/preview/preview_window.h"
#include "tools/translate/translate_window.h"

namespace pannorix {
namespace {

constexpr int counter_period_ms = 1000;

QFont about_font(int pixel_size) {
    QFont font;
    font.setFamilies({"Microsoft YaHei", QString::fromUtf8("微软雅黑"), "WenQuanYi Micro Hei"});
    font.setPixelSize(pixel_size);
    return font;
}

}  // namespace

MainWindow::MainWindow(Platform& platform)
    : platform_(platform), tabs_(new QTabWidget(this)), counter_timer_(new QTimer(this)) {
    setWindowTitle("PannorixV1.6");
    setFixedSize(760, 512);
    move(50, 50);
    tabs_->setObjectName(QString::fromUtf8("选择夹1"));
    tabs_->setGeometry(0, 0, 760, 512);
    counter_timer_->setObjectName(QString::fromUtf8("时钟1"));
    build_pages();
    style_about_page();
    bind_window_buttons();
    bind_navigation_page(*this, platform_);
    bind_messenger_page(*page(1), platform_);
    bind_user_counter(*this);
    bind_links(*this, platform);
    bind_tray(*this, *counter_timer_, platform);
    bind_calculator(*this, platform);
}

QWidget* MainWindow::page(int index) const { return tabs_->widget(index); }

void MainWindow::start() {
    run_startup_sequence(
        platform_, {
                       .check_for_update =
                           [this] {
                               check_for_update(platform_, endpoints::version_url(),
                                                endpoints::download_url());
                           },
                       .start_user_counter = [this] { counter_timer_->start(counter_period_ms); },
                   });
}

void MainWindow::build_pages() {
    for (const PageLayout& row : main_window_pages()) {
        tabs_->addTab(new TabPage(tabs_, row.controls), QString::fromUtf8(row.title));
    }
}

void MainWindow::style_about_page() {
    QWidget* about = page(7);
    for (const char* name : {"分组框2", "分组框3"}) {
        about->findChild<QGroupBox*>(QString::fromUtf8(name))->setFont(about_font(16));
    }
    auto* description = about->findChild<QLabel*>(QString::fromUtf8("透明标签27"));
    description->setFont(about_font(12));
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setText(QString::fromUtf8(about_text()));
}

void MainWindow::bind_window_buttons() {
    auto bind = [this](const char* button, WindowSlot& slot, auto create) {
        auto* control = findChild<QPushButton*>(QString::fromUtf8(button));
        connect(control, &QPushButton::clicked, this, [&slot, create] { slot.open(create); });
    };
    Platform& p = platform_;
    bind("按钮11", windows_[0], [&p] { return new BackgroundWindow(p); });
    bind("按钮14", windows_[1], [&p] { return new CategoryRemovalWindow(p); });
    bind("按钮36", windows_[2], [&p] { return new CarouselWindow(p); });
    bind("按钮38", windows_[3], [&p] { return new PosterWindow(p); });
    bind("按钮35", windows_[4], [&p] { return new CountdownWindow(p); });
    bind("按钮37", windows_[5], [&p] { return new SliceFixWindow(p); });
    bind("按钮6", windows_[6], [&p] { return new TranslateWindow(p); });
    bind("按钮15", windows_[7], [&p] { return new PreviewWindow(p); });
    bind("按钮5", windows_[8], [&p] { return new ColourPickerWindow(p); });
}

}  // namespace pannorix
