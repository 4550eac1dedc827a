/*
 * Builds the main window: a fixed 760 by 512 tab control whose pages come from
 * main_window_pages(), each TabPage getting its controls only when page() builds it. Building a
 * page binds the page features aimed at it or at every page, and connects any opener buttons found
 * on it to their window slots. On page 0 it also binds the user counter, and on every page it fits
 * the captions. The first page is built in the constructor or on the first expose. Every page is
 * built at once while an accessibility client is active. start() runs the start-up sequence, whose
 * last step starts the counter timer.
 */
#include "app/main_window/main_window.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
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
#include "ui/widgets/caption_fit.h"

namespace pannorix {
namespace {

// One counter tick a second, once start_user_counter runs.
constexpr int counter_period_ms = 1000;

// A linear search over the page titles, used only by add_pages to check the feature titles.
bool has_page(std::string_view title) {
    const auto pages = main_window_pages();
    return std::any_of(pages.begin(), pages.end(),
                       [&](const PageLayout& page) { return title == page.title; });
}

}  // namespace

MainWindow::MainWindow(Platform& platform, FirstPage first_page)
    : platform_(platform), tabs_(new QTabWidget(this)), counter_timer_(new QTimer(this)) {
    install_accessibility_factory();
    setWindowTitle("PannorixV1.6");
    use_form_font(this);
    setFixedSize(760, 512);
    move(50, 50);
    tabs_->setObjectName(QString::fromUtf8("选择夹1"));
    tabs_->setGeometry(0, 0, 760, 512);
    counter_timer_->setObjectName(QString::fromUtf8("时钟1"));
    // The pages must be in the tab control before page(0), since page() looks tabs up by index.
    add_pages();
    // The first page shows at start and holds the user count.
    if (first_page == FirstPage::with_window) {
        page(0);
    } else {
        // showEvent then puts the expose filter on the window handle, and eventFilter calls
        // page(0).
        first_page_waits_ = true;
    }
    bind_tray(*this, *counter_timer_, platform);
    // The tab control switches pages (click, Ctrl+Tab) before anything is painted.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { page(index); });
    QAccessible::installActivationObserver(this);
    // A client that is already active reports no change later, so every page is built now.
    if (QAccessible::isActive()) build_every_page();
}

// Unregistered so that the accessibility bridge never calls back into a destroyed window.
MainWindow::~MainWindow() { QAccessible::removeActivationObserver(this); }

QWidget* MainWindow::page(int index) {
    // add_pages puts only TabPage widgets into the tab control, so the cast holds for every index.
    auto* page = static_cast<TabPage*>(tabs_->widget(index));
    // page() runs on every tab change, on the first expose and for each page under accessibility.
    // The callback's bindings find the controls by name, so they must run inside build(), once the
    // controls exist.
    page->build([this, index, page] {
        bind_page(index, *page);
        // The user count lives on the first page, so the counter is bound only there, with the
        // shared timer.
        if (index == 0) bind_user_counter(*this, *counter_timer_, platform_);
        fit_captions(page);
    });
    return page;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Expose events go to the native QWindow, not to the widget, so the filter goes on the handle.
    // The check skips this when there is no handle or nothing waits.
    if (first_page_waits_ && windowHandle()) windowHandle()->installEventFilter(this);
}

// The first exposure comes once the window is on the screen and before anything is drawn
// in it: the page made here is in the window's first picture.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (first_page_waits_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        // The flag is cleared and the filter removed before building, so a later expose never
        // builds page 0 again.
        first_page_waits_ = false;
        watched->removeEventFilter(this);
        page(0);
    }
    // Every event still passes on; the filter only watches.
    return QWidget::eventFilter(watched, event);
}

void MainWindow::start() {
    run_startup_sequence(platform_,
                         {
                             .check_for_update =
                                 [this](std::function<void()> then) {
                                     // The update check receives `then` so that the sequence
                                     // continues once the check is done.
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

void MainWindow::add_pages() {
    for (const PageLayout& row : main_window_pages()) {
        // Each TabPage is given its control table here; its controls come later, through page().
        tabs_->addTab(new TabPage(tabs_, row.controls), QString::fromUtf8(row.title));
    }
    for (const PageFeature& feature : page_features()) {
        // A page feature titled after a page that does not exist stops the program at start. A
        // null title means every page and is not checked.
        if (feature.page && !has_page(feature.page)) qFatal("no page titled %s", feature.page);
    }
    // One empty slot per window feature, indexed the same way as window_features().
    windows_.resize(window_features().size());
}

void MainWindow::bind_page(int index, QWidget& page) {
    // Tabs were added in main_window_pages() order, so the tab index also indexes that table.
    const std::string_view title = main_window_pages()[static_cast<std::size_t>(index)].title;
    // Taken once and shared by every feature bound here. It holds the group boxes of the pages
    // built so far, this one included.
    const std::vector<QWidget*> free_areas = surfaces();
    for (const PageFeature& feature : page_features()) {
        // title is a string_view, so == compares the text of feature.page, not its pointer.
        if (!feature.page || feature.page == title) feature.bind({page, free_areas, platform_});
    }
    bind_window_openers(page);
}

void MainWindow::bind_window_openers(QWidget& page) {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const WindowFeature& feature = window_features()[i];
        // Openers are found by object name among the page's descendants. A window whose opener
        // lies on another page is skipped here and connected when that page is built.
        auto* opener = page.findChild<QPushButton*>(QString::fromUtf8(feature.opener));
        if (!opener) continue;
        connect(opener, &QPushButton::clicked, this, [this, i, create = feature.create] {
            // The slot calls create only when no window of that kind is open; otherwise it brings
            // the open one forward.
            windows_[i].open([this, create] { return create(platform_); });
        });
    }
}

void MainWindow::build_every_page() {
    for (int index = 0; index < tabs_->count(); ++index) page(index);
}

void MainWindow::accessibilityActiveChanged(bool active) {
    // Not inside the bridge's own call: the new controls announce themselves to it.
    if (active) QTimer::singleShot(0, this, &MainWindow::build_every_page);
}

std::vector<QWidget*> MainWindow::surfaces() const {
    // Starts with the window and the tab control, then adds every QStackedWidget inside the tabs,
    // every page and every group box found so far. The const_cast is there because the vector
    // holds non-const pointers.
    std::vector<QWidget*> found{const_cast<MainWindow*>(this), tabs_};
    for (auto* stack : tabs_->findChildren<QStackedWidget*>()) found.push_back(stack);
    for (int i = 0; i < tabs_->count(); ++i) found.push_back(tabs_->widget(i));
    for (auto* frame : findChildren<QGroupBox*>()) found.push_back(frame);
    return found;
}

}  // namespace pannorix
