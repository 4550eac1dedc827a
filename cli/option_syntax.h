#pragma once
// How pannorix-gen tells options from other words, the GNU way: "--name VALUE" or
// "--name=VALUE", "-h" for "--help", and "--" to end the options.

#include <optional>
#include <string_view>

namespace pannorix::cli {

// The word that ends the options: every word after it is an argument.
inline constexpr std::string_view end_of_options = "--";

// Whether the word is read as an option where one may stand: "--" and anything that
// begins with "-" and a character that is neither a digit nor a point, so "-", "-5" and
// "-.5" are values while "-h", "-x" and "--width" are options.
bool looks_like_option(std::string_view word);

// The one short option, the same as --help.
inline constexpr std::string_view short_help = "-h";

// "--name=value" split at the first "=", or "--name" alone.
struct LongOption {
    std::string_view name;  // without the dashes
    std::optional<std::string_view> value;
};
// The long option the word spells; none for a word that is not "--" and a name.
std::optional<LongOption> read_long_option(std::string_view word);

}  // namespace pannorix::cli
