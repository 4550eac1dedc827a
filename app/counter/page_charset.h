#pragma once
// The bytes of a fetched web page as UTF-8, whatever charset the page is written in
// (the counter page may be GBK or UTF-8).

#include <string>
#include <string_view>

namespace pannorix {

// A byte order mark or a charset declared near the start of the page (a meta element)
// decides; without either, bytes that are valid UTF-8 are taken as UTF-8 and all others
// as GB18030, the superset of GBK and GB2312.
std::string page_as_utf8(std::string_view bytes);

}  // namespace pannorix
