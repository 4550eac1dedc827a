/*
 * Builds the preview file's path in the platform's temporary directory and writes the code there
 * as UTF-8 with a byte-order mark, reporting whether the write succeeded.
 */
#include "tools/preview/preview_file.h"

#include "base/platform/platform.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

constexpr char utf8_byte_order_mark[] = "\xEF\xBB\xBF";

}  // namespace

std::string preview_file_path(std::string directory) {
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory + "cs.html";
}

PreviewFile write_preview_file(Platform& platform, const std::string& code) {
    const std::string directory = platform.temporary_directory();
    // With no temporary directory the path stays bare "cs.html" and no write is attempted, so
    // written stays false.
    PreviewFile file{directory.empty() ? "cs.html" : preview_file_path(directory)};
    file.written =
        !directory.empty() && platform.write_file(file.path, utf8_byte_order_mark + to_utf8(code));
    return file;
}

std::string preview_failure_message(const std::string& path) {
    return from_utf8("预览文件无法写入，未能预览：\n") + path;
}

}  // namespace pannorix
