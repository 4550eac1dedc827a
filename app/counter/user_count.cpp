#include "app/counter/user_count.h"

#include "app/counter/page_document.h"
#include "base/text/text_ops.h"

namespace pannorix {

std::string read_user_count(const CounterPage& page) {
    static constexpr const char* counter_div = "25";
    static constexpr const char* start_marker = "<LABEL style=\"COLOR: yellow\" id=zxrsts>";
    static constexpr const char* end_marker = "</LABEL>";
    // One document per tick: the page is parsed afresh and nothing is kept.
    PageDocument document;
    document.bind_to_browser(page);
    return text_between(document.div_inner_html(counter_div, 0), start_marker, end_marker);
}

}  // namespace pannorix
