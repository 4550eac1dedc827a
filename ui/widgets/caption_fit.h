#pragma once
// Captions that fit their fixed boxes. The forms place every control at a fixed pixel
// size, so their text is set in pixels too, whatever the desktop's font size; a caption
// still wider than its box (a narrow font, a long number) gets a smaller font of its own
// instead of being cut.

class QWidget;

namespace pannorix {

// Gives a window of fixed-place controls the forms' 12-pixel font.
void use_form_font(QWidget* window);

// Shrinks the control's font until its caption (a label's, button's or group box's text)
// fits the room the control leaves it, a label's several lines fit its height, and a
// one-line edit box's text fits its height. Controls whose text fits keep the font they
// have. A label whose lines no readable size fits shows its first line whole from the
// top and the whole text as its tooltip.
void fit_caption(QWidget* control);

// fit_caption for every control of the window.
void fit_captions(QWidget* window);

}  // namespace pannorix
