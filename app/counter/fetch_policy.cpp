/*
 * Decides when the counter page may be fetched again and how to ask for it conditionally.
 * refetch_interval takes the longer of two times: the response's freshness, which
 * freshness_lifetime reads from Cache-Control or from Expires against Date, and the page's meta
 * refresh delay. The header and tag readers are small scanners that compare names ASCII
 * case-insensitively and give nothing for what they cannot read. Seconds read from headers and
 * tags are capped at longest_seconds.
 */
#include "app/counter/fetch_policy.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pannorix {
namespace {

using std::chrono::seconds;

// Longer lifetimes than this are read as this, which keeps the arithmetic in range.
constexpr std::int64_t longest_seconds = 366LL * 24 * 3600;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lengths are checked first, so "Max-Age" matches "max-age" but "max-age " does not, which is why
// callers trim before comparing.
bool same_text(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// The digits at the start of text, saturating; nothing when it starts with no digit.
std::optional<std::int64_t> leading_number(std::string_view text) {
    // Clamping after each digit keeps value at most 31,622,400 before the next multiply, so even
    // "99999999999" stays far from overflow and yields longest_seconds.
    if (text.empty() || !is_digit(text.front())) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size() && is_digit(text[i]); ++i) {
        value = std::min(value * 10 + (text[i] - '0'), longest_seconds);
    }
    return value;
}

std::optional<std::int64_t> whole_number(std::string_view text) {
    // Unlike leading_number, any non-digit rejects the text: "60s", "-1" and "" give nothing.
    if (text.empty() || !std::all_of(text.begin(), text.end(), is_digit)) return std::nullopt;
    return leading_number(text);
}

struct CacheControl {
    std::optional<std::int64_t> max_age;
    bool forbids_reuse = false;  // no-cache or no-store
};

// Directives are read in order and their names compare case-insensitively; max-age may be quoted,
// and a later valid max-age replaces an earlier one, so max-age="300" gives 300.
CacheControl read_cache_control(std::string_view field) {
    CacheControl control;
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view directive = trimmed(field.substr(0, comma));
        field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
        const std::size_t equals = directive.find('=');
        const std::string_view name = trimmed(directive.substr(0, equals));
        if (same_text(name, "no-cache") || same_text(name, "no-store")) {
            control.forbids_reuse = true;
        } else if (same_text(name, "max-age") && equals != std::string_view::npos) {
            std::string_view value = trimmed(directive.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            // A max-age that is not all digits, such as -1 or 5.5, is ignored, which leaves
            // Expires to decide.
            if (const auto age = whole_number(value)) control.max_age = *age;
        }
    }
    return control;
}

// The seconds the response may be reused for; zero when it may not be reused, nothing
// when it does not say.
std::optional<std::int64_t> freshness_lifetime(const HttpResponse& response,
                                               std::chrono::system_clock::time_point now) {
    if (const auto field = response.header("Cache-Control")) {
        const CacheControl control = read_cache_control(*field);
        // No-cache or no-store wins over any max-age, whatever their order.
        if (control.forbids_reuse) return 0;
        if (control.max_age) return control.max_age;
    }
    const auto expires_field = response.header("Expires");
    if (!expires_field) return std::nullopt;
    // An Expires that is not a date (often "0" or "-1") means already expired.
    const auto expires = parse_http_date(*expires_field);
    if (!expires) return 0;
    const auto date_field = response.header("Date");
    const auto date = date_field ? parse_http_date(*date_field) : std::nullopt;
    // An Expires five minutes after Date gives 300. An Expires before Date gives a negative count
    // that the clamp turns into 0, and a missing or unreadable Date falls back to now.
    const auto lifetime = std::chrono::duration_cast<seconds>(*expires - date.value_or(now));
    return std::clamp<std::int64_t>(lifetime.count(), 0, longest_seconds);
}

// A small reader of one tag's attributes: name, optional "=" and a value that may be
// quoted. Stops at the '>' that ends the tag.
class TagAttributes {
  public:
    explicit TagAttributes(std::string_view rest) : rest_(rest) {}

    // Yields one attribute per call and returns false at the end or at '>'. Slashes between
    // attributes are skipped, and a name with no '=' gets an empty value. A quoted value runs to
    // its closing quote, or to the end when that quote is missing.
    bool next(std::string_view& name, std::string_view& value) {
        skip([](char c) { return is_blank(c) || c == '/'; });
        if (rest_.empty() || rest_.front() == '>') return false;
        name = take([](char c) { return !is_blank(c) && c != '=' && c != '>' && c != '/'; });
        value = {};
        skip(is_blank);
        if (rest_.empty() || rest_.front() != '=') return true;
        rest_.remove_prefix(1);
        skip(is_blank);
        if (!rest_.empty() && (rest_.front() == '"' || rest_.front() == '\'')) {
            const char quote = rest_.front();
            rest_.remove_prefix(1);
            value = take([quote](char c) { return c != quote; });
            if (!rest_.empty()) rest_.remove_prefix(1);
        } else {
            value = take([](char c) { return !is_blank(c) && c != '>'; });
        }
        return true;
    }

