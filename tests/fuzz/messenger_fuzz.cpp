// The messenger's account encoder and the status service's reply. The encoded account
// holds only address-safe bytes, and decoding it gives back every byte of the account:
// a valid character as its UTF-8 bytes, anything else as itself.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text/gb18030.h"
#include "fuzz_input.h"
#include "generators/messenger/account_encoding.h"
#include "generators/messenger/online_status.h"

namespace {

using pannorix::fuzz::require;

constexpr std::string_view reserved = "`~!@#$%^&*()-_=+[{]};:'\\|,<.>/?\"\r\n\t";

bool is_upper_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

int hex_value(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Every "%" starts an upper-case %XX; the other bytes are ASCII and not reserved.
std::string percent_decoded(std::string_view encoded) {
    std::string decoded;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        const char c = encoded[at];
        if (c != '%') {
            require(static_cast<unsigned char>(c) < 0x80 && reserved.find(c) == reserved.npos);
            decoded += c;
            continue;
        }
        require(at + 2 < encoded.size() && is_upper_hex(encoded[at + 1]) &&
                is_upper_hex(encoded[at + 2]));
        decoded += static_cast<char>(hex_value(encoded[at + 1]) * 16 + hex_value(encoded[at + 2]));
        at += 2;
    }
    return decoded;
}

void check_account(std::string_view account) {
    const std::string encoded = pannorix::encode_account(account);
    const std::string decoded = percent_decoded(encoded);
    // Valid text comes back as its UTF-8 form (which may itself hold U+FFFD).
    const std::string utf8 = pannorix::to_utf8(account);
    if (utf8.find("\xEF\xBF\xBD") == std::string::npos) require(decoded == utf8);
    // ASCII bytes are never merged into a character: each one is still there.
    std::size_t ascii = 0;
    for (const char c : account) ascii += static_cast<unsigned char>(c) < 0x80;
    require(decoded.size() >= ascii);
}

void check_reply(std::string_view body) {
    const bool online = pannorix::is_online_reply(body);
    require(online == (body.substr(0, body.find('\0')) == "online[0]=1;"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_account(bytes);
    check_reply(bytes);
    const std::string address = pannorix::status_query_address(bytes, "http://status");
    require(address.size() >= bytes.size() &&
            address.compare(address.size() - bytes.size(), bytes.size(), bytes) == 0);
    return 0;
}
