#pragma once
// Every web address the program talks to. Each can be overridden by an environment
// variable PANNORIX_<NAME> (e.g. PANNORIX_VERSION_URL), so tests and organisations
// can point the program at their own pages.

#include <string>

namespace pannorix::endpoints {

std::string version_url();          // the post whose text names the latest version
std::string download_url();         // the share page with the latest version
std::string counter_url();          // the online-counter page of the user count
std::string status_service_base();  // the messenger's online-status service (no trailing '/')
std::string messenger_web_base();   // the messenger's chat page and pictures (no trailing '/')
std::string translate_url();        // the online translation page

}  // namespace pannorix::endpoints
