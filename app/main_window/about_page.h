#pragma once
// "软件详情": the program's description in its own type on the last page.

#include "ui/form/feature.h"

namespace pannorix {

void style_about_page(const PageBinding& page);

inline constexpr PageFeature about_page_feature{"软件详情", style_about_page};

}  // namespace pannorix
