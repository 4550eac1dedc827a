// The command-line frame of pannorix-gen: global options, option parsing the GNU way,
// encodings and exit statuses, with two small commands that echo what they were given.

#include <gtest/gtest.h>

#include "base/text/gb18030.h"
#include "cli/run_command_line.h"

namespace pannorix::cli {
namespace {

// Builds the two commands every test here runs against: echo takes only --text and no positional
// words, while pair takes --text and exactly two positional words. Each handler turns what it
// received into one output string, so a test can see from standard output how the words were
// parsed.
std::vector<Command> echo_commands() {
    return {
        Command{
            "echo",
            "the text it is given",
            "Usage: pannorix-gen echo [--text T]\n",
            {"text"},
            0,
            [](const Arguments& arguments) {
                // The sentinel values "fail" and "bad" let tests reach the two outcomes that are
                // not success. "fail" gives a prompt, which leaves with status 1 on standard
                // error. "bad" gives a usage error raised by the handler itself, which leaves with
                // status 2.
                if (arguments.get("text") == "fail") return prompt(from_utf8("请先选择风格哦!"));
                if (arguments.get("text") == "bad") return usage_error("--text: 'bad' is refused");
                // The output joins the value with whether the option was given at all. An absent
                // --text prints "|unset" and an empty one prints "|set", and get yields an empty
                // string in both cases, as the tests show.
                return success(arguments.get("text") + "|" +
                               (arguments.has("text") ? "set" : "unset"));
            },
        },
        Command{
            "pair",
            "two words and a text",
            "Usage: pannorix-gen pair [--text T] A B\n",
            {"text"},
            2,
            [](const Arguments& arguments) {
                // Indexing positional[0] and [1] relies on the declared count of 2. With any other
                // count run_command_line refuses the call before the handler runs, as "pair a"
                // failing with status 2 shows.
                return success(arguments.positional[0] + "," + arguments.positional[1] + "|" +
                               arguments.get("text"));
            },
        },
    };
}

// Passes the words and a fresh command table to run_command_line. It returns the exit code and
// both captured streams instead of printing them.
Invocation run(std::vector<std::string> arguments) {
    return run_command_line(arguments, echo_commands());
}

// One invocation that must succeed, with the exact standard output it has to produce.
struct Accepted {
    std::vector<std::string> arguments;
    std::string output;
};

// Checks the three parts of a successful run: status 0, exactly the expected output, and an empty
// standard error. A wrong status is tagged with the error text and a wrong output with the last
// argument.
void expect_output(const Accepted& c) {
    const Invocation result = run(c.arguments);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, c.output) << c.arguments.back();
    EXPECT_EQ(result.standard_error, "");
}

// --gbk is a global option given before the command name. It changes only the encoding of what is
// written, so the same UTF-8 argument comes out as different bytes.
TEST(CommandLine, PassesTextThroughInUtf8OrGbk) {
    EXPECT_EQ(run({"echo", "--text", "旺旺"}).standard_output, "旺旺|set");
    EXPECT_EQ(run({"--gbk", "echo", "--text", "旺旺"}).standard_output, "\xcd\xfa\xcd\xfa|set");
    EXPECT_EQ(run({"echo"}).standard_output, "|unset");
    EXPECT_EQ(run({"echo", "--text", ""}).standard_output, "|set");
}

// The later cases show that a repeated option keeps its last value. They also show that options
// may stand before, between or after positional words.
TEST(CommandLine, TakesAValueAfterTheOptionOrAfterAnEqualsSign) {
    const Accepted cases[] = {
        {{"echo", "--text=旺旺"}, "旺旺|set"},
        {{"--gbk", "echo", "--text=旺旺"}, "\xcd\xfa\xcd\xfa|set"},
        {{"echo", "--text="}, "|set"},
        {{"echo", "--text=a=b"}, "a=b|set"},
        // With "=" any text is the value, options and the end of options too.
        {{"echo", "--text=--help"}, "--help|set"},
        {{"echo", "--text=-h"}, "-h|set"},
        {{"echo", "--text=--"}, "--|set"},
        // Numbers and a lone dash are values, not options.
        {{"echo", "--text", "-5"}, "-5|set"},
        {{"echo", "--text", "-.5"}, "-.5|set"},
        {{"echo", "--text", "-"}, "-|set"},
        {{"echo", "--text", "a", "--text=b"}, "b|set"},
        {{"pair", "--text=t", "a", "b"}, "a,b|t"},
        {{"pair", "a", "--text", "t", "b"}, "a,b|t"},
    };
    for (const Accepted& c : cases) expect_output(c);
}

// Once "--" is seen, every later word is positional, even a second "--" or a request for help.
// Placed before the command name, it ends only the global options.
TEST(CommandLine, DoubleDashEndsTheOptions) {
    const Accepted cases[] = {
        {{"pair", "--", "--text", "-h"}, "--text,-h|"},
        {{"pair", "--text", "t", "--", "--", "--help"}, "--,--help|t"},
        {{"pair", "a", "--", "-x"}, "a,-x|"},
        {{"--", "echo", "--text", "x"}, "x|set"},
        {{"--gbk", "--", "echo"}, "|unset"},
    };
    for (const Accepted& c : cases) expect_output(c);
    // After a global "--", "--help" is taken as a command name rather than as a request for help.
    EXPECT_NE(run({"--", "--help"}).standard_error.find("unknown command '--help'"),
              std::string::npos);
    // Because "--text" follows "--", it counts as a positional word, and echo, which takes none,
    // reports one given.
    EXPECT_NE(run({"echo", "--", "--text"}).standard_error.find("takes 0 argument(s), 1 given"),
              std::string::npos);
}

// A help request anywhere among a command's options wins over a stray word. It also wins over a
// value the handler would refuse, since "--text=bad" never reaches the handler.
TEST(CommandLine, HelpWhereverAnOptionMayStand) {
    const std::string echo_help = "Usage: pannorix-gen echo [--text T]\n";
    const std::vector<std::string> asks_for_echo_help[] = {
        {"echo", "--help"},          {"echo", "-h"},          {"echo", "--text", "x", "-h"},
        {"--gbk", "echo", "--help"}, {"echo", "stray", "-h"}, {"echo", "--text=bad", "--help"},
    };
    for (const auto& arguments : asks_for_echo_help) {
        const Invocation result = run(arguments);
        EXPECT_EQ(result.exit_code, 0) << arguments.back();
        EXPECT_EQ(result.standard_output, echo_help);
    }
    // Without a command, help shows the global overview, whose usage line names --gbk first; --gbk
    // before -h changes nothing.
    for (const auto& arguments : {std::vector<std::string>{"--help"}, {"-h"}, {"--gbk", "-h"}}) {
        EXPECT_EQ(run(arguments).exit_code, 0);
        EXPECT_TRUE(run(arguments).standard_output.starts_with("Usage: pannorix-gen [--gbk]"));
    }
    // An error before the call for help decides.
    EXPECT_EQ(run({"echo", "--colour", "--help"}).exit_code, 2);
}

// A prompt is not a usage error: it gives status 1, the message alone plus a newline on standard
// error, and nothing on standard output.
TEST(CommandLine, PromptGoesToStandardErrorWithStatusOne) {
    const Invocation result = run({"echo", "--text", "fail"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output, "");
    EXPECT_EQ(result.standard_error, "请先选择风格哦!\n");
}

// Each case gives a fragment the error must contain, and every case must also give status 2 and an
// empty standard output. An unknown command option written with "=" is named whole, value
// included, and tagged with the command.
TEST(CommandLine, UsageErrorsNameTheProblemWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{}, "no command"},
        {{"carousel"}, "unknown command 'carousel'"},
        {{"--colour", "echo"}, "unknown option '--colour'"},
        {{"-x", "echo"}, "unknown option '-x'"},
        {{"--gbk=yes", "echo"}, "option '--gbk' takes no value"},
        {{"--version="}, "option '--version' takes no value"},
        {{"echo", "--width", "1920"}, "unknown option '--width'"},
        {{"echo", "--width=1920"}, "unknown option '--width=1920' for 'echo'"},
        {{"echo", "-x"}, "unknown option '-x' for 'echo'"},
        {{"echo", "--help=yes"}, "option '--help' takes no value"},
        {{"echo", "--text"}, "needs a value"},
        {{"echo", "--text", "\xff\xfe"}, "not valid UTF-8"},
        {{"echo", "--text=\xff"}, "not valid UTF-8"},
        {{"echo", "stray"}, "takes 0 argument(s), 1 given"},
        {{"pair", "a"}, "takes 2 argument(s), 1 given"},
    };
    // Matching a substring lets each case name only the part of the message that identifies the
    // problem. Invalid UTF-8 in a value is caught both as a separate word and after "=".
    for (const Case& c : cases) {
        const Invocation result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.named;
        EXPECT_NE(result.standard_error.find(c.named), std::string::npos) << result.standard_error;
        EXPECT_EQ(result.standard_output, "");
    }
}

