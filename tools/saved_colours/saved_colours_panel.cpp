/*
 * Creates the five slot widgets in the picker's group box and wires them and the save button to
 * one shared SavedColours. A left click puts a saved colour into the comparison swatch, a right
 * click frees a slot, and save stores the current colour and repaints every slot from the model.
 */
#include "tools/saved_colours/saved_colours_panel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "tools/picker/colour_picker_layout.h"
#include "tools/picker/colour_swatch.h"
#include "tools/saved_colours/saved_colour_slot.h"
#include "tools/saved_colours/saved_colours.h"
#include "ui/form/accessibility_factory.h"
#include "ui/qt_text.h"

namespace pannorix {
namespace {

constexpr int slot_left[saved_colour_slot_count] = {28, 76, 125, 174, 224};
constexpr int slot_top = 21;
constexpr int slot_size = 34;

}  // namespace

void bind_saved_colours(Platform& platform, QWidget* window, QLineEdit& decimal,
                        ColourSwatch& current, ColourSwatch& comparison) {
    auto* group = window->findChild<QGroupBox*>(QString::fromUtf8("取色_分组框"));
    auto* save = window->findChild<QPushButton*>(QString::fromUtf8("取色_保存"));
    // Shared by the connections below, which all end with the window.
    auto colours = std::make_shared<SavedColours>(platform);

    // Copied into the save button's lambda, so it must be filled before that connection is made.
    std::array<SavedColourSlot*, saved_colour_slot_count> slot_boxes{};
    for (int i = 0; i < saved_colour_slot_count; ++i) {
        const int n = i + 1;
        // Owned by the group box through Qt's parenting.
        auto* slot = new SavedColourSlot(group);
        read_as_picture(slot);
        slot->setObjectName(QString::fromUtf8(saved_slot_names[i]));
        slot->setAccessibleName(QString::fromUtf8("保存的颜色%1").arg(n));
        slot->setAccessibleDescription(QString::fromUtf8(saved_slot_names[i]));
        slot->setGeometry(slot_left[i], slot_top, slot_size, slot_size);
        slot->setValue(colours->slot(n));
        slot_boxes[i] = slot;
        // A free slot yields nothing, so a left click on it leaves the comparison swatch
        // unchanged.
        QObject::connect(slot, &SavedColourSlot::leftClicked, window, [colours, n, &comparison] {
            if (const auto colour = colours->use_saved_colour(n))
                comparison.setColourValue(*colour);
        });
        QObject::connect(slot, &SavedColourSlot::rightClicked, window, [colours, n, slot] {
            // The stored value is deleted first, then the slot repaints from the model, which now
            // holds free_slot.
            colours->clear_saved_colour(n);
            slot->setValue(colours->slot(n));
        });
    }

    QObject::connect(save, &QPushButton::clicked, window, [=, &decimal, &current] {
        // The slot number returned is ignored; the loop below repaints every slot whatever the
        // outcome.
        colours->save_current_colour(program_text(decimal.text()), current.colourValue(),
                                     window_handle(window));
        // The save read the store again: other copies' colours show up too.
        for (int i = 0; i < saved_colour_slot_count; ++i) {
            slot_boxes[i]->setValue(colours->slot(i + 1));
        }
    });
}

}  // namespace pannorix
