#pragma once
// The countdown's inputs: pannorix-gen countdown's options and the window's boxes.

#include "base/form/input_form.h"
#include "generators/countdown/countdown_code.h"

namespace pannorix {

void countdown_fields(InputForm& form, CountdownInput& input);

}  // namespace pannorix
