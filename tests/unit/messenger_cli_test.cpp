// pannorix-gen badge and chat-address: the page's generator and chat address without a
// window.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/text/gb18030.h"
#include "cli/command_table.h"
#include "cli/run_command_line.h"

namespace pannorix::cli {
namespace {

class MessengerCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("PANNORIX_MESSENGER_WEB_BASE", "http://web.test", 1); }
    void TearDown() override { unsetenv("PANNORIX_MESSENGER_WEB_BASE"); }

    // Runs the arguments through the full command table and returns the exit code with both output
    // streams, as the program would produce them.
    static Invocation run(std::vector<std::string> arguments) {
        return run_command_line(arguments, commands());
    }
};

TEST_F(MessengerCommandsTest, BadgeWritesTheStyleTextExactly) {
    // Arguments and expected output are UTF-8. The --gbk run below must produce from_utf8 of that
    // same text.
    const Invocation result =
        run({"badge", "--style", "2", "--account", "旗舰店", "--tip", "有事联系我哦"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.standard_error, "");
    EXPECT_EQ(result.standard_output,
              "<a target=\"_blank\" href=\"http://web.test/msg.aw?v=2&uid=%E6%97%97%E8%88%B0%E5%BA%"
              "97&site=cnalichn&s=11&charset=UTF-8\" ><img border=\"0\" "
              "src=\"http://web.test/online.aw?v=2&uid=%E6%97%97%E8%88%B0%E5%BA%97&site=cnalichn&"
              "s=11&charset=UTF-8\" alt=\"有事联系我哦\"/><span style=\"color:#1266c9; "
              "vertical-align:top\">旗舰店</span></a>");
    // --gbk writes the same text in the program's own bytes.
    EXPECT_EQ(
        run({"--gbk", "badge", "--style", "2", "--account", "旗舰店", "--tip", "有事联系我哦"})
            .standard_output,
        from_utf8(result.standard_output));
    // With no --account given, badge still succeeds and writes an empty uid.
    EXPECT_NE(run({"badge", "--style", "3"}).standard_output.find("uid=&site=cnalichn&s=12"),
              std::string::npos);
}

TEST_F(MessengerCommandsTest, BadgeWithoutStylePromptsAndWithABadStyleIsAUsageError) {
    // An absent style is not a usage error: it exits 1 with the prompt on stderr and nothing on
    // stdout.
    const Invocation no_style = run({"badge", "--account", "shop"});
    EXPECT_EQ(no_style.exit_code, 1);
    EXPECT_EQ(no_style.standard_output, "");
    EXPECT_EQ(no_style.standard_error, "请先选择风格哦!\n");

    // A style that is given but is not exactly 1, 2 or 3, including the empty string, a word and
    // "1.0", exits 2 as a usage error.
    for (const char* style : {"0", "4", "", "one", "1.0"}) {
        const Invocation bad = run({"badge", "--style", style});
        EXPECT_EQ(bad.exit_code, 2) << style;
        EXPECT_NE(bad.standard_error.find("--style must be 1, 2 or 3"), std::string::npos);
    }
}

TEST_F(MessengerCommandsTest, ChatAddressWritesTheAddressOrPromptsForAnAccount) {
    const Invocation result = run({"chat-address", "--account", "旗舰店"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.standard_output,
              "http://web.test/msg.aw?v=2&uid=%E6%97%97%E8%88%B0%E5%BA%97&site=cnalichn&s=10"
              "&charset=UTF-8");
    // No --account and an empty --account are treated alike: exit 1 with the prompt.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"chat-address"}, {"chat-address", "--account", ""}}) {
        const Invocation empty = run(arguments);
        EXPECT_EQ(empty.exit_code, 1);
        EXPECT_EQ(empty.standard_error, "请输入店铺旺旺\n");
    }
}

}  // namespace
}  // namespace pannorix::cli
