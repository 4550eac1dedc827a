#pragma once
// Where every link, banner and download control of the main window leads.

#include <span>
#include <string>

namespace pannorix {

struct LinkTarget {
    const char* control;  // the control's name on its page
    const char* address;
};

// One row per control that opens a web page; controls that lead to the same place
// share one address constant.
std::span<const LinkTarget> link_targets();

// The messenger's chat-request link that offers a chat with the author.
std::string feedback_address();

// The controls that ask for a chat with the author instead of opening a page.
std::span<const char* const> feedback_controls();

}  // namespace pannorix
