#pragma once
// The number of current users, as the counter page shows it.

#include <string>

namespace pannorix {

class CounterPage;

// The text of the counter's label inside the DIV that the identifier "25" selects, as
// program text; empty while the page has no document or lacks the label's markers.
// The markers match with ASCII letter case ignored.
std::string read_user_count(const CounterPage& page);

}  // namespace pannorix
