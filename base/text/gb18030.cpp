#include "base/text/gb18030.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <utility>

namespace pannorix {
namespace {

constexpr char replacement_character[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// One conversion direction, opened on first use in a thread and closed when the
// thread ends. An iconv descriptor must not be shared between threads.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of input as possible and appends it to out. Returns the number
    // of input bytes consumed and the errno of the stop (0 when all was converted).
    std::pair<std::size_t, int> convert(std::string_view input, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // initial shift state
        // iconv's prototype takes a non-const input pointer but never writes through it.
        char* in = const_cast<char*>(input.data());
        std::size_t in_left = input.size();
        char buffer[1024];
        while (in_left > 0) {
            char* out_ptr = buffer;
            std::size_t out_left = sizeof buffer;
            const std::size_t result = iconv(cd_, &in, &in_left, &out_ptr, &out_left);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
            if (result == static_cast<std::size_t>(-1) && error != E2BIG) {
                return {input.size() - in_left, error};
            }
        }
        return {input.size(), 0};
    }

  private:
    iconv_t cd_;
};

Converter& utf8_to_gb18030() {
    thread_local Converter converter("GB18030", "UTF-8");
    return converter;
}

Converter& gb18030_to_utf8() {
    thread_local Converter converter("UTF-8", "GB18030");
    return converter;
}

bool in_range(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at utf8[pos] (valid = true), or of the
// maximal ill-formed subpart there (valid = false, at least one byte), as Unicode
// chapter 3 ("U+FFFD substitution of maximal subparts") defines it.
std::pair<std::size_t, bool> utf8_sequence(std::string_view utf8, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (in_range(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in_range(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) second_low = 0xA0;
        if (lead == 0xED) second_high = 0x9F;
    } else if (in_range(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) second_low = 0x90;
        if (lead == 0xF4) second_high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= utf8.size()) return {i, false};
        const unsigned char low = i == 1 ? second_low : 0x80;
        const unsigned char high = i == 1 ? second_high : 0xBF;
        if (!in_range(byte(i), low, high)) return {i, false};
    }
    return {length, true};
}

// Converts well-formed UTF-8 to program text; a character that GB18030 cannot hold
// becomes '?'.
void convert_valid_utf8(std::string_view utf8, std::string& out) {
    Converter& converter = utf8_to_gb18030();
    while (!utf8.empty()) {
        std::size_t consumed = 0;
        if (converter.ok()) {
            consumed = converter.convert(utf8, out).first;
        } else {
            // No converter: ASCII passes, every other character becomes '?'.
            while (consumed < utf8.size() && static_cast<unsigned char>(utf8[consumed]) < 0x80) {
                out += utf8[consumed++];
            }
        }
        utf8.remove_prefix(consumed);
        if (utf8.empty()) break;
        out += '?';
        utf8.remove_prefix(utf8_sequence(utf8, 0).first);
    }
}

// Converts UTF-8 to program text, or returns false at the first ill-formed sequence when
// strict.
bool convert_utf8(std::string_view utf8, bool strict, std::string& out) {
    out.reserve(utf8.size());
    std::size_t run_start = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto [length, valid] = utf8_sequence(utf8, pos);
        if (!valid) {
            if (strict) return false;
            convert_valid_utf8(utf8.substr(run_start, pos - run_start), out);
            out += '?';
            run_start = pos + length;
        }
        pos += length;
    }
    convert_valid_utf8(utf8.substr(run_start), out);
    return true;
}

}  // namespace

std::string from_utf8(std::string_view utf8) {
    std::string out;
    convert_utf8(utf8, false, out);
    return out;
}

std::optional<std::string> from_utf8_strict(std::string_view utf8) {
    std::string out;
    if (!convert_utf8(utf8, true, out)) return std::nullopt;
    return out;
}

std::string to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    Converter& converter = gb18030_to_utf8();
    while (!text.empty()) {
        std::size_t consumed = 0;
        if (converter.ok()) {
            consumed = converter.convert(text, out).first;
        } else {
            while (consumed < text.size() && static_cast<unsigned char>(text[consumed]) < 0x80) {
                out += text[consumed++];
            }
        }
        text.remove_prefix(consumed);
        if (text.empty()) break;
        // A byte sequence that is not GB18030 (or is cut off at the end). As in the
        // WHATWG gb18030 decoder, a lead byte and a non-ASCII second byte are dropped
        // together; an ASCII byte after a lead byte is kept and read again.
        out += replacement_character;
        const auto lead = static_cast<unsigned char>(text[0]);
        const bool pair = text.size() >= 2 && in_range(lead, 0x81, 0xFE) &&
                          static_cast<unsigned char>(text[1]) >= 0x80;
        text.remove_prefix(pair ? 2 : 1);
    }
    return out;
}

std::string text_from_bytes(std::string_view bytes) {
    return std::string(bytes.substr(0, bytes.find('\0')));
}

std::size_t character_length(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 1;  // past the end: one, so that a scan always advances
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return 1;
    if (pos + 1 >= text.size()) return 1;  // a lead byte at the very end
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (in_range(lead, 0x81, 0xFE) && in_range(second, 0x30, 0x39) && pos + 4 <= text.size()) {
        return 4;
    }
    return 2;
}

}  // namespace pannorix
