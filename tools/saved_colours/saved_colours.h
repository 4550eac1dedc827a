#pragma once
// The five saved-colour slots of the colour picker and their per-user store.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pannorix {

class Platform;
struct WindowHandle;

inline constexpr int saved_colour_slot_count = 5;
// The value of a slot that holds no colour.
inline constexpr std::int32_t free_slot = -1;

// "SOFTWARE\Wuzo\Dezidavoz\ColorSave<slot>" for slot 1..5.
std::string saved_colour_path(int slot);

// True when the text reads back unchanged after an atoi-style parse: an optional minus
// and digits without leading zeros, within 32 bits ("0" passes, "-0" does not).
bool passes_decimal_guard(std::string_view text);

class SavedColours {
  public:
    // Reads the stored colours; a slot with no stored colour starts free.
    explicit SavedColours(Platform& platform);

    // The slot's colour value, or free_slot. Slots are numbered 1..5.
    std::int32_t slot(int n) const { return slots_.at(n - 1); }

    // Puts the current colour into the lowest slot free in the store, read again first,
    // and stores it, once the decimal box's text passes the guard. With every slot taken,
    // or when the store cannot be written, tells the user so in a message box owned by
    // `owner` and leaves the slot as it was. Returns the slot filled, or 0; every slot
    // may have changed to what the store holds.
    int save_current_colour(std::string_view decimal_text, std::int32_t current_colour,
                            WindowHandle* owner);

    // The colour to compare with, or nothing for a free slot.
    std::optional<std::int32_t> use_saved_colour(int n) const;

    // Frees the slot and removes its stored value.
    void clear_saved_colour(int n);

  private:
    void read_store();
    void tell(WindowHandle* owner, const char* utf8_text);

    Platform& platform_;
    std::array<std::int32_t, saved_colour_slot_count> slots_;
};

}  // namespace pannorix
