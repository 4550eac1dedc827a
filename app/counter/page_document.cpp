#include "app/counter/page_document.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "app/counter/counter_page.h"
#include "app/counter/nesting_scanner.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

bool is_html(const GumboNode* node, GumboTag tag) {
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag &&
           node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

const GumboNode* child_element(const GumboNode* parent, GumboTag tag) {
    const GumboVector& children = parent->type == GUMBO_NODE_DOCUMENT ? parent->v.document.children
                                                                      : parent->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (is_html(child, tag)) return child;
    }
    return nullptr;
}

const GumboNode* body_of(const GumboOutput& output) {
    const GumboNode* html = child_element(output.document, GUMBO_TAG_HTML);
    return html ? child_element(html, GUMBO_TAG_BODY) : nullptr;
}

// Every DIV below body, in document order (the body's all.tags("div")).
std::vector<const GumboNode*> body_divs(const GumboOutput& output) {
    std::vector<const GumboNode*> divs;
    const GumboNode* body = body_of(output);
    if (!body) return divs;
    std::vector<const GumboNode*> pending{body};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node != body && is_html(node, GUMBO_TAG_DIV)) divs.push_back(node);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i-- > 0;) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            // A template's contents are not part of the document, as in a browser.
            if (child->type == GUMBO_NODE_ELEMENT) pending.push_back(child);
        }
    }
    return divs;
}

bool attribute_equals(const GumboNode* element, const char* name, std::string_view value) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element->v.element.attributes, name);
    return attribute && value == attribute->value;
}

// Appends the rendered text below node to text, stopping once it is longer than limit:
// only equality with a short identifier is asked, and a DIV may hold most of the page.
void append_inner_text(const GumboNode* node, std::string& text, std::size_t limit) {
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length && text.size() <= limit; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        switch (child->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                text += child->v.text.text;
                break;
            case GUMBO_NODE_ELEMENT:
                // Scripts and style sheets are not rendered, so they are no inner text.
                if (!is_html(child, GUMBO_TAG_SCRIPT) && !is_html(child, GUMBO_TAG_STYLE)) {
                    append_inner_text(child, text, limit);
                }
                break;
            default:
                break;
        }
    }
}

// The start of the element's inner text: one byte longer than `value` at most, enough to
// tell whether the two are equal.
std::string inner_text_up_to(const GumboNode* element, std::string_view value) {
    std::string text;
    append_inner_text(element, text, value.size());
    return text;
}

bool attribute_names_identifier(const GumboNode* div, std::string_view identifier) {
    return attribute_equals(div, "class", identifier) ||
           attribute_equals(div, "name", identifier) || attribute_equals(div, "id", identifier) ||
           attribute_equals(div, "title", identifier);
}

// Whether the DIV names the identifier; the rule compares class name, inner text, name, id
// and title in turn, and the first equal one decides.
bool names_identifier(const GumboNode* div, std::string_view identifier) {
    return attribute_names_identifier(div, identifier) ||
           inner_text_up_to(div, identifier) == identifier;
}

std::size_t offset_in(std::string_view source, const char* at) {
    return static_cast<std::size_t>(at - source.data());
}

// Where the source of a node ends: behind its end tag, or, for an element the parser
// closed on its own, behind the last of its contents; 0 when it has no source.
std::size_t source_end(const GumboNode* node, std::string_view source) {
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
        const GumboStringPiece& piece = node->v.text.original_text;
        if (piece.length == 0) return 0;
        // The parser lets the last text before the end of the input run over the end
        // tags that follow it; text proper never holds "</".
        const std::string_view text(piece.data, piece.length);
        return offset_in(source, piece.data) + std::min(text.size(), text.find("</"));
    }
    const GumboElement& element = node->v.element;
    if (element.original_end_tag.length > 0) {
        return offset_in(source, element.original_end_tag.data) + element.original_end_tag.length;
    }
    std::size_t end =
        element.original_tag.length > 0
            ? offset_in(source, element.original_tag.data) + element.original_tag.length
            : 0;
    for (unsigned i = 0; i < element.children.length; ++i) {
        end = std::max(end,
                       source_end(static_cast<const GumboNode*>(element.children.data[i]), source));
    }
    return end;
}

// An element closed by an end tag within the parsed prefix: nothing later in the page can
// change it, its contents or where it ends.
bool ended_by_a_tag(const GumboNode* element) {
    return element->v.element.original_end_tag.length > 0;
}

// Whether later parts of the page can change if the DIV names the identifier. Its
// attributes are final; text is only ever added to an element, so an inner text longer
// than the identifier stays unequal.
bool naming_is_final(const GumboNode* div, std::string_view identifier) {
    return ended_by_a_tag(div) || attribute_names_identifier(div, identifier) ||
           inner_text_up_to(div, identifier).size() > identifier.size();
}

// Whether the rest of the page can no longer move what lies in the body before `until` (a
// source offset): the parser puts misplaced content in front of the last open table, so
// no table begun before it may still be open.
bool body_is_settled_before(const GumboNode& body, std::size_t until, std::string_view source) {
    std::vector<const GumboNode*> pending{&body};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT) continue;
        const GumboElement& element = node->v.element;
        if (is_html(node, GUMBO_TAG_TABLE) && !ended_by_a_tag(node) &&
            element.original_tag.length > 0 &&
            offset_in(source, element.original_tag.data) < until) {
            return false;
        }
        for (unsigned i = 0; i < element.children.length; ++i) {
            pending.push_back(static_cast<const GumboNode*>(element.children.data[i]));
        }
    }
    return true;
}

