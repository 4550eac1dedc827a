// The text encoding module: UTF-8 <-> GB18030 program text, bytes from outside, and the
// length of a character at a byte position.

#include "base/text/gb18030.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace pannorix {
namespace {

using namespace std::string_literals;

const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

struct EncodingCase {
    const char* utf8;
    std::string bytes;  // the exact program-text bytes
};

// Each case goes both ways, and the lenient and strict encoders must give identical bytes for
// valid input.
TEST(Gb18030, FromUtf8GivesGbkAndGb18030Bytes) {
    const std::vector<EncodingCase> cases = {
        {"", ""},
        {"plain ASCII ~!@#", "plain ASCII ~!@#"},
        {"中文", "\xD6\xD0\xCE\xC4"},
        {"引号", "\xD2\xFD\xBA\xC5"},
        {"复制成功,ctrl+v粘贴即可.",
         "\xB8\xB4\xD6\xC6\xB3\xC9\xB9\xA6,ctrl+v\xD5\xB3\xCC\xF9"
         "\xBC\xB4\xBF\xC9."},
        {"丂", "\x81\x40"},
        {"€", "\xA2\xE3"},
        {"\r\n\t", "\r\n\t"},
        {"😀", "\x94\x39\xFC\x36"},         // outside GBK: four bytes
        {"𠀀", "\x95\x32\x82\x36"},        // first supplementary ideograph
        {"\xC2\x80", "\x81\x30\x81\x30"},  // U+0080, the first four-byte code
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(from_utf8(c.utf8), c.bytes);
        EXPECT_EQ(from_utf8_strict(c.utf8), c.bytes);
        EXPECT_EQ(to_utf8(c.bytes), c.utf8);
    }
}

// The s suffix keeps the zero byte inside the std::string. Without it, the literal would end at
// the zero and the test would not see the conversion pass over it.
TEST(Gb18030, FromUtf8KeepsZeroBytes) {
    EXPECT_EQ(from_utf8("a\0中"s), "a\0\xD6\xD0"s);
    EXPECT_EQ(to_utf8("a\0\xD6\xD0"s), "a\0中"s);
}

struct InvalidUtf8Case {
    const char* name;
    std::string utf8;
    std::string expected;
};

TEST(Gb18030, InvalidUtf8BecomesReplacementCharacters) {
    // One U+FFFD for each maximal ill-formed subpart (Unicode chapter 3): the loss shows,
    // where a '?' would pass for text.
    const std::string r = "\x84\x31\xA4\x37";  // U+FFFD in GB18030
    // The lenient encoder puts r in place of each invalid subpart and keeps the text around it.
    // The strict one returns nullopt for any invalid input.
    const std::vector<InvalidUtf8Case> cases = {
        {"stray byte 0xFF",
         "a\xFF"
         "b",
         "a" + r + "b"},
        {"lone continuation byte", "\x80", r},
        {"cut-off three-byte sequence", "\xE4\xB8", r},
        {"cut-off sequence before ASCII",
         "\xE4\xB8"
         "a",
         r + "a"},
        {"overlong NUL", "\xC0\x80", r + r},
        {"overlong slash", "\xE0\x80\xAF", r + r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"invalid between characters", "中\xFF文", from_utf8("中\uFFFD文")},
    };
    for (const InvalidUtf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(from_utf8(c.utf8), c.expected);
        EXPECT_EQ(from_utf8_strict(c.utf8), std::nullopt);
    }
}

struct InvalidTextCase {
    const char* name;
    std::string bytes;
    std::string expected_utf8;
};

// Only the bytes that cannot start a character are replaced. ASCII after a lone lead byte is read
// again as text, as are the digit and the bytes after a broken four-byte start, so "\x81\x30a"
// keeps "0a". A non-ASCII second byte goes into the same replacement as its lead.
TEST(Gb18030, BytesThatAreNotGb18030BecomeReplacementCharacters) {
    const std::vector<InvalidTextCase> cases = {
        {"byte 0x80", "\x80", replacement},
        {"byte 0xFF", "a\xFF", "a" + replacement},
        {"lead byte at the end", "\xD6", replacement},
        {"lead byte before ASCII keeps the ASCII", "\x81 x", replacement + " x"},
        {"lead byte before an invalid second byte",
         "\x81\xFF"
         "a",
         replacement + "a"},
        {"unassigned four-byte code",
         "\x84\x31\xA5\x30"
         "a",
         replacement + "a"},
        {"beyond U+10FFFF", "\xE3\x32\x9A\x36", replacement},
        {"four-byte code with a bad third byte", "\x81\x30\x20\x30", replacement + "0 0"},
        {"cut-off four-byte character",
         "\x81\x30"
         "a",
         replacement + "0a"},
        {"valid text around", "\xD6\xD0\x80\xCE\xC4", "中" + replacement + "文"},
    };
    for (const InvalidTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(to_utf8(c.bytes), c.expected_utf8);
    }
}

// There are 126 lead bytes and 190 trail bytes (0x40 to 0xFE without 0x7F), so 23940 pairs are
// checked. ASSERT stops at the first failure instead of printing thousands.
TEST(Gb18030, EveryGbkDoubleByteCharacterKeepsItsBytes) {
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = to_utf8(bytes);
            ASSERT_EQ(utf8.find(replacement), std::string::npos) << lead << " " << trail;
            ASSERT_EQ(from_utf8(utf8), bytes) << lead << " " << trail;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 126 * 190);
}

