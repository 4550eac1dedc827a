#include "app/counter/nesting_scanner.h"

#include <algorithm>
#include <initializer_list>

namespace pannorix {
namespace {

using Names = std::initializer_list<std::string_view>;

bool is_one_of(std::string_view name, Names names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Elements that never hold contents.
const Names void_elements = {"area",  "base",  "basefont", "bgsound", "br",    "col",    "embed",
                             "frame", "hr",    "image",    "img",     "input", "keygen", "link",
                             "meta",  "param", "source",   "track",   "wbr"};
// Elements whose contents are text up to their own end tag.
const Names raw_text_elements = {"script",  "style",    "xmp",      "iframe",
                                 "noembed", "noframes", "textarea", "title"};
const Names formatting_elements = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                   "nobr", "s", "small", "strike", "strong", "tt",   "u"};
// Elements whose end clears the formatting elements opened inside them.
const Names formatting_markers = {"td", "th", "caption", "applet", "marquee", "object", "template"};
// Start tags that close an open paragraph.
const Names paragraph_closers = {
    "address", "article", "aside",    "blockquote", "center", "details", "dialog",   "dir",
    "div",     "dl",      "fieldset", "figcaption", "figure", "footer",  "header",   "hgroup",
    "main",    "menu",    "nav",      "ol",         "p",      "section", "summary",  "ul",
    "h1",      "h2",      "h3",       "h4",         "h5",     "h6",      "pre",      "listing",
    "form",    "li",      "dd",       "dt",         "hr",     "xmp",     "plaintext"};
const Names button_scope = {"applet", "caption", "html",   "table",    "td",
                            "th",     "marquee", "object", "template", "button"};
// Elements that keep a new list item from closing an earlier one.
const Names list_item_scope = {
    "ul",      "ol",       "dl",     "menu",       "dir",      "table",  "td",     "th",
    "caption", "tr",       "tbody",  "thead",      "tfoot",    "button", "applet", "object",
    "marquee", "template", "select", "blockquote", "fieldset", "form",   "center", "section",
    "article", "aside",    "nav",    "header",     "footer",   "main",   "figure", "details"};
const Names headings = {"h1", "h2", "h3", "h4", "h5", "h6"};
// The elements with their own parsing rules that may hold contents: an end tag of any
// other element does not close one of them.
const Names special_elements = {
    "address",    "applet", "article", "aside",    "blockquote", "button", "caption",  "center",
    "colgroup",   "dd",     "details", "dir",      "div",        "dl",     "dt",       "fieldset",
    "figcaption", "figure", "footer",  "form",     "frameset",   "h1",     "h2",       "h3",
    "h4",         "h5",     "h6",      "header",   "hgroup",     "li",     "listing",  "main",
    "marquee",    "menu",   "nav",     "noscript", "object",     "ol",     "p",        "pre",
    "section",    "select", "summary", "table",    "tbody",      "td",     "template", "tfoot",
    "th",         "thead",  "tr",      "ul"};
// What keeps an end tag from reaching an open element of its name.
const Names default_scope = {"applet", "caption", "html",   "table",   "td",
                             "th",     "marquee", "object", "template"};
const Names list_scope = {"applet",  "caption", "html",     "table", "td", "th",
                          "marquee", "object",  "template", "ol",    "ul"};
const Names table_scope = {"html", "table", "template"};
const Names table_parts = {"table", "caption", "tbody", "thead", "tfoot", "tr", "td", "th"};

}  // namespace

NestingScanner::NestingScanner(std::string_view page, Limits limits)
    : page_(page), limits_(limits) {}

bool NestingScanner::too_deep() const {
    const std::size_t in_scope =
        open_.size() - (scope_boundaries_.empty() ? 0 : scope_boundaries_.back() + 1);
    return in_scope + reopenable_ > limits_.depth_in_scope || open_.size() > limits_.depth ||
           nodes_ > limits_.nodes;
}

std::size_t NestingScanner::advance(std::size_t until) {
    until = std::min(until, page_.size());
    std::size_t search = position_;
    while (!passed_limit_) {
        const std::size_t at = page_.find('<', search);
        if (at == std::string_view::npos || at + 1 >= page_.size()) {
            if (until == page_.size()) position_ = page_.size();
            break;
        }
        Tag tag;
        std::size_t next = 0;
        if (read_tag(at, tag)) {
            next = tag.next;
            if (!tag.end && tag.name == "plaintext") next = page_.size();
            if (!tag.end && is_one_of(tag.name, raw_text_elements)) {
                next = raw_text_end(next, tag.name);
            }
        } else if (page_[at + 1] == '!' || page_[at + 1] == '?' || page_[at + 1] == '/') {
            next = skip_markup_declaration(at);
        } else {
            search = at + 1;  // a '<' in text
            continue;
        }
        if (next > until) break;
        // The text before the token, the token, and a raw text element's text.
        nodes_ += (at > position_ ? 1 : 0) + (tag.end ? 0 : 1) +
                  (is_one_of(tag.name, raw_text_elements) ? 1 : 0);
        if (tag.end) {
            close(tag.name);
        } else if (!tag.name.empty()) {
            open(tag);
        }
        if (too_deep()) {
            passed_limit_ = true;
            break;
        }
        position_ = search = next;
    }
    return position_;
}

bool NestingScanner::read_tag(std::size_t at, Tag& tag) const {
    std::size_t pos = at + 1;
    tag.end = page_[pos] == '/';
    if (tag.end) ++pos;
    if (pos >= page_.size() || !is_letter(page_[pos])) return false;
    for (; pos < page_.size() && !is_blank(page_[pos]) && page_[pos] != '/' && page_[pos] != '>';
         ++pos) {
        tag.name += lower(page_[pos]);
    }
    const std::size_t attributes_start = pos;
    // Attributes: a '>' inside a quoted value does not end the tag.
    while (pos < page_.size() && page_[pos] != '>') {
        if (page_[pos] != '=') {
            ++pos;
            continue;
        }
        ++pos;
        while (pos < page_.size() && is_blank(page_[pos])) ++pos;
        if (pos < page_.size() && (page_[pos] == '"' || page_[pos] == '\'')) {
            const std::size_t closing = page_.find(page_[pos], pos + 1);
            pos = closing == std::string_view::npos ? page_.size() : closing + 1;
        } else {
            while (pos < page_.size() && !is_blank(page_[pos]) && page_[pos] != '>') ++pos;
        }
    }
    tag.attributes = page_.substr(attributes_start, pos - attributes_start);
    tag.next = std::min(pos + 1, page_.size());
    return true;
}

// A comment ends at "-->" (or at once for "<!-->" and "<!--->"); a doctype, a bogus
// comment or a malformed end tag at the next '>'.
std::size_t NestingScanner::skip_markup_declaration(std::size_t at) const {
    std::size_t end = std::string_view::npos;
    if (page_.substr(at, 4) == "<!--") {
        if (page_.substr(at + 4, 1) == ">") return at + 5;
        if (page_.substr(at + 4, 2) == "->") return at + 6;
        end = page_.find("-->", at + 4);
        if (end != std::string_view::npos) end += 2;
    } else {
        end = page_.find('>', at + 1);
    }
    return end == std::string_view::npos ? page_.size() : end + 1;
}

std::size_t NestingScanner::raw_text_end(std::size_t from, std::string_view name) const {
    for (std::size_t at = page_.find("</", from); at != std::string_view::npos;
         at = page_.find("</", at + 2)) {
        const std::size_t after = at + 2 + name.size();
        if (after > page_.size()) break;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = lower(page_[at + 2 + i]) == name[i];
        }
        if (!same || (after < page_.size() && !is_blank(page_[after]) && page_[after] != '/' &&
                      page_[after] != '>')) {
            continue;
        }
        const std::size_t closing = page_.find('>', after);
        return closing == std::string_view::npos ? page_.size() : closing + 1;
    }
    return page_.size();
}

