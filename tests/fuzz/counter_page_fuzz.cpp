// The counter page as any server might send it: parsing never fails, the selected DIV's
// inner HTML comes from the page itself, and the count is what lies between the
// counter's label markers in it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/counter/counter_page.h"
#include "app/counter/page_document.h"
#include "app/counter/user_count.h"
#include "base/text/text_ops.h"
#include "fuzz_input.h"

namespace {

using pannorix::fuzz::require;

constexpr std::string_view label_start = "<LABEL style=\"COLOR: yellow\" id=zxrsts>";
constexpr std::string_view label_end = "</LABEL>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto page =
        std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);

    pannorix::PageDocument document;
    const bool bound = document.bind_to_source(page);
    require(bound || page->empty());
    int running_count = 0;
    const auto* div = document.find_div("25", 0, running_count);
    require(div != nullptr || running_count == -1);
    const std::string html = document.div_inner_html("25", 0);
    // Program text of a part of the page: a byte that is not UTF-8 becomes one character
    // of four bytes at most.
    require(html.size() <= 4 * page->size());
    require(div != nullptr || html.empty());

    pannorix::CounterPage counter;
    require(counter.begin_load());
    counter.end_load(*page);
    const std::string count = pannorix::read_user_count(counter);
    require(count == pannorix::text_between(html, label_start, label_end));
    return 0;
}
