#pragma once
// libcurl, opened the first time a request is made rather than linked into the program:
// the library and the two dozen it pulls in (TLS, Kerberos, LDAP, ...) then cost nothing
// at start-up. Only the functions the HTTP client calls are resolved.

#include <curl/curl.h>

#include <string_view>

namespace pannorix {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* handle);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* handle);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
};

// The library, opened and initialised once for the whole program on first use; nullptr
// when it is missing or fails to initialise, which makes every request fail as a
// transfer error. Safe to call from several threads at once.
const CurlLibrary* curl_library();

// True for a file that opening libcurl mapped into the program (libcurl and the
// libraries it pulled in); false for everything before it is opened. These are used only
// while a request runs, so the working-set trim may give their pages back in between.
bool is_http_library_file(std::string_view path);

// Gives the resident pages of those libraries back to the page cache; the next request
// reads what it runs back in. Safe from any thread: they are never unloaded.
void release_http_library_pages();

}  // namespace pannorix
