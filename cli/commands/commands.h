#pragma once
// The commands of pannorix-gen, one file each.

#include "cli/command.h"

namespace pannorix::cli {

Command nav_command();
Command remove_categories_command();
Command background_command();
Command slice_fix_command();
Command carousel_command();
Command poster_command();
Command countdown_command();
Command badge_command();
Command chat_address_command();
Command colour_command();

}  // namespace pannorix::cli
