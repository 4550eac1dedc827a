#pragma once
// The commands of pannorix-gen, one file each.

#include "cli/command.h"

namespace pannorix::cli {

Command colour_command();

}  // namespace pannorix::cli
