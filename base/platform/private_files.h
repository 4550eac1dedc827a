#pragma once
// Writing files where another user cannot redirect them: private directories and
// writes that never follow a symbolic link.

#include <string>
#include <string_view>

namespace pannorix {

// Creates the directory (and its parents) if missing and makes sure it is a real
// directory owned by this user with mode 0700. Returns an error message, empty on success.
std::string ensure_private_directory(const std::string& path);

// Replaces the whole file at path with bytes: written to a new file beside it and
// renamed over it, so a symbolic link at path is replaced, never followed. Returns an
// error message, empty on success.
std::string replace_file(const std::string& path, std::string_view bytes);

}  // namespace pannorix
