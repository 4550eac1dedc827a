/*
 * Builds the countdown block by alternating four stored fragments with the picture, the end time
 * and the end text, in that order.
 */
#include "generators/countdown/countdown_code.h"

#include "countdown_templates_embedded.h"

namespace pannorix {

std::string make_countdown_code(const CountdownInput& input) {
    namespace t = countdown_templates;
    std::string code;
    // Reserving the exact total length lets the seven appends run without reallocating.
    code.reserve(
        t::countdown_before_picture_html().size() + t::countdown_before_end_time_html().size() +
        t::countdown_before_end_text_html().size() + t::countdown_after_end_text_html().size() +
        input.picture.size() + input.end_time.size() + input.end_text.size());
    code.append(t::countdown_before_picture_html())
        .append(input.picture)
        .append(t::countdown_before_end_time_html())
        .append(input.end_time)
        .append(t::countdown_before_end_text_html())
        .append(input.end_text)
        .append(t::countdown_after_end_text_html());
    return code;
}

}  // namespace pannorix
