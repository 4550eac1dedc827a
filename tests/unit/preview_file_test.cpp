// The preview file on a real disk, written the way the desktop platform writes it.

#include "tools/preview/preview_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/platform/private_files.h"
#include "base/text/gb18030.h"
#include "fake_platform.h"

namespace pannorix {
namespace {

namespace fs = std::filesystem;

// Writes files as the desktop does: whole, through a new file renamed into place.
class DiskPlatform : public testing::FakePlatform {
  public:
    // Success is an empty string from replace_file; any text it returns is treated as a failed
    // write, so write_preview_file sees false.
    bool write_file(const std::string& path, const std::string& bytes) override {
        return replace_file(path, bytes).empty();
    }
};

// Binary mode returns the bytes exactly as stored, so the byte order mark and the multi-byte
// characters can be compared byte for byte.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class PreviewFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The directory name includes the process id and the test name, so concurrent runs and
        // separate cases never share files. remove_all first clears anything left by an earlier
        // run that stopped before TearDown.
        root_ = fs::temp_directory_path() /
                ("pannorix-preview-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The trailing slash matters here: the expected preview path below is this string plus
        // "cs.html".
        platform_.temporary_dir = (root_ / "private").string() + "/";
        ASSERT_EQ(ensure_private_directory(root_ / "private"), "");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    DiskPlatform platform_;
};

TEST(PreviewFilePath, JoinsTheDirectoryAndTheFileName) {
    // The file name is appended with one slash, whether or not the directory already ends in one.
    EXPECT_EQ(preview_file_path("/run/user/1000/pannorix/"), "/run/user/1000/pannorix/cs.html");
    EXPECT_EQ(preview_file_path("/run/user/1000/pannorix"), "/run/user/1000/pannorix/cs.html");
}

// Whatever the code declares, the mark makes the browser read the file as UTF-8.
TEST_F(PreviewFileTest, WritesTheCodeAsUtf8BehindAByteOrderMark) {
    // The declared charset, the currency signs, the emoji and the four-byte character all survive.
    // The text goes in as program text through from_utf8, and the disk must hold the original
    // UTF-8 behind EF BB BF.
    const std::string typed = "<meta charset=\"gbk\"><p>编辑框2.内容 ¥199.00 € 😀 𠀀 \u00b7</p>";
    const PreviewFile file = write_preview_file(platform_, from_utf8(typed));
    ASSERT_TRUE(file.written);
    EXPECT_EQ(file.path, platform_.temporary_dir + "cs.html");
    EXPECT_EQ(read_file(file.path), "\xEF\xBB\xBF" + typed);
}

TEST_F(PreviewFileTest, ASecondPreviewReplacesTheWholeFile) {
    // A 4096-byte file followed by a five-byte one must leave no old tail. Even empty content
    // counts as written, leaving just the three-byte mark.
    write_preview_file(platform_, std::string(4096, 'a'));
    const PreviewFile file = write_preview_file(platform_, "short");
    EXPECT_EQ(read_file(file.path), "\xEF\xBB\xBFshort");
    EXPECT_EQ(write_preview_file(platform_, "").written, true);
    EXPECT_EQ(read_file(file.path), "\xEF\xBB\xBF");
}

TEST_F(PreviewFileTest, ASymbolicLinkInItsPlaceIsReplacedNotFollowed) {
    const fs::path victim = root_ / "victim.txt";
    std::ofstream(victim) << "precious";
    // The link sits exactly where cs.html goes and points outside the private directory. The write
    // must replace the link itself and leave its target untouched.
    fs::create_symlink(victim, root_ / "private" / "cs.html");

    const PreviewFile file = write_preview_file(platform_, "<p>preview</p>");

    ASSERT_TRUE(file.written);
    EXPECT_EQ(read_file(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(file.path));
    EXPECT_EQ(read_file(file.path), "\xEF\xBB\xBF<p>preview</p>");
}

TEST_F(PreviewFileTest, AnUnwritableDirectoryIsReported) {
    const std::string unusable[] = {
        (root_ / "missing" / "deeper").string(),  // does not exist
        (root_ / "plain-file").string(),          // not a directory at all
    };
    std::ofstream(root_ / "plain-file") << "x";
    for (const std::string& directory : unusable) {
        platform_.temporary_dir = directory;
        // Both directories fail. The path is still reported, joined with "/cs.html", and the
        // failure message quotes it.
        const PreviewFile file = write_preview_file(platform_, "<p>lost?</p>");
        EXPECT_FALSE(file.written) << directory;
        EXPECT_EQ(file.path, directory + "/cs.html");
        EXPECT_NE(to_utf8(preview_failure_message(file.path)).find(file.path), std::string::npos);
    }
}

}  // namespace
}  // namespace pannorix
