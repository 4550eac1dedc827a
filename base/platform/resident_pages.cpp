#include "base/platform/resident_pages.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace pannorix {
namespace {

struct Region {
    unsigned long start = 0;
    unsigned long end = 0;
    std::string permissions;
    std::string path;
    unsigned long inode = 0;
    std::size_t anonymous_kb = 0;
};

// "start-end perms offset device inode path"; field lines ("Rss:    12 kB") have no
// dash in their first word.
bool is_header(const char* line) {
    const char* space = std::strchr(line, ' ');
    const char* dash = std::strchr(line, '-');
    return space != nullptr && dash != nullptr && dash < space;
}

bool read_header(const char* line, Region& region) {
    char permissions[8] = {};
    unsigned long offset = 0;
    char device[16] = {};
    int path_at = 0;
    if (std::sscanf(line, "%lx-%lx %7s %lx %15s %lu %n", &region.start, &region.end, permissions,
                    &offset, device, &region.inode, &path_at) < 6)
        return false;
    region.permissions = permissions;
    region.path = line + path_at;
    if (!region.path.empty() && region.path.back() == '\n') region.path.pop_back();
    region.anonymous_kb = 0;
    return true;
}

}  // namespace

bool is_droppable(const FileMapping& mapping) {
    return mapping.permissions.size() == 4 && mapping.permissions[0] == 'r' &&
           mapping.permissions[1] != 'w' && mapping.permissions[3] == 'p' && mapping.inode != 0 &&
           !mapping.path.empty() && mapping.path.front() == '/' && mapping.anonymous_kb == 0;
}

std::size_t release_file_pages(const std::function<bool(std::string_view path)>& wanted) {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
    if (smaps == nullptr) return 0;
    std::size_t released = 0;
    Region region;
    bool open = false;
    const auto finish = [&] {
        if (!open) return;
        const FileMapping mapping{region.permissions, region.path, region.inode,
                                  region.anonymous_kb};
        if (is_droppable(mapping) && wanted(region.path) &&
            madvise(reinterpret_cast<void*>(region.start), region.end - region.start,
                    MADV_DONTNEED) == 0)
            released += region.end - region.start;
    };
    char line[4096];
    while (std::fgets(line, sizeof line, smaps) != nullptr) {
        std::size_t kb = 0;
        if (std::sscanf(line, "Anonymous: %zu kB", &kb) == 1) {
            region.anonymous_kb = kb;
        } else if (is_header(line)) {
            Region next;
            if (!read_header(line, next)) continue;
            finish();
            region = std::move(next);
            open = true;
        }
    }
    finish();
    std::fclose(smaps);
    return released;
}

}  // namespace pannorix
