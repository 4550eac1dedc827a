#pragma once
// The fixed background's one input, the picture address: pannorix-gen background's
// option and the window's box.

#include <string>

#include "base/form/input_form.h"

namespace pannorix {

void background_fields(InputForm& form, std::string& address);

}  // namespace pannorix
