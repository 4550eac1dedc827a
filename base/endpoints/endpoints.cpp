/*
 * Builds each web address the program uses. It reads the matching PANNORIX_ environment variable
 * and falls back to the built-in address when that variable is unset. Service bases also lose
 * trailing slashes, so that joining them with a path that starts with '/' stays well formed.
 */
#include "base/endpoints/endpoints.h"

#include <cstdlib>

namespace pannorix::endpoints {
namespace {

std::string overridable(const char* variable, const char* built_in) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, so the built-in address is used.
    return value && *value ? value : built_in;
}

// A service base is joined with a path that starts with '/': an override written with a
// trailing '/' must not make it "//".
std::string service_base(const char* variable, const char* built_in) {
    std::string base = overridable(variable, built_in);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace

// Read again on every call, so a change to the environment takes effect on the next call.
std::string version_url() {
    return overridable("PANNORIX_VERSION_URL", "http://hi.baidu.com/pannorix/item/5e2a9f1c4d3b");
}

std::string download_url() {
    return overridable("PANNORIX_DOWNLOAD_URL",
                       "https://pan.baidu.com/share/link?shareid=3261058742&uk=1796453208");
}

std::string counter_url() {
    return overridable("PANNORIX_COUNTER_URL", "http://pannorix.ys168.com/");
}

// Shares its default with messenger_web_base; each can still be overridden on its own.
std::string status_service_base() {
    return service_base("PANNORIX_STATUS_SERVICE_BASE", "http://amos.alicdn.com");
}

std::string messenger_web_base() {
    return service_base("PANNORIX_MESSENGER_WEB_BASE", "http://amos.alicdn.com");
}

std::string translate_url() {
    return overridable("PANNORIX_TRANSLATE_URL", "https://fanyi.baidu.com/translate");
}

}  // namespace pannorix::endpoints
