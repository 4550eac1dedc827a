#pragma once
// The screen colour picker: an eyedropper and a palette that take the colour under the
// pointer and write it in eight notations, a magnifier with a live view of the screen
// around the pointer, two swatches to compare colours, and the saved colours.

#include <QPointF>
#include <QTimer>
#include <cstdint>

#include "tools/notations/colour_notations.h"
#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace pannorix {

class ColourSwatch;
class MagnifierView;
class Platform;
class ScreenSource;

class ColourPickerWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit ColourPickerWindow(Platform& platform);
    ColourPickerWindow(Platform& platform, ScreenSource& screen);

    // The colour under the pointer when the eyedropper was last released; it lasts for
    // the run, over closing and reopening the window. Black until then.
    static std::int32_t last_picked_colour();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void pick_screen_colour(const QPointF& global);
    void copyRow(int row);

    bool eyedropperEvent(QEvent* event);
    bool magnifierEvent(QEvent* event);
    bool paletteEvent(QEvent* event);
    void update_magnifier();

    Platform& platform_;
    ScreenSource& screen_;

    QLabel* eyedropper_ = nullptr;
    QLabel* magnifier_ = nullptr;
    QLabel* palette_ = nullptr;
    QLabel* region_info_ = nullptr;
    QLabel* zoom_label_ = nullptr;
    QSlider* zoom_slider_ = nullptr;
    MagnifierView* view_ = nullptr;
    ColourSwatch* current_ = nullptr;
    ColourSwatch* comparison_ = nullptr;
    QLineEdit* boxes_[colour_notation_count] = {};

    bool eyedropper_active_ = false;
    bool magnifier_active_ = false;
    bool palette_active_ = false;

    // Moves of the magnifier are coalesced: only the newest pointer position is shown.
    QTimer magnifier_update_;
    QPointF magnifier_pointer_;
};

inline constexpr WindowFeature colour_picker_window_feature{"按钮5",
                                                            make_window<ColourPickerWindow>};

}  // namespace pannorix
