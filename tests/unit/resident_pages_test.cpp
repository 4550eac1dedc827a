// The working-set trim drops only pages that can come back from the file unchanged.

#include "base/platform/resident_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pannorix {
namespace {

// A mapping qualifies only when it is readable, not writable, private ('p' rather than 's') and
// names a real file. Empty names and bracketed kernel names such as "[heap]" are rejected.
TEST(ResidentPages, OnlyPrivateReadOnlyFileMappingsAreCandidates) {
    struct Case {
        const char* what;
        FileMapping mapping;
        bool candidate;
    };
    const Case cases[] = {
        {"font data", {"r--p", "/usr/share/fonts/a.ttc", 7}, true},
        {"library code", {"r-xp", "/usr/lib/libx.so", 7}, true},
        {"writable data", {"rw-p", "/usr/lib/libx.so", 7}, false},
        {"shared mapping", {"r--s", "/dev/shm/x", 7}, false},
        {"anonymous memory", {"r--p", "", 0}, false},
        {"heap", {"rw-p", "[heap]", 0}, false},
        {"kernel page", {"r--p", "[vvar]", 0}, false},
        {"no access", {"---p", "/usr/lib/libx.so", 7}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_file_backed_read_only(c.mapping), c.candidate) << c.what;
}

// Rss in kB of the mapping that starts at address, from /proc/self/smaps.
long resident_kb(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    std::ostringstream start;
    // smaps starts each mapping's header with its start address in lowercase hex without "0x",
    // followed by '-'. std::hex prints exactly that form, for example "7f12a000-".
    start << std::hex << reinterpret_cast<unsigned long>(address) << '-';
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        if (line.rfind(start.str(), 0) == 0) inside = true;
        // The first Rss line after the matching header belongs to that mapping. stol skips the
        // spaces and stops before " kB". The function returns -1 when no header matches.
        if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    return -1;
}

class MappedFile : public ::testing::Test {
  protected:
    // 64 pages of 4096 bytes, 262144 bytes in all; release_file_pages is expected to report this
    // many bytes for a full release.
    static constexpr std::size_t size = 64 * 4096;

    void SetUp() override {
        path_ = ::testing::TempDir() + "resident_pages_XXXXXX";
        // mkstemp replaces the trailing XXXXXX in place, so the fixture keeps the real name in
        // path_ for unlinking and matching.
        const int fd = mkstemp(path_.data());
        ASSERT_GE(fd, 0);
        std::string bytes(size, '\0');
        // The pattern i*7 mod 251 makes every page non-zero and distinct. A page that came back
        // zero-filled instead of re-read from the file would change the checksum.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
        ASSERT_EQ(write(fd, bytes.data(), size), static_cast<ssize_t>(size));
        close(fd);
    }
    void TearDown() override { unlink(path_.c_str()); }

    char* map(int protection) {
        const int fd = open(path_.c_str(), O_RDWR);
        void* address = mmap(nullptr, size, protection, MAP_PRIVATE, fd, 0);
        // The mapping stays valid after the descriptor is closed. Failure becomes nullptr so the
        // tests can assert on it.
        close(fd);
        return address == MAP_FAILED ? nullptr : static_cast<char*>(address);
    }
    std::size_t release_this_file() {
        // The predicate accepts only this fixture's file, so pages of other mappings in the test
        // process are left alone.
        return release_file_pages([this](std::string_view path) { return path == path_; });
    }

    std::string path_;
};

unsigned long checksum(const char* bytes, std::size_t size) {
    unsigned long sum = 0;
    // Base-31 polynomial hash over every byte, wrapping in unsigned long. Reading each byte also
    // faults every page in.
    for (std::size_t i = 0; i < size; ++i) sum = sum * 31 + static_cast<unsigned char>(bytes[i]);
    return sum;
}

TEST_F(MappedFile, ReadOnlyPagesGoAndComeBackUnchanged) {
    char* bytes = map(PROT_READ);
    ASSERT_NE(bytes, nullptr);
    const unsigned long before = checksum(bytes, size);
    ASSERT_GT(resident_kb(bytes), 0);

    // All 64 pages are dropped and Rss falls to 0. Reading them again faults them back from the
    // file with the same checksum.
    EXPECT_EQ(release_this_file(), size);
    EXPECT_EQ(resident_kb(bytes), 0);
    EXPECT_EQ(checksum(bytes, size), before);
    munmap(bytes, size);
}

TEST_F(MappedFile, PagesCopiedOnWriteAreKept) {
    // What the dynamic linker leaves behind for relocated data: written, then read-only.
    char* bytes = map(PROT_READ | PROT_WRITE);
    ASSERT_NE(bytes, nullptr);
    bytes[0] = 'X';
    bytes[size - 1] = 'Y';
    // Writing gave the first and last pages private copies. Now the protection reads r--p like a
    // candidate, yet release must return 0, because dropping the copies would lose 'X' and 'Y'.
    ASSERT_EQ(mprotect(bytes, size, PROT_READ), 0);

    EXPECT_EQ(release_this_file(), 0u);
    EXPECT_EQ(bytes[0], 'X');
    EXPECT_EQ(bytes[size - 1], 'Y');
    munmap(bytes, size);
}

TEST_F(MappedFile, FilesNotAskedForStayResident) {
    char* bytes = map(PROT_READ);
    ASSERT_NE(bytes, nullptr);
    // volatile keeps the read from being optimised away, so the pages are really made resident
    // before measuring.
    const volatile unsigned long read = checksum(bytes, size);
    static_cast<void>(read);
    const long resident = resident_kb(bytes);
    ASSERT_GT(resident, 0);

    // The predicate refuses every path, so nothing is released and Rss must stay exactly as
    // measured.
    EXPECT_EQ(release_file_pages([](std::string_view) { return false; }), 0u);
    EXPECT_EQ(resident_kb(bytes), resident);
    munmap(bytes, size);
}

TEST_F(MappedFile, MappedFilesNameEachFileOnceInOrder) {
    char* first = map(PROT_READ);
    char* second = map(PROT_READ);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // The same file is mapped twice but must be listed once. The list is sorted, and once both
    // mappings are gone the file is no longer listed.
    const std::vector<std::string> files = mapped_files();
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    EXPECT_EQ(std::count(files.begin(), files.end(), path_), 1);
    munmap(first, size);
    munmap(second, size);
    const std::vector<std::string> after = mapped_files();
    EXPECT_EQ(std::count(after.begin(), after.end(), path_), 0);
}

}  // namespace
}  // namespace pannorix
