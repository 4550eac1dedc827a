#pragma once
// The navigation CSS's inputs: pannorix-gen nav's options and the page's controls.

#include "base/form/input_form.h"
#include "generators/navigation/navigation_css.h"

namespace pannorix {

void navigation_fields(InputForm& form, NavigationCssInput& input);

}  // namespace pannorix
