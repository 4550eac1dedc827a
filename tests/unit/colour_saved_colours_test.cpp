// The saved-colour slots: the guard, the filling order, the store and the full message.

#include <gtest/gtest.h>

#include <map>

#include "base/platform/platform.h"
#include "fake_platform.h"
#include "tools/saved_colours/saved_colours.h"

namespace pannorix {
namespace {

using testing::FakePlatform;

// A text passes only if it reads as a 32-bit integer and writing that integer again gives the same
// text. So leading zeros, a plus sign, whitespace, "-0", a lone dash and values outside the int32
// range all fail.
TEST(DecimalGuard, PassesOnlyTextsThatReadBackUnchanged) {
    struct Case {
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {"0", true},
        {"5", true},
        {"16777215", true},
        {"-5", true},
        {"2147483647", true},
        {"-2147483648", true},
        {"", false},
        {"12abc", false},
        {"0012", false},
        {"+5", false},
        {" 5", false},
        {"\t5", false},
        {"5 ", false},
        {"-0", false},
        {"-", false},
        {"2147483648", false},
        {"99999999999999999999", false},
        {"abc", false},
    };
    for (const Case& c : cases) EXPECT_EQ(passes_decimal_guard(c.text), c.passes) << c.text;
}

// Slot numbers count from 1 and form the last part of the stored value's path.
TEST(SavedColours, SlotPathsNameTheStoredValues) {
    EXPECT_EQ(saved_colour_path(1), "SOFTWARE\\Wuzo\\Dezidavoz\\ColorSave1");
    EXPECT_EQ(saved_colour_path(5), "SOFTWARE\\Wuzo\\Dezidavoz\\ColorSave5");
}

// Five stored colours, as after five saves in an earlier run.
void fill_store(FakePlatform& platform) {
    // Stores 1000·n in slot n, so every value shows which slot it came from.
    for (int n = 1; n <= 5; ++n) platform.registry[saved_colour_path(n)] = 1000 * n;
}

// Only stored values from 0 to 16777215 are loaded as colours. A negative value, a larger one or a
// missing one leaves the slot free, while 0 is kept as a saved colour and not treated as free.
TEST(SavedColours, ReadsTheStoreAndStartsMissingOrDamagedSlotsFree) {
    FakePlatform platform;
    platform.registry[saved_colour_path(1)] = 0xFFFFFF;
    platform.registry[saved_colour_path(2)] = 0;
    platform.registry[saved_colour_path(3)] = -7;
    platform.registry[saved_colour_path(4)] = 0x1000000;
    const SavedColours slots(platform);
    EXPECT_EQ(slots.slot(1), 0xFFFFFF);
    EXPECT_EQ(slots.slot(2), 0);
    EXPECT_EQ(slots.slot(3), free_slot);
    EXPECT_EQ(slots.slot(4), free_slot);
    EXPECT_EQ(slots.slot(5), free_slot);
}

// In a fresh store the first save returns slot 1 and writes the colour to both the slot and the
// store without showing a message; every test here passes null as the third argument.
TEST(SavedColours, FreshStoreSavesIntoTheFirstSlot) {
    FakePlatform platform;
    SavedColours slots(platform);
    EXPECT_EQ(slots.save_current_colour("255", 255, nullptr), 1);
    EXPECT_EQ(slots.slot(1), 255);
    EXPECT_EQ(platform.registry.at(saved_colour_path(1)), 255);
    EXPECT_TRUE(platform.messages.empty());
}

// With slots 4 and 2 cleared, saves fill 2 and then 4, lowest first. Once all five are taken, a
// save returns 0, shows one warning, and writes to no slot.
TEST(SavedColours, FillsFreedSlotsLowestFirstThenReportsFull) {
    FakePlatform platform;
    fill_store(platform);
    SavedColours slots(platform);
    slots.clear_saved_colour(4);
    slots.clear_saved_colour(2);
    EXPECT_FALSE(platform.registry.count(saved_colour_path(4)));
    EXPECT_FALSE(platform.registry.count(saved_colour_path(2)));

    EXPECT_EQ(slots.save_current_colour("7", 0x123456, nullptr), 2);
    EXPECT_EQ(platform.registry.at(saved_colour_path(2)), 0x123456);
    EXPECT_EQ(slots.save_current_colour("7", 0x654321, nullptr), 4);
    EXPECT_EQ(platform.registry.at(saved_colour_path(4)), 0x654321);
    EXPECT_TRUE(platform.messages.empty());

    // The call log is emptied so the check below sees only the calls made by the refused save.
    platform.calls.clear();
    EXPECT_EQ(slots.save_current_colour("7", 0xABCDEF, nullptr), 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "颜色保存区没有空位了，请右键删除一个颜色再尝试保存！");
    EXPECT_EQ(platform.messages[0].title, "提示");
    EXPECT_EQ(testing::describe(platform.messages[0].style), "ok, warning, system modal");
    for (int n = 1; n <= 5; ++n) EXPECT_NE(slots.slot(n), 0xABCDEF);
    for (const std::string& call : platform.calls) EXPECT_FALSE(call.starts_with("registry_write"));
}

// Each copy sees what the other has written. The second copy picks slot 2 and reports 111 in slot
// 1, and a slot freed by one copy is reused by the other.
TEST(SavedColours, TwoCopiesSharingTheStoreFillDifferentSlots) {
    FakePlatform platform;  // one per-user store, two windows opened on it while empty
    SavedColours first(platform);
    SavedColours second(platform);
    EXPECT_EQ(first.save_current_colour("1", 111, nullptr), 1);
    EXPECT_EQ(second.save_current_colour("2", 222, nullptr), 2);
    EXPECT_EQ(second.slot(1), 111);
    EXPECT_EQ(first.save_current_colour("3", 333, nullptr), 3);
    EXPECT_EQ(first.slot(2), 222);
    second.clear_saved_colour(1);
    EXPECT_EQ(first.save_current_colour("4", 444, nullptr), 1);
    const std::map<std::string, std::int32_t> expected = {
        {saved_colour_path(1), 444}, {saved_colour_path(2), 222}, {saved_colour_path(3), 333}};
    EXPECT_EQ(platform.registry, expected);
    EXPECT_TRUE(platform.messages.empty());
}

// When the store refuses the write, the save returns 0, shows one message, and leaves the slot and
// the store as they were. Once writing is allowed again, the same save lands in slot 2.
TEST(SavedColours, FailedWriteIsReportedAndLeavesTheSlotAsItWas) {
    FakePlatform platform;
    platform.registry[saved_colour_path(1)] = 111;
    SavedColours slots(platform);
    platform.registry_writable = false;
    EXPECT_EQ(slots.save_current_colour("5", 555, nullptr), 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "颜色没有保存：无法写入设置文件，请检查用户目录是否可以写入。");
    EXPECT_EQ(platform.messages[0].title, "提示");
    EXPECT_EQ(slots.slot(1), 111);
    EXPECT_EQ(slots.slot(2), free_slot);
    EXPECT_FALSE(platform.registry.count(saved_colour_path(2)));

    platform.registry_writable = true;
    EXPECT_EQ(slots.save_current_colour("5", 555, nullptr), 2);
}

// A text failing the guard makes the save return 0, stores nothing and shows no message.
TEST(SavedColours, GuardFailureChangesNothingSilently) {
    FakePlatform platform;
    SavedColours slots(platform);
    for (const char* text : {"", "12abc", "0012", "+5", " 5"}) {
        EXPECT_EQ(slots.save_current_colour(text, 42, nullptr), 0) << text;
    }
    EXPECT_EQ(slots.slot(1), free_slot);
    EXPECT_TRUE(platform.registry.empty());
    EXPECT_TRUE(platform.messages.empty());
    // The box only has to pass: what is saved is the current colour, not -5.
    EXPECT_EQ(slots.save_current_colour("-5", 42, nullptr), 1);
    EXPECT_EQ(platform.registry.at(saved_colour_path(1)), 42);
}

// use_saved_colour gives the slot's value, or nothing once the slot has been freed.
TEST(SavedColours, UseAndClear) {
    FakePlatform platform;
    fill_store(platform);
    SavedColours slots(platform);
    EXPECT_EQ(slots.use_saved_colour(3), 3000);
    slots.clear_saved_colour(3);
    EXPECT_EQ(slots.use_saved_colour(3), std::nullopt);
    // Freeing a free slot removes the stored value again and leaves the slot free.
    platform.calls.clear();
    slots.clear_saved_colour(3);
    EXPECT_EQ(platform.calls, std::vector<std::string>{"registry_delete " + saved_colour_path(3)});
    EXPECT_EQ(slots.slot(3), free_slot);
}

}  // namespace
}  // namespace pannorix
