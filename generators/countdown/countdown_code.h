#pragma once
// The sale countdown block: four stored fragments with the picture address, the end
// time and the end text between them.

#include <string>

namespace pannorix {

struct CountdownInput {
    std::string picture;   // background picture of the block
    std::string end_time;  // "2013-12-31 00:00:00" form; copied as typed, never parsed
    std::string end_text;  // shown in place of the countdown once the time has passed
};

// Joins the fragments and the texts; nothing is searched or replaced, so a text may hold
// anything, other generators' placeholders included.
std::string make_countdown_code(const CountdownInput& input);

}  // namespace pannorix
