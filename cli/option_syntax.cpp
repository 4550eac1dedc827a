/*
 * Classifies command-line words. looks_like_option decides whether a word is read as an option,
 * and read_long_option splits "--name" or "--name=value" into views of the word itself.
 */
#include "cli/option_syntax.h"

namespace pannorix::cli {

bool looks_like_option(std::string_view word) {
    return word.size() >= 2 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') &&
           word[1] != '.';
}

std::optional<LongOption> read_long_option(std::string_view word) {
    if (word.size() <= 2 || !word.starts_with("--")) return std::nullopt;
    const std::string_view spelled = word.substr(2);
    const std::size_t equals = spelled.find('=');
    // Only the first '=' splits: "--link=a=b" gives "a=b", and "--name=" gives a present, empty
    // value.
    if (equals == std::string_view::npos) return LongOption{spelled, std::nullopt};
    return LongOption{spelled.substr(0, equals), spelled.substr(equals + 1)};
}

}  // namespace pannorix::cli
