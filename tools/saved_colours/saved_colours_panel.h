#pragma once
// Binds the saved-colour group of the picker window: the save button and the five slots.

class QLineEdit;
class QWidget;

namespace pannorix {

class ColourSwatch;
class Platform;

// Creates the five slots in the window's group box and connects them and the save button.
// `decimal` is the decimal notation box, `current` and `comparison` the two swatches.
void bind_saved_colours(Platform& platform, QWidget* window, QLineEdit& decimal,
                        ColourSwatch& current, ColourSwatch& comparison);

}  // namespace pannorix
