#pragma once
// The messenger page of the main window: the badge generator with its copy button, the
// online check and the chat button.

#include "ui/form/feature.h"

namespace pannorix {

void bind_messenger_page(const PageBinding& page);

inline constexpr PageFeature messenger_page_feature{"阿里旺代码旺生成", bind_messenger_page};

}  // namespace pannorix
