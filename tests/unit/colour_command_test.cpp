// `pannorix-gen colour R G B`: the eight notations and the checks on the components.

#include <gtest/gtest.h>

#include "cli/command_table.h"
#include "cli/run_command_line.h"

namespace pannorix::cli {
namespace {

// Uses the real command table, so the colour command is tested as it is registered.
Invocation run(std::vector<std::string> arguments) {
    return run_command_line(arguments, commands());
}

// 10, 5 and 200 pack with red in the low byte: 10 + 5·256 + 200·65536 = 13108490. This is why the
// hexadecimal form reads C8050A while the html form reads #0A05C8.
TEST(ColourCommand, WritesEightNamedLines) {
    const Invocation result = run({"colour", "10", "5", "200"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.standard_output,
              "decimal\t13108490\n"
              "hexadecimal\tC8050A\n"
              "rgb\t10,5,200\n"
              "hsl\t241,95,40\n"
              "html\t#0A05C8\n"
              "vb\t&hC8050A&\n"
              "c\t0xC8050A\n"
              "delphi\t$C8050A\n");
    EXPECT_EQ(result.standard_error, "");
    EXPECT_EQ(run({"colour", "255", "255", "255"}).standard_output.substr(0, 17),
              "decimal\t16777215\n");
}

// Each case must be a usage error with status 2 and an empty standard output. The cases cover out
// of range, non-numeric, empty, fractional, a leading space, overflowing, and one component too
// few.
TEST(ColourCommand, RejectsComponentsThatAreNotZeroTo255) {
    const std::vector<std::vector<std::string>> bad = {
        {"colour", "256", "0", "0"},
        {"colour", "0", "-1", "0"},
        {"colour", "0", "0", "x"},
        {"colour", "", "0", "0"},
        {"colour", "1.5", "0", "0"},
        {"colour", "0", " 7", "0"},
        {"colour", "0", "0", "99999999999999999999"},
        {"colour", "0", "0"},
    };
    for (const auto& arguments : bad) {
        const Invocation result = run(arguments);
        EXPECT_EQ(result.exit_code, 2) << arguments.back();
        EXPECT_EQ(result.standard_output, "") << arguments.back();
        EXPECT_NE(result.standard_error, "") << arguments.back();
    }
}

}  // namespace
}  // namespace pannorix::cli
