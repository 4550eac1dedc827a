#include "base/net/curl_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <string>
#include <vector>

#include "base/platform/resident_pages.h"

namespace pannorix {
namespace {

// The versioned name: the development link "libcurl.so" is absent on a user's system.
constexpr const char* library_name = "libcurl.so.4";

// Published once, after libcurl has been opened and initialised.
std::atomic<const std::vector<std::string>*> http_library_files{nullptr};

bool is_shared_library(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const auto suffix = name.find(".so");
    return suffix != std::string_view::npos &&
           (suffix + 3 == name.size() || name[suffix + 3] == '.');
}

// Only libraries: another thread may map other files (fonts, pictures) meanwhile, and
// those may be unmapped again.
void remember_libraries_mapped_since(const std::vector<std::string>& before) {
    static std::vector<std::string> added;
    const std::vector<std::string> after = mapped_files();
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    std::erase_if(added, [](const std::string& path) { return !is_shared_library(path); });
    http_library_files.store(&added, std::memory_order_release);
}

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const CurlLibrary* open_library() {
    // Kept open for the life of the program: libcurl cannot be unloaded safely once its
    // global state (TLS back-end) exists.
    const std::vector<std::string> files_before = mapped_files();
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
    remember_libraries_mapped_since(files_before);
    return &curl;
}

}  // namespace

const CurlLibrary* curl_library() {
    // curl_global_init is not thread-safe on every libcurl build; a function-local static
    // runs the opening exactly once whichever thread asks first.
    static const CurlLibrary* const library = open_library();
    return library;
}

bool is_http_library_file(std::string_view path) {
    const auto* files = http_library_files.load(std::memory_order_acquire);
    return files != nullptr && std::binary_search(files->begin(), files->end(), path);
}

void release_http_library_pages() { release_file_pages(is_http_library_file); }

}  // namespace pannorix
