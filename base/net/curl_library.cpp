#include "base/net/curl_library.h"

#include <dlfcn.h>

namespace pannorix {
namespace {

// The versioned name: the development link "libcurl.so" is absent on a user's system.
constexpr const char* library_name = "libcurl.so.4";

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const CurlLibrary* open_library() {
    // Kept open for the life of the program: libcurl cannot be unloaded safely once its
    // global state (TLS back-end) exists.
    void* library = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static CurlLibrary curl{};
    const bool complete = resolve(library, "curl_global_init", curl.global_init) &&
                          resolve(library, "curl_easy_init", curl.easy_init) &&
                          resolve(library, "curl_easy_setopt", curl.easy_setopt) &&
                          resolve(library, "curl_easy_perform", curl.easy_perform) &&
                          resolve(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                          resolve(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                          resolve(library, "curl_slist_append", curl.slist_append) &&
                          resolve(library, "curl_slist_free_all", curl.slist_free_all);
    if (!complete || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &curl;
}

}  // namespace

const CurlLibrary* curl_library() {
    // curl_global_init is not thread-safe on every libcurl build; a function-local static
    // runs the opening exactly once whichever thread asks first.
    static const CurlLibrary* const library = open_library();
    return library;
}

}  // namespace pannorix
