#pragma once
// libcurl, opened the first time a request is made rather than linked into the program:
// the library and the two dozen it pulls in (TLS, Kerberos, LDAP, ...) then cost nothing
// at start-up. Only the functions the HTTP client calls are resolved.

#include <curl/curl.h>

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

}  // namespace pannorix
