#include "generators/messenger/online_status.h"

#include <utility>

#include "base/text/gb18030.h"

namespace pannorix {

std::string status_query_address(std::string_view account, std::string_view service_base) {
    return std::string(service_base) +
           "/muliuserstatus.aw?beginnum=0&site=cntaobao&uids=" + std::string(account);
}

bool is_online_reply(std::string_view body) { return text_from_bytes(body) == "online[0]=1;"; }

void query_online(Platform& platform, std::string_view account, std::string_view service_base,
                  std::function<void(bool online)> done) {
    // A failed transfer and an error status are no answer from the service, whatever
    // their body says: both read as offline.
    platform.http_get(status_query_address(account, service_base),
                      [done = std::move(done)](const HttpResponse& reply) {
                          done(reply.succeeded() && is_online_reply(reply.body));
                      });
}

}  // namespace pannorix