void NestingScanner::open(const Tag& tag) {
    if (is_one_of(tag.name, {"html", "head", "body"})) return;
    close_implied_by(tag.name);
    // Raw text is read with its end tag, so such an element is closed as it opens.
    if (is_one_of(tag.name, void_elements) || is_one_of(tag.name, raw_text_elements)) return;
    positions_[tag.name].push_back(open_.size());
    if (is_one_of(tag.name, special_elements)) specials_.push_back(open_.size());
    if (is_one_of(tag.name, default_scope)) scope_boundaries_.push_back(open_.size());
    open_.push_back({tag.name, tag.attributes});
}

void NestingScanner::close(std::string_view name) {
    const std::size_t at = last_open(name);
    if (at == std::string_view::npos) {
        // The end tag of a formatting element that is no longer open removes it from
        // those the parser would open again.
        const auto reopenable = reopenable_by_name_.find(std::string(name));
        if (reopenable != reopenable_by_name_.end() && reopenable->second > 0) {
            --reopenable->second;
            --reopenable_;
        }
        return;
    }
    // The parser ignores an end tag whose element lies outside its scope. A formatting
    // element with a block inside is taken apart and cloned into the block, which leaves
    // the depth as it was; any other element with a block inside stays open.
    const bool special_inside = !specials_.empty() && specials_.back() > at;
    bool closes = false;
    if (name == "p") {
        closes = open_above({name}, button_scope) == at;
    } else if (name == "li") {
        closes = open_above({name}, list_scope) == at;
    } else if (is_one_of(name, table_parts)) {
        closes = open_above({name}, table_scope) == at;
    } else if (is_one_of(name, special_elements)) {
        closes = open_above({name}, default_scope) == at;
    } else {
        closes = !special_inside &&
                 (!is_one_of(name, formatting_elements) || open_above({name}, default_scope) == at);
    }
    if (closes) close_at(at);
}

