/*
 * Adds the chat-address command, which writes the chat page address for --account against the
 * messenger web base read at run time. With no account it returns a prompt converted by from_utf8
 * into program text, which run_command_line turns back into UTF-8 for standard error.
 */
#include "base/endpoints/endpoints.h"
#include "base/text/gb18030.h"
#include "cli/commands/commands.h"
#include "generators/messenger/messenger_badge.h"

namespace pannorix::cli {
namespace {

Outcome write_chat_address(const Arguments& arguments) {
    const std::string account = arguments.get("account");
    // get is used without has, so an account given as an empty value is treated the same as one
    // left out.
    if (account.empty()) return prompt(from_utf8("请输入店铺旺旺"));
    return success(make_chat_address(account, endpoints::messenger_web_base()));
}

}  // namespace

// Assembled by hand from the account option alone. Positional 0 lets no bare words follow the
// command.
Command chat_address_command() {
    return {
        .name = "chat-address",
        .summary = "the address of the messenger's chat page for an account",
        .help =
            "Usage: pannorix-gen chat-address --account ACCOUNT\n"
            "\n"
            "Writes the address of the messenger's chat page for ACCOUNT, without a line\n"
            "end. Without an account the chat button's prompt goes to standard error (exit\n"
            "status 1). The messenger's web address comes from PANNORIX_MESSENGER_WEB_BASE\n"
            "when set.\n",
        .options = {"account"},
        .positional = 0,
        .run = write_chat_address,
    };
}

}  // namespace pannorix::cli
