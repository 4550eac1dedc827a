#pragma once
// Every feature the main window hosts. Adding a window or a page binding is one row
// here and the feature's own folder.

#include <span>

#include "ui/form/feature.h"

namespace pannorix {

std::span<const WindowFeature> window_features();
std::span<const PageFeature> page_features();

}  // namespace pannorix
