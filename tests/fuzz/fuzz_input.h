#pragma once
// Splits one fuzzer input into the several values a target needs: each part but the last
// is a length byte followed by that many bytes (fewer where the input ends), the last
// part is what remains. Seeds stay easy to write by hand.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace pannorix::fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }
    std::string_view part() {
        const std::size_t length = std::min<std::size_t>(byte(), rest_.size());
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }
    std::string_view rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// A broken property is a finding: abort, so that libFuzzer keeps the input.
inline void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace pannorix::fuzz
