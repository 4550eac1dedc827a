// The shared text operations: find_text, text_between, replace_all and its capped form.
// Texts are program text (GB18030); cases about characters are written in UTF-8 and
// converted with from_utf8(), cases about particular bytes are written as bytes.

#include "base/text/text_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/gb18030.h"

namespace pannorix {
namespace {

// The traps below rely on these characters' bytes: a GBK second byte that reads as an
// ASCII character, and GB18030 four-byte characters whose bytes include ASCII digits.
TEST(TextOpsTraps, CharactersHaveTheBytesTheCasesRelyOn) {
    // The pinned bytes are the premise of every trap below. A wrong conversion table would
    // otherwise make the later cases pass or fail for the wrong reason.
    EXPECT_EQ(from_utf8("丂"), "\x81\x40");         // second byte '@'
    EXPECT_EQ(from_utf8("丄"), "\x81\x41");         // second byte 'A'
    EXPECT_EQ(from_utf8("乤"), "\x81\x61");         // second byte 'a'
    EXPECT_EQ(from_utf8("盵"), "\xB1\x5B");         // second byte '['
    EXPECT_EQ(from_utf8("盷"), "\xB1\x5D");         // second byte ']'
    EXPECT_EQ(from_utf8("😀"), "\x94\x39\xFC\x36");  // bytes 2 and 4 are '9' and '6'
    EXPECT_EQ(from_utf8("𠀀"), "\x95\x32\x82\x36");
    EXPECT_EQ(from_utf8("#引号"), "#\xD2\xFD\xBA\xC5");
}

// start and expected are 1-based byte positions in the program text; -1 means no match.
struct FindCase {
    const char* name;
    std::string text;
    std::string needle;
    int start;
    bool ignore_case;
    int expected;
};

TEST(FindText, Table) {
    // Rules shown by the table: a start of 0 or below reads as 1, and a start past the last byte
    // gives -1. An empty needle gives 1 while the start is inside a non-empty text. Ignoring case
    // folds only ASCII letters; '[' and '{' stay different. Matches begin only on character
    // boundaries: two-byte characters are skipped whole, so "丂@" (81 40 40) finds "@" at 3, not 2.
    // A start of 2 inside that character still gives 3. A lone lead byte at the end is matched as
    // itself.
    const std::vector<FindCase> cases = {
        {"plain match", "hello world", "world", 1, false, 7},
        {"match at the start", "abcabc", "abc", 1, false, 1},
        {"start 0 reads as 1", "abcabc", "abc", 0, false, 1},
        {"negative start reads as 1", "abcabc", "abc", -5, false, 1},
        {"start after the first match", "abcabc", "abc", 2, false, 4},
        {"start at the match", "abcabc", "abc", 4, false, 4},
        {"start on the last byte", "abc", "c", 3, false, 3},
        {"start past the end", "abc", "c", 4, false, -1},
        {"start far past the end", "abc", "c", 1000, false, -1},
        {"no match", "abc", "d", 1, false, -1},
        {"needle longer than the text", "ab", "abc", 1, false, -1},
        {"needle cut off by the end", "xxab", "abc", 1, false, -1},
        {"empty text", "", "a", 1, false, -1},
        {"empty needle", "abc", "", 1, false, 1},
        {"empty needle gives 1 whatever the start", "abc", "", 3, false, 1},
        {"empty needle, start past the end", "abc", "", 4, false, -1},
        {"empty needle, empty text", "", "", 1, false, -1},
        {"case respected", "Hello", "hello", 1, false, -1},
        {"case ignored", "Hello", "hello", 1, true, 1},
        {"case ignored, mixed", "ABCdef", "cDE", 1, true, 3},
        {"case ignored, non-letters exact", "a[b", "a{b", 1, true, -1},
        {"ignore case folds no full-width letters", from_utf8("Ａ"), from_utf8("ａ"), 1, true, -1},
        {"ignore case folds no Latin-1 letters", from_utf8("É"), from_utf8("é"), 1, true, -1},
        {"after Chinese text", from_utf8("中文abc"), "abc", 1, false, 5},
        {"Chinese needle", from_utf8("价格：中文"), from_utf8("中文"), 1, false, 7},
        // Double-byte traps: a second byte that looks like an ASCII character.
        {"'@' as a second byte", from_utf8("丂"), "@", 1, false, -1},
        {"'@' after a character whose second byte is '@'", from_utf8("丂@"), "@", 1, false, 3},
        {"'A' as a second byte", from_utf8("丄"), "A", 1, false, -1},
        {"'a' as a second byte, ignoring case", from_utf8("丄"), "a", 1, true, -1},
        {"'A' as a second byte, ignoring case", from_utf8("乤"), "A", 1, true, -1},
        {"second bytes do not fold", from_utf8("乤"), from_utf8("丄"), 1, true, -1},
        {"second bytes do not fold, later match", from_utf8("乤丄"), from_utf8("丄"), 1, true, 3},
        {"'[' as a second byte", from_utf8("盵["), "[", 1, false, 3},
        {"needle that would begin on a second byte", from_utf8("乤丄"), "\x61\x81", 1, false, -1},
        {"needle that would begin on a second byte, ignoring case", from_utf8("乤丄"), "A\x81", 1,
         true, -1},
        {"start inside a character", from_utf8("丂@"), "@", 2, false, 3},
        {"lead byte at the very end", "a\x81", "\x81", 1, false, 2},
        // Four-byte GB18030 characters are stepped over whole.
        {"ASCII after an emoji", from_utf8("😀a"), "a", 1, false, 5},
        {"digit inside an emoji", from_utf8("😀"), "9", 1, false, -1},
        {"last byte of an emoji", from_utf8("😀6"), "6", 1, false, 5},
        {"second half of an emoji", from_utf8("😀"), "\xFC\x36", 1, false, -1},
        {"second half of a rare character", from_utf8("𠀀"), "\x82\x36", 1, false, -1},
        {"emoji needle", from_utf8("a😀"), from_utf8("😀"), 1, false, 2},
        {"second emoji", from_utf8("😀😀"), from_utf8("😀"), 2, false, 5},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(find_text(c.text, c.needle, c.start, c.ignore_case), c.expected);
    }
}

// case_sensitive defaults to false, unlike find_text's ignore_case flag. A negative start reads as
// the whole text.
struct BetweenCase {
    const char* name;
    std::string text;
    std::string start_marker;
    std::string end_marker;
    int start;
    bool case_sensitive;
    std::string expected;
};

TEST(TextBetween, Table) {
    // Markers ignore case unless case_sensitive is set. Any missing marker gives "". The end
    // marker is searched only after the start marker ends, so "ab" with markers "a" and "ab" gives
    // "". An end marker placed before the start marker is passed over.
    const std::vector<BetweenCase> cases = {
        // The edge cases users meet.
        {"a[x]b[y]", "a[x]b[y]", "[", "]", 0, false, "x"},
        {"missing start marker", "a[x]b[y]", "z", "]", 0, false, ""},
        {"missing end marker", "a[x]b[y]", "[", ")", 0, false, ""},
        {"lower-case marker finds capitals", "<B>bold</B>", "<b>", "</b>", 0, false, "bold"},
        {"lower-case word finds capitalised word", "Price: 100 Yuan", "price: ", " yuan", 0, false,
         "100"},
        {"case sensitive", "<B>bold</B>", "<b>", "</b>", 0, true, ""},
        {"case sensitive, exact markers", "<B>bold</B>", "<B>", "</B>", 0, true, "bold"},
        {"marker directly followed by the end marker", "a[]b", "[", "]", 0, false, ""},
        {"empty text", "", "[", "]", 0, false, ""},
        // Start positions and the order of the markers.
        {"start position past the first pair", "a[x]b[y]", "[", "]", 4, false, "y"},
        {"negative start position", "a[x]b[y]", "[", "]", -3, false, "x"},
        {"start position past the end", "a[x]", "[", "]", 5, false, ""},
        {"end marker before the start marker is ignored", "]a[x]", "[", "]", 0, false, "x"},
        {"same marker on both sides", "|a|b|", "|", "|", 0, false, "a"},
        {"end marker searched after the start marker only", "ab", "a", "ab", 0, false, ""},
        {"longer markers", "<LABEL id=n>42</LABEL>", "<label id=n>", "</label>", 0, false, "42"},
        {"Chinese markers and content", from_utf8("在线人数：123人"), from_utf8("在线人数："),
         from_utf8("人"), 0, false, "123"},
        // "#引号" in a marker stands for a double quote.
        {"#引号 in the start and end markers", "<a href=\"x.html\">", from_utf8("href=#引号"),
         from_utf8("#引号"), 0, false, "x.html"},
        {"#引号 twice in one marker", "say \"\"hi\"\"", from_utf8("#引号#引号"),
         from_utf8("#引号#引号"), 0, false, "hi"},
        {"#引号 in the text is not a quote", from_utf8("(#引号)"), "(", from_utf8("#引号"), 0,
         false, ""},
        {"#引号 in the text found through another marker", from_utf8("(#引号)"), "(", ")", 0, false,
         from_utf8("#引号")},
        // Double-byte traps.
        {"start marker as a second byte", from_utf8("盵x]y"), "[", "]", 0, false, ""},
        {"end marker as a second byte", from_utf8("[盷]"), "[", "]", 0, false, from_utf8("盷")},
        {"second bytes do not fold", from_utf8("乤1丄2乤"), from_utf8("丄"), from_utf8("乤"), 0,
         false, "2"},
        {"'@' as a second byte", from_utf8("丂@x@"), "@", "@", 0, false, "x"},
        // Four-byte characters.
        {"emoji between markers", from_utf8("<😀>"), "<", ">", 0, false, from_utf8("😀")},
        {"emoji markers", from_utf8("a😀b😀c"), from_utf8("😀"), from_utf8("😀"), 0, false, "b"},
        {"end marker as an emoji's last byte", from_utf8("[😀6"), "[", "6", 0, false,
         from_utf8("😀")},
        // Empty markers.
        {"empty markers", "abc", "", "", 0, false, ""},
        {"empty start marker", "abc", "", "c", 0, false, "ab"},
        {"empty end marker", "abc", "b", "", 0, false, ""},
    };
    for (const BetweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text_between(c.text, c.start_marker, c.end_marker, c.start, c.case_sensitive),
                  c.expected);
    }
}

TEST(TextBetween, DefaultsAreWholeTextAndIgnoredCase) {
    // With no start or case flag, the whole text is searched and case is ignored. "a[" finds "A[",
    // and the lower-case label markers find the upper-case HTML.
    EXPECT_EQ(text_between("A[X]", "a[", "]"), "X");
    EXPECT_EQ(text_between(from_utf8("<LABEL style=\"COLOR: yellow\" id=zxrsts>88</LABEL>"),
                           "<label style=\"color: yellow\" id=zxrsts>", "</label>"),
              "88");
}

struct ReplaceCase {
    const char* name;
    std::string text;
    std::string placeholder;
    std::string value;
    std::string expected;
};

TEST(ReplaceAll, Table) {
    // Replacement is case-sensitive, left to right, never overlapping, and inserted values are not
    // rescanned. "aaa" with "aa"→"b" gives "ba"; "#11" with "1"→"#1" gives "##1#1". An empty
    // placeholder changes nothing. Placeholders match only on character boundaries, as in
    // find_text, so digits and second halves inside four-byte characters are never replaced.
    const std::vector<ReplaceCase> cases = {
        {"every occurrence", "a#1b#1c", "#1", "X", "aXbXc"},
        {"occurrences side by side", "#1#1", "#1", "X", "XX"},
        {"height placeholder", "height:650px;top:650", "650", "500", "height:500px;top:500"},
        {"no occurrence", "abc", "x", "y", "abc"},
        {"empty text", "", "#1", "X", ""},
        {"empty value deletes", "x650y650", "650", "", "xy"},
        {"whole text replaced", "#1", "#1", "value", "value"},
        {"letter case respected", "Abc", "a", "x", "Abc"},
        {"empty placeholder leaves the text", "abc", "", "x", "abc"},
        // Not rescanned, never overlapping.
        {"value containing the placeholder", "#1", "#1", "#1#1", "#1#1"},
        {"value that grows the placeholder", "ab", "a", "aa", "aab"},
        {"value that completes a placeholder", "#11", "1", "#1", "##1#1"},
        {"overlapping occurrences", "aaa", "aa", "b", "ba"},
        // Double-byte traps.
        {"'@' as a second byte", from_utf8("丂@"), "@", "at", from_utf8("丂at")},
        {"'a' as a second byte", from_utf8("乤丄a"), "a", "!", from_utf8("乤丄!")},
        {"placeholder that would begin on a second byte", from_utf8("乤丄"), "\x61\x81", "X",
         from_utf8("乤丄")},
        {"Chinese placeholder", from_utf8("<img src=\"编辑框2.内容\">"), from_utf8("编辑框2.内容"),
         "http://x/a.jpg", "<img src=\"http://x/a.jpg\">"},
        {"Chinese value", "title=#1", "#1", from_utf8("新品上市"), from_utf8("title=新品上市")},
        // Four-byte characters.
        {"around emojis", from_utf8("😀#1😀"), "#1", from_utf8("好"), from_utf8("😀好😀")},
        {"digit inside an emoji", from_utf8("😀"), "9", "nine", from_utf8("😀")},
        {"second half of an emoji", from_utf8("😀"), "\xFC\x36", "X", from_utf8("😀")},
        {"ASCII after an emoji", from_utf8("😀6"), "6", "six", from_utf8("😀six")},
        {"emoji placeholder", from_utf8("a😀b"), from_utf8("😀"), ":)", "a:)b"},
        {"lead byte at the very end", "a\x81", "\x81", "?", "a?"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replace_all(c.text, c.placeholder, c.value), c.expected);
    }
}

TEST(ReplaceAllWithin, StopsAtTheLimit) {
    // "a#1b#1c" with "xyz" is 9 bytes.
    EXPECT_EQ(replace_all_within("a#1b#1c", "#1", "xyz", 9), "axyzbxyzc");
    EXPECT_EQ(replace_all_within("a#1b#1c", "#1", "xyz", 8), std::nullopt);
    EXPECT_EQ(replace_all_within("abc", "#1", "xyz", 3), "abc");
    // The result is checked even when nothing is replaced: the 3-byte "abc" over a limit of 2
    // fails, with or without an empty placeholder.
    EXPECT_EQ(replace_all_within("abc", "#1", "xyz", 2), std::nullopt);
    EXPECT_EQ(replace_all_within("abc", "", "xyz", 2), std::nullopt);
    EXPECT_EQ(replace_all_within("", "#1", "xyz", 0), "");
}

}  // namespace
}  // namespace pannorix
