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

// Writes the code to the preview file in the private temporary directory, replacing
// whatever the file held. The file is UTF-8 with a byte-order mark: a browser honours
// the mark above any charset the code declares or the engine guesses, so every
// character shows as typed, whatever the pasted code says about its encoding.
PreviewFile write_preview_file(Platform& platform, const std::string& code);

// What the user is told when the preview file could not be written.
std::string preview_failure_message(const std::string& path);

}  // namespace pannorix
