#pragma once
// The two-byte part of GB18030-2022, generated from a converter of the 2000 edition with
// the later editions' changes applied (scripts/generate-gb18030-table.py).

#include <array>
#include <cstddef>
#include <cstdint>

namespace pannorix::gb18030 {

// Lead bytes 0x81-0xFE, trail bytes 0x40-0x7E and 0x80-0xFE: every code is assigned.
constexpr std::size_t two_byte_count = 126 * 190;

// The code point of each two-byte code, in code order.
extern const std::array<std::uint16_t, two_byte_count> two_byte_table;

// A character that later editions moved between the two parts: its two-byte code stood
// for a private-use code point and now stands for the standard one, and the four-byte
// code that the arithmetic gives the standard code point now stands for the private-use
// one, so that the mapping stays one-to-one.
struct MovedCharacter {
    std::uint16_t two_byte_code;
    std::uint16_t private_use;
    std::uint16_t standard;
};

constexpr std::size_t moved_count = 19;
extern const std::array<MovedCharacter, moved_count> moved_characters;

}  // namespace pannorix::gb18030
