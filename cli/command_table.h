#pragma once

#include <vector>

#include "cli/command.h"

namespace pannorix::cli {

// Every command of pannorix-gen, in the order --help lists them.
const std::vector<Command>& commands();

}  // namespace pannorix::cli