// Encodes a scalar value as UTF-8 without checking for surrogates; the caller skips them. For
// example, 0x4E2D gives E4 B8 AD.
std::string utf8_of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        out += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    } else {
        out += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    return out;
}

// The four-byte code with the given linear index (0 is 81 30 81 30).
std::string four_byte_code(std::uint32_t index) {
    // The digits are mixed radix 10, 126, 10 and 126, from the last byte to the first. Index 1260
    // gives 81 31 81 30, index 12600 gives 82 30 81 30, and the last index, 1587599, begins with
    // FE.
    std::string bytes(4, '\0');
    bytes[3] = static_cast<char>(0x30 + index % 10);
    bytes[2] = static_cast<char>(0x81 + index / 10 % 126);
    bytes[1] = static_cast<char>(0x30 + index / 1260 % 10);
    bytes[0] = static_cast<char>(0x81 + index / 12600);
    return bytes;
}

// character_length at 0 must equal the whole encoding, so every value's code reads back as one
// character, and decoding must restore the original UTF-8.
TEST(Gb18030, EveryScalarValueComesBackFromItsCode) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string utf8 = utf8_of(c);
        const std::string bytes = from_utf8(utf8);
        ASSERT_EQ(character_length(bytes, 0), bytes.size())
            << std::hex << static_cast<std::uint32_t>(c);
        ASSERT_EQ(to_utf8(bytes), utf8) << std::hex << static_cast<std::uint32_t>(c);
    }
}

TEST(Gb18030, EveryValidSequenceComesBackAsItself) {
    // Decoding is a function, so this and the sweep over scalar values make the mapping
    // one-to-one.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            ASSERT_EQ(from_utf8(to_utf8(bytes)), bytes) << std::hex << lead << trail;
        }
    }
    // Indices in [0, bmp_end) and [supplementary_start, supplementary_end) must round-trip, and
    // every other four-byte code must decode to one replacement character.
    const std::uint32_t bmp_end = 39420;
    const std::uint32_t supplementary_start = 189000;
    const std::uint32_t supplementary_end = supplementary_start + 0x100000;
    // 126 * 10 * 126 * 10 = 1587600, which covers every four-byte code.
    for (std::uint32_t index = 0; index < 126 * 10 * 126 * 10; ++index) {
        const std::string bytes = four_byte_code(index);
        const std::string utf8 = to_utf8(bytes);
        if (index < bmp_end || (index >= supplementary_start && index < supplementary_end)) {
            ASSERT_EQ(from_utf8(utf8), bytes) << index;
        } else {
            ASSERT_EQ(utf8, replacement) << "unassigned " << index;
        }
    }
}

