// The command-line frame of pannorix-gen: global options, option parsing, encodings and
// exit statuses, with a small command that echoes what it was given.

#include <gtest/gtest.h>

#include "base/text/gb18030.h"
#include "cli/run_command_line.h"

namespace pannorix::cli {
namespace {

std::vector<Command> echo_commands() {
    return {Command{
        "echo",
        "Usage: pannorix-gen echo [--text T]\n",
        {"text"},
        0,
        [](const Arguments& arguments) {
            if (arguments.get("text") == "fail") return prompt(from_utf8("请先选择风格哦!"));
            return success(arguments.get("text") + "|" + (arguments.has("text") ? "set" : "unset"));
        },
    }};
}

Invocation run(std::vector<std::string> arguments) {
    return run_command_line(arguments, echo_commands());
}

TEST(CommandLine, PassesTextThroughInUtf8OrGbk) {
    EXPECT_EQ(run({"echo", "--text", "旺旺"}).standard_output, "旺旺|set");
    EXPECT_EQ(run({"--gbk", "echo", "--text", "旺旺"}).standard_output, "\xcd\xfa\xcd\xfa|set");
    EXPECT_EQ(run({"echo"}).standard_output, "|unset");
    EXPECT_EQ(run({"echo", "--text", ""}).standard_output, "|set");
}

TEST(CommandLine, PromptGoesToStandardErrorWithStatusOne) {
    const Invocation result = run({"echo", "--text", "fail"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output, "");
    EXPECT_EQ(result.standard_error, "请先选择风格哦!\n");
}

TEST(CommandLine, UsageErrorsNameTheProblemWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{}, "no command"},
        {{"carousel"}, "unknown command 'carousel'"},
        {{"--colour", "echo"}, "unknown option '--colour'"},
        {{"echo", "--width", "1920"}, "unknown option '--width'"},
        {{"echo", "--text"}, "needs a value"},
        {{"echo", "--text", "\xff\xfe"}, "not valid UTF-8"},
        {{"echo", "stray"}, "takes 0 argument(s), 1 given"},
    };
    for (const Case& c : cases) {
        const Invocation result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.named;
        EXPECT_NE(result.standard_error.find(c.named), std::string::npos) << result.standard_error;
        EXPECT_EQ(result.standard_output, "");
    }
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_NE(run({"--help"}).standard_output.find("echo"), std::string::npos);
    EXPECT_EQ(run({"echo", "--help"}).standard_output, "Usage: pannorix-gen echo [--text T]\n");
    EXPECT_EQ(run({"--version"}).standard_output, "pannorix-gen 1.6\n");
    EXPECT_EQ(run({"--help"}).exit_code, 0);
}

}  // namespace
}  // namespace pannorix::cli
