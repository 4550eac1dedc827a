#pragma once
// A linear pass over a page's tags that tells where a prefix of the page may end and how
// deep an HTML parser will nest the elements up to there. For many tags tree building
// searches the open elements back to the last table cell or other scope boundary, so a
// page is only parsed as far as that depth stays within a sane limit, and as far as its
// whole nesting stays within a larger one.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pannorix {

class NestingScanner {
  public:
    struct Limits {
        // Open elements since the last scope boundary (a table, a cell, ...), together
        // with the formatting elements the parser may open again.
        std::size_t depth_in_scope;
        // All open elements.
        std::size_t depth;
        // Elements, comments and runs of text: what the parser's memory grows with.
        std::size_t nodes;
    };
    // `page` must outlive the scanner.
    NestingScanner(std::string_view page, Limits limits);

    // Reads on up to `until` bytes and returns where a prefix may end: behind the last
    // whole tag read (never inside a tag, a comment or raw text such as a script), or the
    // page's end once it is reached. Stops for good before the tag that would pass a
    // limit.
    std::size_t advance(std::size_t until);

    // True once the nesting passed a limit: nothing behind advance()'s answer may be
    // parsed.
    bool passed_limit() const { return passed_limit_; }

  private:
    struct Tag {
        std::string name;  // lower case
        std::string_view attributes;
        bool end = false;
        std::size_t next = 0;  // where the token ends
    };
    // The token at `at` ('<' there); false for text that merely starts with '<'.
    bool read_tag(std::size_t at, Tag& tag) const;
    std::size_t skip_markup_declaration(std::size_t at) const;
    std::size_t raw_text_end(std::size_t from, std::string_view name) const;

    struct Element {
        std::string name;
        std::string_view attributes;
    };

    void open(const Tag& tag);
    // An end tag: closes the last open element of that name and everything inside it,
    // where the parser does.
    void close(std::string_view name);
    // Closes the open element at stack position `at` and everything inside it.
    void close_at(std::size_t at);
    void close_implied_by(std::string_view name);
    // Closes the current element as the parser closes one implicitly.
    void pop();
    void remove_current();
    void clear_reopenable();
    // The stack position of the last open element named `name`; npos when none is open.
    std::size_t last_open(std::string_view name) const;
    // The stack position of the last open element among `names`, unless an element among
    // `boundaries` was opened after it; npos otherwise.
    std::size_t open_above(std::initializer_list<std::string_view> names,
                           std::initializer_list<std::string_view> boundaries) const;
    bool too_deep() const;

    std::string_view page_;
    Limits limits_;
    std::size_t position_ = 0;
    std::size_t nodes_ = 0;
    bool passed_limit_ = false;
    // The simulated stack of open elements and the positions of each name in it.
    std::vector<Element> open_;
    std::unordered_map<std::string, std::vector<std::size_t>> positions_;
    std::vector<std::size_t> specials_;
    std::vector<std::size_t> scope_boundaries_;
    // Formatting elements closed by something other than their own end tag: the parser
    // may open them again, at most three alike.
    std::unordered_map<std::string, int> reopenable_alike_;
    std::unordered_map<std::string, int> reopenable_by_name_;
    std::size_t reopenable_ = 0;
};

}  // namespace pannorix
