#pragma once
// The poster's inputs: pannorix-gen poster's options and the window's controls.

#include "base/form/input_form.h"
#include "generators/poster/poster_code.h"

namespace pannorix {

void poster_fields(InputForm& form, PosterInput& input);

}  // namespace pannorix
