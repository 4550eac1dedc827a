#include "generators/navigation/navigation_preview.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include "app/main_window/main_window.h"
#include "app/widgets/colour_picker_button.h"
#include "generators/binding/window_controls.h"

namespace pannorix {
namespace {

struct PreviewColours {
    const char* label;
    const char* background;
    const char* text;
    const char* hover_background;
    const char* hover_text;
};

constexpr PreviewColours previews[] = {
    {"标签1", "颜色选择器1", "颜色选择器2", "颜色选择器8", "颜色选择器9"},
    {"标签2", "颜色选择器3", "颜色选择器4", "颜色选择器6", "颜色选择器7"},
    {"标签3", "颜色选择器10", "颜色选择器11", "颜色选择器12", "颜色选择器13"},
    {"标签4", "颜色选择器5", "颜色选择器14", "颜色选择器15", "颜色选择器16"},
};

class PreviewPainter : public QObject {
  public:
    PreviewPainter(QWidget* page, QObject* parent) : QObject(parent), page_(page) {}

    void watch_label(QLabel* label) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }

    void watch_surface(QWidget* surface) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) return false;
        bool over_label = false;
        for (const PreviewColours& preview : previews) {
            auto* label = control<QLabel>(page_, preview.label);
            if (watched == label) {
                paint(label, preview.hover_background, preview.hover_text);
                over_label = true;
            }
        }
        if (!over_label) {
            for (const PreviewColours& preview : previews) {
                paint(control<QLabel>(page_, preview.label), preview.background, preview.text);
            }
        }
        // Handled here: the movement must not reach the surface under a label, which
        // would undo the hover colours at once.
        event->accept();
        return true;
    }

  private:
    void paint(QLabel* label, const char* background, const char* text) const {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window,
                         control<ColourPickerButton>(page_, background)->colour());
        palette.setColor(QPalette::WindowText, control<ColourPickerButton>(page_, text)->colour());
        label->setPalette(palette);
    }

    QWidget* page_;
};

}  // namespace

void bind_navigation_preview(MainWindow& window) {
    QWidget* page = window.page(0);
    auto* painter = new PreviewPainter(page, &window);
    for (const PreviewColours& preview : previews) {
        painter->watch_label(control<QLabel>(page, preview.label));
    }
    // The window's own surface: the window, its tab control with the page stack and the
    // pages, and the frames on them; every other control keeps the movement to itself.
    painter->watch_surface(&window);
    painter->watch_surface(window.tabs());
    for (auto* stack : window.tabs()->findChildren<QStackedWidget*>()) {
        painter->watch_surface(stack);
    }
    for (int i = 0; i < window.tabs()->count(); ++i) painter->watch_surface(window.page(i));
    for (auto* frame : window.findChildren<QGroupBox*>()) painter->watch_surface(frame);
}

}  // namespace pannorix
