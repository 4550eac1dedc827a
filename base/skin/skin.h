#pragma once
// The program's own skins: numbered 1 to 60, kept as data (a palette), written to the
// per-user data directory and applied to every window.

#include <optional>
#include <string>

namespace pannorix {

class Platform;

// The stored skin a requested number stands for: 0 is 60, 35 reuses 2 and 48 reuses 18;
// a number outside 0..60 stands for none.
std::optional<int> stored_skin_number(int requested);

// The skin file's bytes for a stored skin number (1..60, not 35 or 48).
std::string skin_file(int stored_number);

// Writes the chosen skin to the data directory and applies it; a number outside 0..60
// writes and applies nothing. Failures leave the program unskinned.
void attach_skin(Platform& platform, int requested);

}  // namespace pannorix
