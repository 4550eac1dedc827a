#pragma once
// The messenger's status service: is an account online?

#include <functional>
#include <string>
#include <string_view>

#include "base/platform/platform.h"

namespace pannorix {

// The status query for the account, which goes into the address exactly as typed (the
// HTTP client percent-encodes the bytes an address may not carry).
std::string status_query_address(std::string_view account, std::string_view service_base);

// True only for the exact reply "online[0]=1;" (read up to a zero byte): a line end,
// a blank or any other text around it, and an empty reply, all mean offline.
bool is_online_reply(std::string_view body);

// One GET to the status service, answered through `done` when the reply has arrived; a
// failed request or a status outside 200-299 reads as offline.
void query_online(Platform& platform, std::string_view account, std::string_view service_base,
                  std::function<void(bool online)> done);

}  // namespace pannorix