  private:
    template <typename Predicate>
    void skip(Predicate predicate) {
        while (!rest_.empty() && predicate(rest_.front())) rest_.remove_prefix(1);
    }
    template <typename Predicate>
    std::string_view take(Predicate predicate) {
        std::size_t length = 0;
        while (length < rest_.size() && predicate(rest_[length])) ++length;
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::string_view rest_;
};

// Attribute order does not matter, and a repeated attribute's last value wins. content="5;
// url=next" gives 5 through leading_number. Both http-equiv=refresh and a leading number are
// needed.
std::optional<seconds> refresh_of_meta_tag(std::string_view attributes_text) {
    TagAttributes attributes(attributes_text);
    std::string_view name;
    std::string_view value;
    bool refresh = false;
    std::optional<std::int64_t> delay;
    while (attributes.next(name, value)) {
        if (same_text(name, "http-equiv")) refresh = same_text(trimmed(value), "refresh");
        if (same_text(name, "content")) delay = leading_number(trimmed(value));
    }
    if (!refresh || !delay) return std::nullopt;
    return seconds(*delay);
}

constexpr std::array<std::string_view, 12> month_names = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};

}  // namespace

// Example: max-age=30 with a page refresh of 120 gives 120. No-store with no page refresh makes
// both terms 0, so the result is default_refetch_interval.
seconds refetch_interval(const HttpResponse& response, std::optional<seconds> page_refresh,
                         std::chrono::system_clock::time_point now) {
    const std::int64_t stated = std::max(freshness_lifetime(response, now).value_or(0),
                                         page_refresh.value_or(seconds(0)).count());
    return stated > 0 ? seconds(stated) : default_refetch_interval;
}

std::optional<seconds> meta_refresh_interval(std::string_view page) {
    // One pass: each "<meta" is read up to its end, and the search goes on from there.
    std::size_t at = 0;
    while ((at = page.find('<', at)) != std::string_view::npos) {
        ++at;
        // Near the page's end, substr returns fewer than four characters, which fails the
        // comparison.
        if (!same_text(page.substr(at, 4), "meta")) continue;
        at += 4;
        // After "meta" only a blank, '/' or the page's end may follow, so "<metadata" is passed
        // over.
        if (at < page.size() && !is_blank(page[at]) && page[at] != '/') continue;
        const std::size_t end = std::min(page.find('>', at), page.size());
        // A meta tag without a usable refresh does not end the search; the next '<' after it is
        // tried.
        if (const auto refresh = refresh_of_meta_tag(page.substr(at, end - at))) return refresh;
        at = end;
    }
    return std::nullopt;
}

// Splits on spaces, commas, hyphens and tabs and sorts each token by its shape, so field order
// does not matter. The hh:mm:ss token is the time, the first number of one or two digits is the
// day, and a four-digit number is the year. A later two-digit number is an RFC 850 year. Weekday
// names and the zone are ignored, and the result is read as UTC.
std::optional<std::chrono::system_clock::time_point> parse_http_date(std::string_view text) {
    int day = -1;
    int month = -1;
    int year = -1;
    std::optional<std::int64_t> time_of_day;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(" ,-\t");
        const std::string_view token = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (token.empty()) continue;
        if (token.size() == 8 && token[2] == ':' && token[5] == ':') {
            const auto hours = whole_number(token.substr(0, 2));
            const auto minutes = whole_number(token.substr(3, 2));
            const auto secs = whole_number(token.substr(6, 2));
            // A seconds field of 60 is accepted and carries into the next minute when added.
            if (!hours || !minutes || !secs || *hours > 23 || *minutes > 59 || *secs > 60) {
                return std::nullopt;
            }
            time_of_day = *hours * 3600 + *minutes * 60 + *secs;
        } else if (const auto number = whole_number(token)) {
            // asctime pads a one-digit day with a space; the extra separator only makes an empty
            // token, which is skipped above.
            if (token.size() <= 2 && day < 0) {
                day = static_cast<int>(*number);
            } else if (token.size() == 4) {
                year = static_cast<int>(*number);
            } else if (token.size() == 2) {
                // RFC 850's two-digit year, read as the nearest century as HTTP asks.
                year = static_cast<int>(*number) + (*number < 70 ? 2000 : 1900);
            } else {
                // A number of three digits or of more than four, or a one-digit number once the
                // day is set, makes the date unreadable.
                return std::nullopt;
            }
        } else if (token.size() == 3) {
            for (std::size_t m = 0; m < month_names.size(); ++m) {
                if (same_text(token, month_names[m])) month = static_cast<int>(m) + 1;
            }
        }
    }
    if (day < 0 || month < 0 || year < 0 || !time_of_day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Rejects impossible dates, such as day 0 or day 31 of a 30-day month.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date) + seconds(*time_of_day);
}

PageValidators validators_of(const HttpResponse& response) {
    return {std::string(response.header("ETag").value_or("")),
            std::string(response.header("Last-Modified").value_or(""))};
}

std::vector<HttpHeader> conditional_headers(const PageValidators& validators) {
    std::vector<HttpHeader> headers;
    if (!validators.etag.empty()) headers.push_back({"If-None-Match", validators.etag});
    if (!validators.last_modified.empty()) {
        headers.push_back({"If-Modified-Since", validators.last_modified});
    }
    return headers;
}

}  // namespace pannorix
