#include "generators/messenger/messenger_badge.h"

#include <array>
#include <span>
#include <utility>

#include "base/text/gb18030.h"
#include "generators/messenger/account_encoding.h"
#include "messenger_templates_embedded.h"

namespace pannorix {
namespace {

using Substitution = std::pair<std::string_view, std::string_view>;

// Fills every bracketed name of the template in one pass, so that a value is never
// searched again: a tip that happens to contain "[NAME]" stays as typed.
std::string fill(std::string_view stored, std::span<const Substitution> substitutions) {
    std::string out;
    out.reserve(stored.size() + 256);
    std::size_t pos = 0;
    while (pos < stored.size()) {
        bool substituted = false;
        for (const auto& [name, value] : substitutions) {
            if (stored.substr(pos, name.size()) == name) {
                out += value;
                pos += name.size();
                substituted = true;
                break;
            }
        }
        if (!substituted) out += stored[pos++];
    }
    return out;
}

}  // namespace

int messenger_style_code(int style) { return 9 + style; }

MessengerBadge make_messenger_badge(const MessengerBadgeInput& input, std::string_view web_base) {
    if (!input.style || *input.style < 1 || *input.style > 3) {
        return {{}, from_utf8("请先选择风格哦!")};
    }
    const std::string uid = encode_account(input.account);
    const std::string code = std::to_string(messenger_style_code(*input.style));
    const std::array<Substitution, 5> substitutions{{
        {"[BASE]", web_base},
        {"[UID]", uid},
        {"[S]", code},
        {"[TIP]", input.tip},
        {"[NAME]", input.account},
    }};
    // Style 2 follows the picture with the account's name; styles 1 and 3 share a text.
    const std::string_view stored = *input.style == 2
                                        ? messenger_templates::badge_picture_and_name_html()
                                        : messenger_templates::badge_picture_html();
    return {fill(stored, substitutions), {}};
}

std::string make_chat_address(std::string_view account, std::string_view web_base) {
    return std::string(web_base) + "/msg.aw?v=2&uid=" + encode_account(account) +
           "&site=cnalichn&s=10&charset=UTF-8";
}

}  // namespace pannorix
