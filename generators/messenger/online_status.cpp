#include "generators/messenger/online_status.h"

#include "base/text/gb18030.h"

namespace pannorix {

std::string status_query_address(std::string_view account, std::string_view service_base) {
    return std::string(service_base) +
           "/muliuserstatus.aw?beginnum=0&site=cntaobao&uids=" + std::string(account);
}

bool is_online_reply(std::string_view body) { return text_from_bytes(body) == "online[0]=1;"; }

bool query_online(Platform& platform, std::string_view account, std::string_view service_base) {
    // A failed transfer has an empty body, which is not the online reply.
    return is_online_reply(platform.http_get(status_query_address(account, service_base)).body);
}

}  // namespace pannorix
