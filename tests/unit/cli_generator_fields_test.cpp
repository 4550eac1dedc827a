// A generator command made from a field list: the options it reads into the record, the
// usage errors of its choices and colours, and the help it writes from the same list.

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "cli/command_table.h"
#include "cli/commands/generator_command.h"
#include "cli/run_command_line.h"

namespace pannorix::cli {
namespace {

// The record the generator fills. The optional choices stay empty unless given and the title
// starts as "unset", so the output shows which options were actually read.
struct Sample {
    std::optional<int> size;
    std::optional<int> level;
    std::string title = "unset";
    std::array<std::string, 2> rows;
    std::array<std::uint32_t, 2> colours{};
};

// Each choice pairs the word typed on the command line with a second string and the number stored
// in the record; "large" stores 2.
constexpr Choice sizes[] = {{"small", "单选框1", 1}, {"large", "单选框2", 2}};
constexpr Choice levels[] = {{"1", "单选框3", 1}, {"2", "单选框4", 2}};
constexpr const char* row_boxes[] = {"编辑框2", "编辑框3"};

// One field list drives both parsing and help, with each call naming an option, its help text, a
// further label and the member it writes. The level choice has a null help text, and no --level
// line appears in the help. texts turns "row" into --row1 and --row2, one per array element.
// colours turns "c" into --c1 and --c2 and supplies its own help line as written.
void sample_fields(InputForm& form, Sample& sample) {
    form.choice({"size", "how big it is", "S", sizes, "--size: '{}' is not small or large"},
                sample.size);
    form.choice({"level", nullptr, "L", levels, "--level must be 1 or 2, not '{}'", false},
                sample.level);
    form.text({"title", "the title, a rather long option", "编辑框1", true}, sample.title);
    form.texts({"row", "row N", row_boxes}, sample.rows);
    form.colours({"c", "  --c1 and --c2  the two colours\n", "颜色选择器"}, sample.colours);
}

// Wraps the field list into a single command whose handler prints the size and level digits, the
// title, both rows and both colours as decimals.
std::vector<Command> sample_commands() {
    return {generator_command("sample-with-a-long-name", "a record", "Writes the record.\n",
                              sample_fields, [](const Sample& s) {
                                  std::string out = std::to_string(s.size.value_or(0)) +
                                                    std::to_string(s.level.value_or(0)) + "|" +
                                                    s.title + "|" + s.rows[0] + "," + s.rows[1];
                                  for (std::uint32_t c : s.colours) out += "|" + std::to_string(c);
                                  return success(out);
                              })};
}

// Puts the command's name in front, so each test passes only the command's own options.
Invocation run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "sample-with-a-long-name");
    return run_command_line(arguments, sample_commands());
}

TEST(GeneratorFields, OptionsFillTheRecordAndLeftOutOnesKeepItsDefaults) {
    EXPECT_EQ(run({}).standard_output, "00|unset|,|0|0");
    // "#0000FF" given to --c2 is stored as 16711680, that is 0xFF0000. Blue lands in the high
    // byte, the same packing the decimal colour notation uses.
    EXPECT_EQ(
        run({"--size", "large", "--level", "1", "--title", "", "--row2", "b", "--c2", "#0000FF"})
            .standard_output,
        "21||,b|0|16711680");
    // An empty size chooses nothing; the level refuses an empty word.
    EXPECT_EQ(run({"--size", ""}).exit_code, 0);
    // An empty size is accepted and chooses nothing, while level, declared with false, refuses the
    // empty word. The {} in its message is replaced by the given word, here empty.
    EXPECT_EQ(run({"--level", ""}).standard_error,
              "pannorix-gen: --level must be 1 or 2, not ''\n"
              "Try 'pannorix-gen sample-with-a-long-name --help'.\n");
}

// Both --c1 and --size are refused here, yet the --size message is the one reported although --c1
// comes first on the command line. This follows the order of the field list, where size is
// declared before the colours.
TEST(GeneratorFields, TheFirstRefusedOptionIsTheUsageError) {
    const Invocation result = run({"--c1", "red", "--size", "medium"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.standard_output, "");
    EXPECT_EQ(result.standard_error,
              "pannorix-gen: --size: 'medium' is not small or large\n"
              "Try 'pannorix-gen sample-with-a-long-name --help'.\n");
    EXPECT_TRUE(run({"--c1", "red"})
                    .standard_error.starts_with(
                        "pannorix-gen: --c1: 'red' is not a colour (#rrggbb or 0 to 16777215)\n"));
    EXPECT_NE(run({"--row3", "x"}).standard_error.find("unknown option '--row3'"),
              std::string::npos);
}

// The wrapped usage lines are indented 44 columns, the length of "Usage: pannorix-gen
// sample-with-a-long-name ". Option descriptions are aligned two spaces after the longest entry,
// "--title T".
TEST(GeneratorFields, HelpWrapsTheUsageAndAlignsTheOptionLines) {
    EXPECT_EQ(
        run({"--help"}).standard_output,
        "Usage: pannorix-gen sample-with-a-long-name --size small|large --level 1|2 --title T\n"
        "                                            [--row1 T ... --row2 T]\n"
        "                                            [--c1 COLOUR ... --c2 COLOUR]\n"
        "\n"
        "Writes the record.\n"
        "\n"
        "  --size S   how big it is\n"
        "  --title T  the title, a rather long option\n"
        "  --rowN T   row N\n"
        "  --c1 and --c2  the two colours\n");
}

// Runs the nav command of the real command table and keeps only the help lines for colour options.
// Exactly nine such lines must exist, and each must have its second option name at the same
// position.
TEST(GeneratorFields, NavHelpKeepsTheColourColumnsAligned) {
    const std::string help =
        run_command_line(std::vector<std::string>{"nav", "--help"}, commands()).standard_output;
    std::vector<std::size_t> second_columns;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  --c")) continue;
        second_columns.push_back(line.find("--c", 5));
        EXPECT_EQ(line.find_first_not_of(' ', 8), 8u) << line;  // the description column
    }
    ASSERT_EQ(second_columns.size(), 9u) << help;
    for (std::size_t column : second_columns) EXPECT_EQ(column, second_columns.front()) << help;
}

}  // namespace
}  // namespace pannorix::cli
