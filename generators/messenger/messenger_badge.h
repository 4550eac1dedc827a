#pragma once
// The messenger badge: a link that opens a chat with a shop's messenger account, showing
// the account's live status picture; and the address of the chat page itself.

#include <optional>
#include <string>
#include <string_view>

namespace pannorix {

struct MessengerBadgeInput {
    std::optional<int> style;  // 1, 2 or 3; nothing when no style is chosen
    std::string account;       // as typed
    std::string tip;           // as typed
};

struct MessengerBadge {
    std::string code;    // the badge HTML, a single line without a line end
    std::string prompt;  // set instead of code when the input is incomplete

    bool ok() const { return prompt.empty(); }
};

// The value of the "s" key in the messenger's addresses: 10, 11, 12 for styles 1, 2, 3.
int messenger_style_code(int style);

// The badge for the chosen style. The account and the tip enter the HTML verbatim (the
// account also percent-encoded in the addresses); without a style, the prompt
// "请先选择风格哦!". web_base is the messenger's web service, without a trailing '/'.
MessengerBadge make_messenger_badge(const MessengerBadgeInput& input, std::string_view web_base);

// The chat page for the account, always with style code 10.
std::string make_chat_address(std::string_view account, std::string_view web_base);

}  // namespace pannorix
