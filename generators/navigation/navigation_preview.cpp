/*
 * Colours the four preview labels from the pickers as the pointer moves. bind_navigation_preview
 * creates one PreviewPainter, owned by the page, and installs it as event filter on each label and
 * on each surface passed in. A mouse move over a label paints that label in its hover colours, and
 * a move over a surface paints all four in their normal colours. The previews table names each
 * label's four pickers.
 */
#include "generators/navigation/navigation_preview.h"

#include <QEvent>
#include <QLabel>

#include "ui/form/window_controls.h"
#include "ui/widgets/colour_picker_button.h"

namespace pannorix {
namespace {

struct PreviewColours {
    const char* label;
    const char* background;
    const char* text;
    const char* hover_background;
    const char* hover_text;
};

// Picker numbers follow the colour numbers of the CSS help: the all-categories entry (1, 2, 8, 9),
// then the first, second and third levels.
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
        // Without mouse tracking the label would get MouseMove only while a button is held.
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
    // Only the background and text roles change; the pickers are read at each call, so an edited
    // colour shows on the next move.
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

void bind_navigation_preview(QWidget& page, std::span<QWidget* const> surfaces) {
    auto* painter = new PreviewPainter(&page, &page);
    for (const PreviewColours& preview : previews) {
        painter->watch_label(control<QLabel>(&page, preview.label));
    }
    // Every other control keeps the movement to itself.
    for (QWidget* surface : surfaces) painter->watch_surface(surface);
}

}  // namespace pannorix
