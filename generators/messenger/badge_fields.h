#pragma once
// The messenger badge's inputs: pannorix-gen badge's options and the page's controls.

#include "base/form/input_form.h"
#include "generators/messenger/messenger_badge.h"

namespace pannorix {

void badge_fields(InputForm& form, MessengerBadgeInput& input);

}  // namespace pannorix
