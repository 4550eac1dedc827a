/*
 * Decides, from the fetched version page, whether this program is current, and tells the user the
 * answer. check_for_update starts an asynchronous fetch. When the page arrives, decide_update
 * turns it into a verdict and tell_verdict shows the matching message box. Only then is the
 * caller's `finished` run.
 */
#include "app/update/update_check.h"

#include "base/platform/shared_operations.h"
#include "base/text/gb18030.h"
#include "base/text/text_ops.h"

namespace pannorix {

UpdateVerdict decide_update(const HttpResponse& page) {
    if (!page.succeeded()) return UpdateVerdict::unknown;
    // The page is UTF-8: searched as received, the double-byte stepping could swallow
    // the "1" after an odd number of multi-byte bytes, so it is converted first.
    const std::string text = from_utf8(text_from_bytes(page.body));
    // A result of -1 means the version text was not found, and a page that lacks it counts as
    // naming a newer version.
    const bool names_this_version = find_text(text, current_version, 1, false) != -1;
    return names_this_version ? UpdateVerdict::current : UpdateVerdict::newer;
}

namespace {

// Shows at most one message box for the verdict and returns after the user answers it.
void tell_verdict(Platform& platform, UpdateVerdict verdict, const std::string& download_url) {
    const std::string title = from_utf8("信息：");
    switch (verdict) {
        case UpdateVerdict::current:
            // The empty style gives the platform's default buttons.
            platform.message_box(from_utf8("当前为最新版本."), {}, title);
            return;
        case UpdateVerdict::newer:
            // Only a Yes answer opens the download page; No or closing the box does nothing more.
            if (platform.message_box(from_utf8("有新版本,是否跳转更新地址!"),
                                     {.buttons = MessageButtons::yes_no},
                                     title) == MessageAnswer::yes) {
                open_url(platform, download_url);
            }
            return;
        case UpdateVerdict::unknown:
            // A failed fetch shows nothing.
            return;
    }
}

}  // namespace

void check_for_update(Platform& platform, const std::string& version_url,
                      const std::string& download_url, std::function<void()> finished) {
    // The URL is copied into the callback because the caller's string may be gone when the page
    // arrives. The platform is captured by reference, so it must outlive the request.
    platform.http_get(version_url, [&platform, download_url,
                                    finished = std::move(finished)](const HttpResponse& page) {
        tell_verdict(platform, decide_update(page), download_url);
        // Runs after any message box has been answered.
        finished();
    });
}

}  // namespace pannorix
