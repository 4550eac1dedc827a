#pragma once
// The carousel's inputs: pannorix-gen carousel's options and the window's controls.

#include "base/form/input_form.h"
#include "generators/carousel/carousel_code.h"

namespace pannorix {

void carousel_fields(InputForm& form, CarouselInput& input);

}  // namespace pannorix
