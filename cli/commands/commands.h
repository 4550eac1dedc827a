#pragma once
// The commands of pannorix-gen, one file each.

#include "cli/command.h"

namespace pannorix::cli {

Command badge_command();
Command chat_address_command();
Command colour_command();

}  // namespace pannorix::cli
