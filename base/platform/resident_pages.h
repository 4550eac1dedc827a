#pragma once
// Giving pages of read-only file mappings back to the page cache: the working-set trim
// on Linux. Such a page stays in the system's cache, shared with every other process
// that maps the file, and comes back with a minor fault when it is read again.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pannorix {

// One mapping as /proc/self/maps describes it.
struct FileMapping {
    std::string_view permissions;  // "r--p", "r-xp", ...
    std::string_view path;         // empty for anonymous memory
    unsigned long inode = 0;
};

// True for a mapping whose pages can be dropped and read back from its file: a private
// read-only mapping of a file. Such a mapping may still hold pages copied on write before
// it was made read-only (relocated library data): release_file_pages checks those apart.
bool is_file_backed_read_only(const FileMapping& mapping);

// The files mapped into this process, sorted, each once.
std::vector<std::string> mapped_files();

// Drops the resident pages of every read-only file mapping of this process whose file is
// wanted and which holds no page copied on write; returns how many bytes of address range
// were released. A mapping must not be unmapped by another thread meanwhile: only ask for
// files that stay mapped, or call from the thread that maps and unmaps them.
std::size_t release_file_pages(const std::function<bool(std::string_view path)>& wanted);

}  // namespace pannorix
