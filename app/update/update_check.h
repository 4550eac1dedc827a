#pragma once
// The start-up check for a newer version: fetch the version page, and either say the
// program is current or offer the download page.

#include <functional>
#include <string>
#include <string_view>

#include "base/platform/platform.h"

namespace pannorix {

// The version this program is, as the version page writes it.
inline constexpr std::string_view current_version = "1.6";

enum class UpdateVerdict { current, newer, unknown };

// unknown when the page could not be fetched (no transfer, or a status outside 200-299):
// an unreachable page says nothing about newer versions. Otherwise current when the
// version text occurs anywhere in the page's bytes, markup and scripts included.
UpdateVerdict decide_update(const HttpResponse& page);

// Fetches the version page without holding the windows. When the page has arrived,
// tells the user the verdict (on Yes to the newer-version question opens the download
// page) and then calls `finished`. An unknown verdict shows nothing, so start-up goes on.
void check_for_update(Platform& platform, const std::string& version_url,
                      const std::string& download_url, std::function<void()> finished);

}  // namespace pannorix
