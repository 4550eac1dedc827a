/*
 * Declares the carousel's inputs on an InputForm, each tied to a window control name: the full
 * width choice, the height, the two arrow pictures, the thumbnail bar's background and five
 * picture and link pairs. The same declaration serves both the command line's options and the
 * window's controls.
 */
#include "generators/carousel/carousel_fields.h"

#include "base/form/full_width_field.h"

namespace pannorix {
namespace {

// Index i of both arrays is slide i+1; picture and link boxes alternate, so odd names hold
// pictures and even names hold links, as in the window's rows.
constexpr const char* picture_boxes[] = {"编辑框5", "编辑框7", "编辑框9", "编辑框11", "编辑框13"};
constexpr const char* link_boxes[] = {"编辑框6", "编辑框8", "编辑框10", "编辑框12", "编辑框14"};

}  // namespace

void carousel_fields(InputForm& form, CarouselInput& input) {
    form.choice(full_width_field("full width in pixels: 1920, 1680 or 1440"), input.width);
    form.text({"height", "height in pixels", "编辑框1", true}, input.height);
    form.text({"left-arrow", "address of the left arrow picture", "编辑框2"}, input.left_arrow);
    form.text({"right-arrow", "address of the right arrow picture", "编辑框3"}, input.right_arrow);
    form.text({"shadow", "address of the thumbnail bar's background picture", "编辑框4"},
              input.shadow);
    form.texts(
        {"picture", "address of slide N's picture, also its thumbnail (N = 1 to 5)", picture_boxes},
        input.pictures);
    form.texts({"link", "address slide N links to", link_boxes}, input.links);
}

}  // namespace pannorix
