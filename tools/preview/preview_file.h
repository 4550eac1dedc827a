#pragma once
// The preview file: the code to preview, written where the browser can show it.

#include <string>

namespace pannorix {

class Platform;

struct PreviewFile {
    std::string path;  // program text
    bool written = false;
};

// "cs.html" in the given directory, with a path separator between them.
std::string preview_file_path(std::string directory);

// Writes the code, as it stands, to the preview file in the private temporary directory,
// replacing whatever the file held.
PreviewFile write_preview_file(Platform& platform, const std::string& code);

// What the user is told when the preview file could not be written.
std::string preview_failure_message(const std::string& path);

}  // namespace pannorix
