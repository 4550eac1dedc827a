// pannorix-gen countdown: the sale countdown block.

#include "cli/commands/commands.h"
#include "generators/countdown/countdown_code.h"

namespace pannorix::cli {

Command countdown_command() {
    return {
        "countdown",
        "Usage: pannorix-gen countdown [--picture T] [--end-time T] [--end-text T]\n"
        "\n"
        "Writes the HTML of a 950x400 sale block that counts down to the end time (LF\n"
        "line ends). Texts go in as given; the end time is not checked.\n"
        "\n"
        "  --picture T   address of the item picture, the block's background\n"
        "  --end-time T  end of the sale, e.g. \"2013-12-31 00:00:00\"\n"
        "  --end-text T  text shown once the sale has ended\n",
        {"picture", "end-time", "end-text"},
        0,
        [](const Arguments& arguments) {
            return success(make_countdown_code(
                {arguments.get("picture"), arguments.get("end-time"), arguments.get("end-text")}));
        }};
}

}  // namespace pannorix::cli
