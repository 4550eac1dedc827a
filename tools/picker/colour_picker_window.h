#pragma once
// The screen colour picker: an eyedropper and a palette that take the colour under the
// pointer and write it in eight notations, a magnifier with a live view of the screen
// around the pointer, two swatches to compare colours, and the saved colours.

#include <QPointF>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "tools/notations/colour_notations.h"
#include "tools/picker/magnifier_view.h"
#include "ui/form/feature.h"
#include "ui/widgets/sub_window.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QSlider;

namespace pannorix {

class ColourSwatch;
class Platform;
class ScreenSource;
class ScreenshotSource;
class StillPick;

class ColourPickerWindow : public SubWindow {
    Q_OBJECT
  public:
    explicit ColourPickerWindow(Platform& platform);
    // With `screenshots`, the tools pick from a still of the screen that it gives (on
    // desktops where no program may read the screen live).
    ColourPickerWindow(Platform& platform, ScreenSource& screen,
                       ScreenshotSource* screenshots = nullptr);

    // The colour under the pointer when the eyedropper was last released; it lasts for
    // the run, over closing and reopening the window. Black until then.
    static std::int32_t last_picked_colour();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    static void remember_pick(std::int32_t colour);
    void pick_screen_colour(const QPointF& global);
    void show_colour(QRgb pixel);
    void pickFromPalette(QMouseEvent* event);
    void copyRow(int row);

    bool eyedropperEvent(QEvent* event);
    bool magnifierEvent(QEvent* event);
    // A drag of a tool over the live screen, started by a press or by Space or Enter on
    // the focused tool, and ended by the release or by the key again.
    void begin_eyedropper_drag();
    void end_eyedropper_drag(const QPointF& global);
    void begin_magnifier_drag();
    void end_magnifier_drag();
    bool paletteEvent(QEvent* event);
    void update_magnifier();
    void keyPressEvent(QKeyEvent* event) override;

    // Picking from a still (colour_picker_still.cpp).
    enum class StillTool { eyedropper, magnifier };
    // Everything a still pick may change, so that Esc can put it back.
    struct StateBeforeStill {
        std::int32_t current = 0;
        std::int32_t comparison = 0;
        QString boxes[8];
        QString region;
        MagnifierView::Shown view;
    };
    void bindStillPick();
    bool stillToolEvent(StillTool tool, QEvent* event);
    void beginStillPick(StillTool tool);
    void endStillPick();

    Platform& platform_;
    ScreenSource& screen_;
    ScreenSource* reading_ = &screen_;  // the live screen, or the still while one is shown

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

    StillPick* still_pick_ = nullptr;  // only where the screen is read from stills
    StillTool still_tool_ = StillTool::eyedropper;
    std::optional<StateBeforeStill> before_still_;
};

inline constexpr WindowFeature colour_picker_window_feature{"按钮5",
                                                            make_window<ColourPickerWindow>};

}  // namespace pannorix
