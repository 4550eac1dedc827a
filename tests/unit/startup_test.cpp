// The start-up sequence: the memory-trim period rule, the skin number rules and the
// order of the steps.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/startup/memory_trim.h"
#include "app/startup/startup_sequence.h"
#include "base/skin/skin.h"
#include "base/skin/skin_palette.h"
#include "fake_platform.h"

namespace pannorix {
namespace {

using testing::FakePlatform;

TEST(MemoryTrim, PeriodRule) {
    struct Case {
        int period;
        bool use_period;
        int expected;
    };
    // A requested period is used only when use_period is true and it is at least 1000. Otherwise
    // the result is 3000: 999 and -5 become 3000, 1000 stays 1000, and 5000 without use_period
    // becomes 3000.
    const Case cases[] = {
        {999, true, 3000}, {5000, false, 3000}, {1000, true, 1000},
        {0, false, 3000},  {-5, true, 3000},    {60000, true, 60000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(memory_trim_period(c.period, c.use_period), c.expected)
            << c.period << " " << c.use_period;
    }
}

TEST(MemoryTrim, TimerTrimsTheWorkingSetOnEveryTick) {
    FakePlatform platform;
    // With no usable period, a single timer at the 3000 default is registered, and the call
    // returns 1.
    EXPECT_EQ(start_memory_trim(platform, 0, false), 1);
    ASSERT_EQ(platform.timers.size(), 1u);
    EXPECT_EQ(platform.timers[0].period_ms, 3000);
    // Two ticks must give two trims: each callback run trims once, with no one-time latch.
    platform.timers[0].callback();
    platform.timers[0].callback();
    EXPECT_EQ(platform.working_set_trims, 2);
}

TEST(Skin, NumberRules) {
    struct Case {
        int requested;
        std::optional<int> stored;
    };
    // Most numbers from 1 to 60 are stored unchanged and 0 becomes 60. Two numbers are redirected:
    // 35 to 2 and 48 to 18. Anything below 0 or above 60 has no stored number.
    const Case cases[] = {
        {0, 60},
        {1, 1},
        {35, 2},
        {48, 18},
        {49, 49},
        {60, 60},
        {61, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(stored_skin_number(c.requested), c.stored) << c.requested;
}

TEST(Skin, FiftyEightDistinctSkinsThatAllParse) {
    std::set<std::string> files;
    for (int number = 1; number <= 60; ++number) {
        const std::string file = skin_file(*stored_skin_number(number));
        EXPECT_TRUE(parse_skin_palette(file)) << number;
        files.insert(file);
    }
    // 60 requests give 58 files, because 35 and 48 reuse the files of 2 and 18.
    EXPECT_EQ(files.size(), 58u);
}

TEST(Skin, AttachWritesTheChosenSkinAndAppliesIt) {
    FakePlatform platform;
    // The skin file is written to data_dir + "pannorix.skn" and then applied from that path. 35
    // writes skin 2's content.
    attach_skin(platform, 35);
    const std::string path = platform.data_dir + "pannorix.skn";
    ASSERT_EQ(platform.applied_skins, std::vector<std::string>{path});
    EXPECT_EQ(platform.files[path], skin_file(2));

    // A second attach overwrites the same path; 0 stores skin 60.
    attach_skin(platform, 0);
    EXPECT_EQ(platform.files[path], skin_file(60));
}

TEST(Skin, NumbersOutsideTheRangeWriteAndApplyNothing) {
    for (int number : {61, -1}) {
        FakePlatform platform;
        attach_skin(platform, number);
        EXPECT_TRUE(platform.files.empty());
        EXPECT_TRUE(platform.applied_skins.empty());
    }
}

TEST(Skin, AnUnwritableSkinFileIsNotApplied) {
    FakePlatform platform;
    platform.files_writable = false;
    // The skin is applied only after its file is written. When the write fails, nothing is
    // applied.
    attach_skin(platform, 49);
    EXPECT_TRUE(platform.applied_skins.empty());
}

TEST(StartupSequence, RunsItsStepsInOrderAndStartsTheCounterOnceTheCheckIsDone) {
    FakePlatform platform;
    std::function<void()> check_done;
    // The update check receives a continuation and only stores it here, so the test can observe
    // the state before the check completes.
    run_startup_sequence(platform,
                         {
                             .check_for_update =
                                 [&](std::function<void()> then) {
                                     platform.calls.push_back("update");
                                     check_done = std::move(then);
                                 },
                             .start_user_counter = [&] { platform.calls.push_back("counter"); },
                         });
    std::vector<std::string> expected{
        "start_timer 3000",
        "write_file " + platform.data_dir + "pannorix.skn",
        "apply_skin " + platform.data_dir + "pannorix.skn",
        "update",
    };
    // Order: trim timer at the default 3000, skin file written, skin applied, update check
    // started. The counter has not started yet.
    EXPECT_EQ(platform.calls, expected);
    ASSERT_TRUE(check_done);
    // Running the continuation starts the user counter, exactly once and last. The skin written by
    // default is number 49.
    check_done();
    expected.push_back("counter");
    EXPECT_EQ(platform.calls, expected);
    EXPECT_EQ(platform.files[platform.data_dir + "pannorix.skn"], skin_file(49));
}

}  // namespace
}  // namespace pannorix
