// The update decision on any answer of the version page: only a fetched page with a
// status of 200-299 decides, and it says "current" exactly when the page's bytes before
// a zero byte hold "1.6", whatever characters stand around it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/update/update_check.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pannorix::UpdateVerdict;
    using pannorix::fuzz::require;

    pannorix::fuzz::FuzzInput input(data, size);
    pannorix::HttpResponse page;
    const std::uint8_t transfer = input.byte();
    page.transferred = (transfer & 1) != 0;
    page.status = (transfer & 2) != 0 ? 200 + input.byte() % 100 : input.byte() * 4;
    page.body = std::string(input.rest());

    const UpdateVerdict verdict = pannorix::decide_update(page);
    if (!page.succeeded()) {
        require(verdict == UpdateVerdict::unknown);
        return 0;
    }
    const std::string_view text = std::string_view(page.body).substr(0, page.body.find('\0'));
    const bool names_version = text.find(pannorix::current_version) != std::string_view::npos;
    require(verdict == (names_version ? UpdateVerdict::current : UpdateVerdict::newer));
    return 0;
}
