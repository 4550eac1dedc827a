#pragma once
// The document of the counter page, parsed for one tick, and the DIV lookup on it.
//
// The page is parsed as far as the lookup needs: a growing prefix at a time, until the
// selected DIV and everything that decides it can no longer change, so a count near the
// top of a large page costs little. A page is parsed no deeper than a sane nesting of
// elements and no longer than a fixed size, so that time and memory stay in proportion
// to the page; what lies beyond them is never selected.

#include <gumbo.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pannorix {

class CounterPage;
class NestingScanner;

class PageDocument {
  public:
    PageDocument();
    ~PageDocument();
    PageDocument(const PageDocument&) = delete;
    PageDocument& operator=(const PageDocument&) = delete;

    // Parses the document the page holds now; false (and no document) while it has none.
    bool bind_to_browser(const CounterPage& page);
    // Takes a UTF-8 document; false for an empty one.
    bool bind_to_source(std::shared_ptr<const std::string> source);

    // Nesting deeper than this many open elements within one table cell (or the body),
    // or than the larger number in all, ends what is parsed of a page.
    static constexpr std::size_t depth_limit = 512;
    static constexpr std::size_t total_depth_limit = 16384;
    // No more than this many bytes of a page, and no more than this many of its elements,
    // comments and runs of text, are parsed: the parser holds up to 70 bytes for each
    // byte of markup, and a few hundred for each node.
    static constexpr std::size_t parsed_bytes_limit = 16 << 20;
    static constexpr std::size_t node_limit = 300'000;

    // The first DIV of the body, in document order, whose class name, inner text, name,
    // id or title equals identifier byte for byte, unless the DIV whose running count
    // equals the identifier read as a number comes first. The first `skip` matching DIVs
    // are passed over. running_count counts the DIVs visited; it ends as -1 when none is
    // selected (and the result is nullptr). identifier is program text. The element
    // lives as long as the document is bound.
    const GumboNode* find_div(std::string_view identifier, int skip, int& running_count) const;

    // The source text between the selected DIV's start and end tags, as program text;
    // empty when no DIV is selected.
    std::string div_inner_html(std::string_view identifier, int skip) const;

  private:
    struct OutputDeleter {
        void operator()(GumboOutput* output) const;
    };
    // Parses a longer prefix of the page; false when nothing more may be parsed.
    bool parse_further() const;

    std::shared_ptr<const std::string> source_;
    // Parsing state, filled in as lookups need it.
    mutable std::unique_ptr<NestingScanner> scanner_;
    using OutputPointer = std::unique_ptr<GumboOutput, OutputDeleter>;
    struct Parse {
        OutputPointer output;
        // An element of it was returned, so it stays while the document is bound.
        bool holds_a_result = false;
    };
    // Each parse covers a longer prefix than the one before; the last is the current view.
    mutable std::vector<Parse> outputs_;
    mutable std::size_t requested_ = 0;
    mutable std::size_t parsed_ = 0;
};

// The identifier read as a number and truncated: optional blanks, an optional sign,
// then digits ("25" -> 25, "25.9" -> 25); a text that does not begin with a number
// gives 0.
int div_ordinal(std::string_view identifier);

}  // namespace pannorix
