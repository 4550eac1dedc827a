#pragma once
// Applies a skin file (a palette) to every window of the program.

class QString;

namespace pannorix {

// False when the file cannot be read or is not a skin; the program then stays unskinned.
bool apply_skin_file(const QString& path);

}  // namespace pannorix