// A separate word that starts with "-" and is neither a number nor a lone dash is not taken as the
// option's value. The message then suggests the "=" form. When the next word is the same option
// again, the message carries no hint, so only its start is compared.
TEST(CommandLine, AValueThatLooksLikeAnOptionIsTakenOnlyAfterAnEqualsSign) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"echo", "--text", "--help"},
         "option '--text' needs a value (to give it '--help', write --text=--help)"},
        {{"echo", "--text", "-h"},
         "option '--text' needs a value (to give it '-h', write --text=-h)"},
        {{"echo", "--text", "--"},
         "option '--text' needs a value (to give it '--', write --text=--)"},
        {{"echo", "--text", "-x"},
         "option '--text' needs a value (to give it '-x', write --text=-x)"},
        {{"echo", "--text", "--text", "a"}, "option '--text' needs a value"},
    };
    for (const auto& [arguments, message] : cases) {
        const Invocation result = run(arguments);
        EXPECT_EQ(result.exit_code, 2) << message;
        EXPECT_EQ(result.standard_output, "");
        EXPECT_TRUE(result.standard_error.starts_with("pannorix-gen: " + message))
            << result.standard_error;
    }
}

// Every usage error ends with a line pointing to the help of the level where it happened. That is
// the global help before a command is chosen, and the command's own help afterwards, even for an
// error the handler raises.
TEST(CommandLine, UsageErrorsPointToTheHelpForWhereTheyHappened) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "pannorix-gen: no command given\nTry 'pannorix-gen --help'.\n"},
        {{"banner"}, "pannorix-gen: unknown command 'banner'\nTry 'pannorix-gen --help'.\n"},
        {{"--colour", "echo"},
         "pannorix-gen: unknown option '--colour'\nTry 'pannorix-gen --help'.\n"},
        {{"echo", "--text"},
         "pannorix-gen: option '--text' needs a value\nTry 'pannorix-gen echo --help'.\n"},
        {{"pair", "a"},
         "pannorix-gen: 'pair' takes 2 argument(s), 1 given\nTry 'pannorix-gen pair --help'.\n"},
        // The command's own refusal of a value.
        {{"echo", "--text=bad"},
         "pannorix-gen: --text: 'bad' is refused\nTry 'pannorix-gen echo --help'.\n"},
    };
    for (const auto& [arguments, error] : cases) EXPECT_EQ(run(arguments).standard_error, error);
}

// The overview lists the commands in table order, each name followed by its summary. It also
// describes the help option under both spellings.
TEST(CommandLine, HelpListsEachCommandWithItsSummary) {
    const std::string overview = run({"--help"}).standard_output;
    EXPECT_NE(overview.find("Commands:\n"
                            "  echo  the text it is given\n"
                            "  pair  two words and a text\n"),
              std::string::npos)
        << overview;
    EXPECT_NE(overview.find("  -h, --help "), std::string::npos);
}

// --version writes two fixed lines with status 0. Adding --gbk before it and "nav" after it leaves
// the output unchanged, although "nav" is not in this table, so the command word is never looked
// up.
TEST(CommandLine, VersionNamesProgramPackageAndVersionFirst) {
    const Invocation result = run({"--version"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.standard_output,
              "pannorix-gen (Pannorix) 1.6\n"
              "Copyright (C) 2026 the Pannorix developers.\n");
    EXPECT_EQ(run({"--gbk", "--version", "nav"}).standard_output, result.standard_output);
}

}  // namespace
}  // namespace pannorix::cli
