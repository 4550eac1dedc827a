/*
 * Reads /proc/self/maps to list the files mapped into this process and to drop the resident pages
 * of chosen read-only file mappings with madvise. read_region parses one line into a Region that
 * is reused across lines, and holds_copied_pages consults /proc/self/pagemap so that a region
 * holding pages written by this process is kept.
 */
#include "base/platform/resident_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace pannorix {
namespace {

struct Region {
    unsigned long start = 0;
    unsigned long end = 0;
    char permissions[8] = {};
    unsigned long inode = 0;
    std::string path;
};

// "start-end perms offset device inode path"
bool read_region(const char* line, Region& region) {
    unsigned long offset = 0;
    char device[16] = {};
    int path_at = 0;
    // %n is not counted in the result, so six conversions mean a full line; the space before it
    // skips the blanks up to the path, which is empty for anonymous memory.
    if (std::sscanf(line, "%lx-%lx %7s %lx %15s %lu %n", &region.start, &region.end,
                    region.permissions, &offset, device, &region.inode, &path_at) < 6)
        return false;
    region.path = line + path_at;
    if (!region.path.empty() && region.path.back() == '\n') region.path.pop_back();
    return true;
}

// True when a resident page of the range is not the file's own page but a copy written
// by this process, which dropping would lose. /proc/self/pagemap flags each page: bit 63
// present, bit 61 a file page (or shared memory).
bool holds_copied_pages(int pagemap, const Region& region) {
    const long page_size = sysconf(_SC_PAGESIZE);
    const std::size_t pages = (region.end - region.start) / page_size;
    std::vector<std::uint64_t> entries(pages);
    // pagemap holds one 8-byte entry per virtual page, indexed by address divided by page size:
    // with 4096-byte pages, start 0x10000 is page 16 at entry offset 128.
    const off_t at = static_cast<off_t>(region.start / page_size * sizeof(std::uint64_t));
    const auto bytes = static_cast<ssize_t>(pages * sizeof(std::uint64_t));
    // A short or failed read counts as copied, so the region is kept.
    if (pread(pagemap, entries.data(), bytes, at) != bytes) return true;
    constexpr std::uint64_t present = std::uint64_t{1} << 63;
    constexpr std::uint64_t file_page = std::uint64_t{1} << 61;
    for (const std::uint64_t entry : entries)
        if ((entry & present) != 0 && (entry & file_page) == 0) return true;
    return false;
}

using MapsFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

MapsFile open_maps() { return {std::fopen("/proc/self/maps", "re"), &std::fclose}; }

}  // namespace

std::vector<std::string> mapped_files() {
    std::vector<std::string> files;
    const MapsFile maps = open_maps();
    char line[4096];
    Region region;
    while (maps != nullptr && std::fgets(line, sizeof line, maps.get()) != nullptr)
        if (read_region(line, region) && region.inode != 0) files.push_back(region.path);
    // One file usually fills several regions; sorted and unique, the list suits binary search and
    // set difference.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

bool is_file_backed_read_only(const FileMapping& mapping) {
    return mapping.permissions.size() == 4 && mapping.permissions[0] == 'r' &&
           mapping.permissions[1] != 'w' && mapping.permissions[3] == 'p' && mapping.inode != 0 &&
           !mapping.path.empty() && mapping.path.front() == '/';
}

std::size_t release_file_pages(const std::function<bool(std::string_view path)>& wanted) {
    const MapsFile maps = open_maps();
    if (maps == nullptr) return 0;
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::size_t released = 0;
    char line[4096];
    Region region;
    // Without pagemap no region can be checked for copied pages, so nothing is released.
    while (pagemap >= 0 && std::fgets(line, sizeof line, maps.get()) != nullptr) {
        if (!read_region(line, region)) continue;
        // The cheap checks come first; the pagemap read runs only for wanted read-only file
        // regions.
        if (!is_file_backed_read_only({region.permissions, region.path, region.inode}) ||
            !wanted(region.path) || holds_copied_pages(pagemap, region))
            continue;
        // The count is the region's whole address range, not how many of its pages were resident.
        if (madvise(reinterpret_cast<void*>(region.start), region.end - region.start,
                    MADV_DONTNEED) == 0)
            released += region.end - region.start;
    }
    if (pagemap >= 0) close(pagemap);
    return released;
}

}  // namespace pannorix
