/*
 * Declares the badge inputs: a style chosen with radio buttons 单选框1 to 3 or given as 1 to 3, with
 * an error text for other values, then the account and tip boxes.
 */
#include "generators/messenger/badge_fields.h"

namespace pannorix {
namespace {

constexpr Choice styles[] = {{"1", "单选框1", 1}, {"2", "单选框2", 2}, {"3", "单选框3", 3}};

}  // namespace

void badge_fields(InputForm& form, MessengerBadgeInput& input) {
    form.choice({"style", nullptr, "S", styles, "--style must be 1, 2 or 3, not '{}'", false},
                input.style);
    form.text({"account", nullptr, "编辑框8", false, "ACCOUNT"}, input.account);
    form.text({"tip", nullptr, "编辑框9", false, "TIP"}, input.tip);
}

}  // namespace pannorix
