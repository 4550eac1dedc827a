#pragma once
// The first page of the main window: the navigation CSS generator, its copy button
// and the preview labels.

#include "ui/form/feature.h"

namespace pannorix {

void bind_navigation_page(const PageBinding& page);

inline constexpr PageFeature navigation_page_feature{"导航CSS代码生成", bind_navigation_page};

}  // namespace pannorix
