/*
 * Declares the countdown's three text inputs (picture, end time and end text), tied to edit boxes
 * 编辑框1 to 编辑框3.
 */
#include "generators/countdown/countdown_fields.h"

namespace pannorix {

void countdown_fields(InputForm& form, CountdownInput& input) {
    form.text({"picture", "address of the item picture, the block's background", "编辑框1"},
              input.picture);
    form.text({"end-time", "end of the sale, e.g. \"2013-12-31 00:00:00\"", "编辑框2"},
              input.end_time);
    form.text({"end-text", "text shown once the sale has ended", "编辑框3"}, input.end_text);
}

}  // namespace pannorix
