#pragma once
// Giving pages of read-only file mappings back to the page cache: the working-set trim
// on Linux. Such a page stays in the system's cache, shared with every other process
// that maps the file, and comes back with a minor fault when it is read again.

#include <cstddef>
#include <functional>
#include <string_view>

namespace pannorix {

// One mapping as /proc/self/smaps describes it.
struct FileMapping {
    std::string_view permissions;  // "r--p", "r-xp", ...
    std::string_view path;         // empty for anonymous memory
    unsigned long inode = 0;
    std::size_t anonymous_kb = 0;  // pages copied on write, which only this process holds
};

// True for a mapping whose resident pages can be dropped without losing anything: a
// private read-only mapping of a file, with no page copied on write (relocated library
// data that was made read-only afterwards holds such copies).
bool is_droppable(const FileMapping& mapping);

// Drops the resident pages of every droppable mapping of this process whose file is
// wanted; returns how many bytes of address range were released. A mapping must not be
// unmapped by another thread meanwhile: only ask for files that stay mapped, or call
// from the thread that maps and unmaps them.
std::size_t release_file_pages(const std::function<bool(std::string_view path)>& wanted);

}  // namespace pannorix
