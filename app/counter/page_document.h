#pragma once
// The document of the counter page, parsed for one tick, and the DIV lookup on it.

#include <gumbo.h>

#include <memory>
#include <string>
#include <string_view>

namespace pannorix {

class CounterPage;

class PageDocument {
  public:
    PageDocument() = default;
    ~PageDocument();
    PageDocument(const PageDocument&) = delete;
    PageDocument& operator=(const PageDocument&) = delete;

    // Parses the document the page holds now; false (and no document) while it has none.
    bool bind_to_browser(const CounterPage& page);
    // Parses a UTF-8 document; false for an empty one.
    bool bind_to_source(std::shared_ptr<const std::string> source);

    // The first DIV of the body, in document order, whose class name, inner text, name,
    // id or title equals identifier byte for byte, unless the DIV whose running count
    // equals the identifier read as a number comes first. The first `skip` matching DIVs
    // are passed over. running_count counts the DIVs visited; it ends as -1 when none is
    // selected (and the result is nullptr). identifier is program text.
    const GumboNode* find_div(std::string_view identifier, int skip, int& running_count) const;

    // The source text between the selected DIV's start and end tags, as program text;
    // empty when no DIV is selected.
    std::string div_inner_html(std::string_view identifier, int skip) const;

  private:
    std::shared_ptr<const std::string> source_;
    GumboOutput* output_ = nullptr;
};

// The identifier read as a number and truncated: optional blanks, an optional sign,
// then digits ("25" -> 25, "25.9" -> 25); a text that does not begin with a number
// gives 0.
int div_ordinal(std::string_view identifier);

}  // namespace pannorix