TEST(Gb18030, CharactersMovedByLaterEditionsMapOneToOne) {
    const std::vector<EncodingCase> cases = {
        // Two-byte codes that now stand for standard characters; their private-use code
        // points take the four-byte codes those characters had.
        {"\uFE10", "\xA6\xD9"},
        {"\uE78D", "\x84\x31\x82\x36"},
        {"\uFE12", "\xA6\xDA"},
        {"\uE78E", "\x84\x31\x82\x38"},
        {"\uFE11", "\xA6\xDB"},
        {"\uE78F", "\x84\x31\x82\x37"},
        {"\uFE13", "\xA6\xDC"},
        {"\uE790", "\x84\x31\x82\x39"},
        {"\uFE14", "\xA6\xDD"},
        {"\uE791", "\x84\x31\x83\x30"},
        {"\uFE15", "\xA6\xDE"},
        {"\uE792", "\x84\x31\x83\x31"},
        {"\uFE16", "\xA6\xDF"},
        {"\uE793", "\x84\x31\x83\x32"},
        {"\uFE17", "\xA6\xEC"},
        {"\uE794", "\x84\x31\x83\x33"},
        {"\uFE18", "\xA6\xED"},
        {"\uE795", "\x84\x31\x83\x34"},
        {"\uFE19", "\xA6\xF3"},
        {"\uE796", "\x84\x31\x83\x35"},
        {"\u9FB4", "\xFE\x59"},
        {"\uE81E", "\x82\x35\x90\x37"},
        {"\u9FB5", "\xFE\x61"},
        {"\uE826", "\x82\x35\x90\x38"},
        {"\u9FB6", "\xFE\x66"},
        {"\uE82B", "\x82\x35\x90\x39"},
        {"\u9FB7", "\xFE\x67"},
        {"\uE82C", "\x82\x35\x91\x30"},
        {"\u9FB8", "\xFE\x6D"},
        {"\uE832", "\x82\x35\x91\x31"},
        {"\u9FB9", "\xFE\x7E"},
        {"\uE843", "\x82\x35\x91\x32"},
        {"\u9FBA", "\xFE\x90"},
        {"\uE854", "\x82\x35\x91\x33"},
        {"\u9FBB", "\xFE\xA0"},
        {"\uE864", "\x82\x35\x91\x34"},
        {"\u1E3F", "\xA8\xBC"},
        {"\uE7C7", "\x81\x35\xF4\x37"},
        // Private-use two-byte codes whose characters lie outside the BMP: both stay.
        {"\uE816", "\xFE\x51"},
        {"\U00020087", "\x95\x32\x90\x31"},
        {"\uE817", "\xFE\x52"},
        {"\U00020089", "\x95\x32\x90\x33"},
        {"\uE818", "\xFE\x53"},
        {"\U000200CC", "\x95\x32\x97\x30"},
        {"\uE831", "\xFE\x6C"},
        {"\U000215D7", "\x95\x36\xB9\x37"},
        {"\uE83B", "\xFE\x76"},
        {"\U0002298F", "\x96\x30\xBA\x35"},
        {"\uE855", "\xFE\x91"},
        {"\U000241FE", "\x96\x35\xB6\x30"},
        {"\uE5E5", "\xA3\xA0"},
        {"\u3000", "\xA1\xA1"},
        {"\uFFFF", "\x84\x31\xA4\x39"},
        {"\U0010FFFF", "\xE3\x32\x9A\x35"},
    };
    // The strict encoder is used so that any input it rejects shows up as a nullopt mismatch.
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(from_utf8_strict(c.utf8), c.bytes);
        EXPECT_EQ(to_utf8(c.bytes), c.utf8);
    }
}

// The 5000 repetitions mix one-, two- and four-byte characters, giving 35000 bytes against 40000
// UTF-8 bytes.
TEST(Gb18030, ConvertsLongTexts) {
    std::string utf8;
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        utf8 += "中a😀";
        bytes +=
            "\xD6\xD0"
            "a\x94\x39\xFC\x36";
    }
    EXPECT_EQ(from_utf8(utf8), bytes);
    EXPECT_EQ(to_utf8(bytes), utf8);
}

// Each thread increments only its own element of `failures`, so the counters need no lock. The
// joins complete before the counts are read.
TEST(Gb18030, ConvertsOnSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 500; ++i) {
                if (from_utf8("中文😀") != "\xD6\xD0\xCE\xC4\x94\x39\xFC\x36") ++failures[t];
                // A lone 0x80 after a valid character decodes to a single replacement.
                if (to_utf8("\xD6\xD0\x80") != "中" + replacement) ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

// Everything from the first zero byte on is dropped, so a leading zero gives an empty string and
// text without a zero passes unchanged.
TEST(Gb18030, TextFromBytesStopsAtTheFirstZeroByte) {
    EXPECT_EQ(text_from_bytes("abc\0def"s), "abc");
    EXPECT_EQ(text_from_bytes("\xD6\xD0\0\xCE\xC4"s), "\xD6\xD0");
    EXPECT_EQ(text_from_bytes("\0abc"s), "");
    EXPECT_EQ(text_from_bytes("no zero"), "no zero");
    EXPECT_EQ(text_from_bytes(""), "");
}

struct LengthCase {
    const char* name;
    std::string text;
    std::size_t pos;
    std::size_t expected;
};

// A lead byte followed by a digit counts as two bytes when fewer than four remain, and so do 0x80
// and 0xFF before a digit. A lead byte with nothing after it counts as one, and so does a position
// at the end.
TEST(Gb18030, CharacterLength) {
    const std::vector<LengthCase> cases = {
        {"ASCII", "abc", 1, 1},
        {"digit", "9", 0, 1},
        {"double-byte character", from_utf8("中"), 0, 2},
        {"double-byte character with an ASCII second byte", from_utf8("丂"), 0, 2},
        {"character after ASCII", from_utf8("a中"), 1, 2},
        {"four-byte character", from_utf8("😀"), 0, 4},
        {"four-byte character after a double-byte one", from_utf8("中😀"), 2, 4},
        {"lead and digit with only three bytes left", "\x81\x30\x81", 0, 2},
        {"lead and digit with only two bytes left", "\x81\x30", 0, 2},
        {"lead byte at the very end", "a\x81", 1, 1},
        {"lone lead byte", "\xD6", 0, 1},
        {"byte 0x80 takes two bytes", "\x80\x30\x81\x30", 0, 2},
        {"byte 0xFF takes two bytes", "\xFF\x30\x81\x30", 0, 2},
        {"past the end", "ab", 2, 1},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(character_length(c.text, c.pos), c.expected);
    }
}

}  // namespace
}  // namespace pannorix
