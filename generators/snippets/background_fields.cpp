/*
 * The picture address binds to option "address" and box 编辑框6, without help text.
 */
#include "generators/snippets/background_fields.h"

namespace pannorix {

void background_fields(InputForm& form, std::string& address) {
    form.text({"address", nullptr, "编辑框6", true}, address);
}

}  // namespace pannorix
