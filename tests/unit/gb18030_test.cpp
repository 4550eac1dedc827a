// The text encoding module: UTF-8 <-> GB18030 program text, bytes from outside, and the
// length of a character at a byte position.

#include "base/text/gb18030.h"

#include <gtest/gtest.h>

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

TEST(Gb18030, FromUtf8KeepsZeroBytes) {
    EXPECT_EQ(from_utf8("a\0中"s), "a\0\xD6\xD0"s);
    EXPECT_EQ(to_utf8("a\0\xD6\xD0"s), "a\0中"s);
}

struct InvalidUtf8Case {
    const char* name;
    std::string utf8;
    std::string expected;
};

TEST(Gb18030, InvalidUtf8BecomesQuestionMarks) {
    // One '?' for each maximal ill-formed subpart (Unicode chapter 3).
    const std::vector<InvalidUtf8Case> cases = {
        {"stray byte 0xFF",
         "a\xFF"
         "b",
         "a?b"},
        {"lone continuation byte", "\x80", "?"},
        {"cut-off three-byte sequence", "\xE4\xB8", "?"},
        {"cut-off sequence before ASCII",
         "\xE4\xB8"
         "a",
         "?a"},
        {"overlong NUL", "\xC0\x80", "??"},
        {"overlong slash", "\xE0\x80\xAF", "???"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid between characters", "中\xFF文", from_utf8("中?文")},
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

TEST(Gb18030, ConvertsOnSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 500; ++i) {
                if (from_utf8("中文😀") != "\xD6\xD0\xCE\xC4\x94\x39\xFC\x36") ++failures[t];
                if (to_utf8("\xD6\xD0\x80") != "中" + replacement) ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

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
