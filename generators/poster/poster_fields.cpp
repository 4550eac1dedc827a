/*
 * Declares the poster's five fields on an InputForm, in order: shop kind and width as choices,
 * then height, picture and link as text.
 */
#include "generators/poster/poster_fields.h"

#include "base/form/full_width_field.h"

namespace pannorix {
namespace {

// Each shop choice ties an option word and a radio button to a ShopKind, stored as its int value.
constexpr Choice shop_kinds[] = {
    {"tmall", "单选框4", static_cast<int>(ShopKind::Tmall)},
    {"cshop", "单选框5", static_cast<int>(ShopKind::CShop)},
};

}  // namespace

void poster_fields(InputForm& form, PosterInput& input) {
    form.choice({"shop", "tmall (a Tmall shop) or cshop (an ordinary Taobao shop)", "K", shop_kinds,
                 "--shop: '{}' is not tmall or cshop"},
                input.shop);
    form.choice(full_width_field("width of the poster in pixels: 1920, 1680 or 1440"), input.width);
    form.text({"height", "height of the poster in pixels", "编辑框1", true}, input.height);
    form.text({"picture", "address of the poster picture", "编辑框2"}, input.picture);
    form.text({"link", "address the poster links to", "编辑框3"}, input.link);
}

}  // namespace pannorix