void NestingScanner::close_at(std::size_t at) {
    while (open_.size() > at + 1) pop();
    // The element itself is closed on purpose, so the parser does not open it again.
    if (is_one_of(open_.back().name, formatting_markers)) clear_reopenable();
    remove_current();
}

void NestingScanner::pop() {
    const Element& element = open_.back();
    if (is_one_of(element.name, formatting_markers)) {
        clear_reopenable();
    } else if (is_one_of(element.name, formatting_elements)) {
        // The parser keeps at most three alike formatting elements to open again.
        int& alike = reopenable_alike_[element.name + std::string(element.attributes)];
        if (alike < 3) {
            ++alike;
            ++reopenable_by_name_[element.name];
            ++reopenable_;
        }
    }
    remove_current();
}

void NestingScanner::remove_current() {
    positions_[open_.back().name].pop_back();
    if (!specials_.empty() && specials_.back() == open_.size() - 1) specials_.pop_back();
    if (!scope_boundaries_.empty() && scope_boundaries_.back() == open_.size() - 1) {
        scope_boundaries_.pop_back();
    }
    open_.pop_back();
}

void NestingScanner::clear_reopenable() {
    reopenable_alike_.clear();
    reopenable_by_name_.clear();
    reopenable_ = 0;
}

std::size_t NestingScanner::last_open(std::string_view name) const {
    const auto found = positions_.find(std::string(name));
    return found == positions_.end() || found->second.empty() ? std::string_view::npos
                                                              : found->second.back();
}

std::size_t NestingScanner::open_above(Names names, Names boundaries) const {
    std::size_t at = std::string_view::npos;
    for (std::string_view name : names) {
        const std::size_t position = last_open(name);
        if (position != std::string_view::npos && (at == std::string_view::npos || position > at)) {
            at = position;
        }
    }
    if (at == std::string_view::npos) return at;
    for (std::string_view boundary : boundaries) {
        const std::size_t position = last_open(boundary);
        if (position != std::string_view::npos && position > at) return std::string_view::npos;
    }
    return at;
}

// The elements that a start tag closes before it opens, as the parser closes them.
void NestingScanner::close_implied_by(std::string_view name) {
    const auto close_from = [this](std::size_t at) {
        if (at != std::string_view::npos) close_at(at);
    };
    // A new link ends the earlier one for good.
    if (name == "a") {
        int& links = reopenable_by_name_["a"];
        reopenable_ -= static_cast<std::size_t>(links);
        links = 0;
    }
    if (is_one_of(name, paragraph_closers)) close_from(open_above({"p"}, button_scope));
    if (name == "li") close_from(open_above({"li"}, list_item_scope));
    if (name == "dd" || name == "dt") close_from(open_above({"dd", "dt"}, list_item_scope));
    if (name == "td" || name == "th") close_from(open_above({"td", "th"}, {"table"}));
    if (name == "tr") close_from(open_above({"tr"}, {"table"}));
    if (is_one_of(name, {"tbody", "thead", "tfoot"})) {
        close_from(open_above({"tbody", "thead", "tfoot"}, {"table"}));
    }
    // A table directly in a table (not in one of its cells) ends the outer one.
    if (name == "table") close_from(open_above({"table"}, {"td", "th", "caption"}));
    if (name == "a" || name == "button" || name == "nobr") close_from(open_above({name}, {}));
    if ((name == "option" || name == "optgroup") && !open_.empty() &&
        open_.back().name == "option") {
        pop();
    }
    if (name == "optgroup" && !open_.empty() && open_.back().name == "optgroup") pop();
    if (is_one_of(name, headings) && !open_.empty() && is_one_of(open_.back().name, headings)) {
        pop();
    }
}

}  // namespace pannorix