struct Lookup {
    const GumboNode* div = nullptr;
    // Whether the DIV and every DIV passed before it are final, should the document be
    // only a prefix of the page.
    bool final = false;
};

Lookup look_up(const GumboOutput& output, std::string_view identifier, int ordinal, int skip,
               int& running_count) {
    Lookup lookup;
    bool passed_divs_final = true;
    for (const GumboNode* div : body_divs(output)) {
        ++running_count;
        passed_divs_final = passed_divs_final && naming_is_final(div, identifier);
        if (names_identifier(div, identifier)) {
            if (skip <= 0) {
                lookup.div = div;
                break;
            }
            --skip;
        } else if (running_count == ordinal) {
            lookup.div = div;
            break;
        }
    }
    lookup.final = lookup.div && passed_divs_final && ended_by_a_tag(lookup.div);
    return lookup;
}

}  // namespace

int div_ordinal(std::string_view identifier) {
    std::size_t pos = identifier.find_first_not_of(" \t");
    if (pos == std::string_view::npos) return 0;
    bool negative = false;
    if (identifier[pos] == '+' || identifier[pos] == '-') negative = identifier[pos++] == '-';
    long long value = 0;
    for (; pos < identifier.size() && identifier[pos] >= '0' && identifier[pos] <= '9'; ++pos) {
        value = std::min<long long>(value * 10 + (identifier[pos] - '0'), INT_MAX);
    }
    return static_cast<int>(negative ? -value : value);
}

PageDocument::PageDocument() = default;
PageDocument::~PageDocument() = default;

void PageDocument::OutputDeleter::operator()(GumboOutput* output) const {
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

bool PageDocument::bind_to_browser(const CounterPage& page) {
    return bind_to_source(page.document());
}

bool PageDocument::bind_to_source(std::shared_ptr<const std::string> source) {
    outputs_.clear();
    scanner_.reset();
    requested_ = parsed_ = 0;
    source_ = std::move(source);
    if (!source_ || source_->empty()) return false;
    scanner_ = std::make_unique<NestingScanner>(
        *source_, NestingScanner::Limits{depth_limit, total_depth_limit, node_limit});
    return true;
}

bool PageDocument::parse_further() const {
    if (!scanner_) return false;
    // A count sits near the top of a real page: start small and grow fourfold, so that a
    // large page costs at most a third more than one parse of it. A step that would leave
    // less than half of the page goes to its end.
    static constexpr std::size_t first_prefix = 8 << 10;
    const std::size_t most = std::min(source_->size(), parsed_bytes_limit);
    std::size_t cut = parsed_;
    while (cut == parsed_ && requested_ < most && !scanner_->passed_limit()) {
        requested_ = requested_ == 0 ? first_prefix : requested_ * 4;
        if (requested_ > most / 2) requested_ = most;
        cut = scanner_->advance(requested_);
    }
    if (cut == parsed_) return false;
    std::erase_if(outputs_, [](const Parse& parse) { return !parse.holds_a_result; });
    GumboOptions options = kGumboDefaultOptions;
    // Each error record copies the stack of open elements, which makes deep pages cost
    // memory by the square of their depth; the errors are never read.
    options.max_errors = 0;
    outputs_.push_back({OutputPointer(gumbo_parse_with_options(&options, source_->data(), cut))});
    parsed_ = cut;
    return true;
}

const GumboNode* PageDocument::find_div(std::string_view identifier, int skip,
                                        int& running_count) const {
    const std::string wanted = to_utf8(identifier);
    const int ordinal = div_ordinal(identifier);
    if (outputs_.empty()) parse_further();
    while (!outputs_.empty()) {
        int count = running_count;
        const GumboOutput& output = *outputs_.back().output;
        const Lookup lookup = look_up(output, wanted, ordinal, skip, count);
        const bool whole_page = parsed_ == source_->size();
        if (whole_page && !lookup.div) break;
        if (whole_page ||
            (lookup.final && body_is_settled_before(*body_of(output),
                                                    source_end(lookup.div, *source_), *source_))) {
            running_count = count;
            if (lookup.div) outputs_.back().holds_a_result = true;
            return lookup.div;
        }
        if (!parse_further()) break;
    }
    running_count = -1;
    return nullptr;
}

std::string PageDocument::div_inner_html(std::string_view identifier, int skip) const {
    int running_count = 0;
    const GumboNode* div = find_div(identifier, skip, running_count);
    if (!div) return {};
    const GumboElement& element = div->v.element;
    const std::string_view source = *source_;
    const std::size_t start =
        element.original_tag.length > 0
            ? offset_in(source, element.original_tag.data) + element.original_tag.length
            : element.start_pos.offset;
    // A DIV the parser closed without an end tag ends behind its last contents.
    std::size_t end = 0;
    if (element.original_end_tag.length > 0) {
        end = offset_in(source, element.original_end_tag.data);
    } else {
        for (unsigned i = 0; i < element.children.length; ++i) {
            end = std::max(
                end, source_end(static_cast<const GumboNode*>(element.children.data[i]), source));
        }
    }
    const std::size_t from = std::min(start, source.size());
    const std::size_t to = std::clamp(end, from, source.size());
    return from_utf8(source.substr(from, to - from));
}

}  // namespace pannorix
