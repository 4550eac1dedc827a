// The kept copy of the screen: what must be read again for an area to be shown as the
// screen shows it now.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tools/picker/screen_copy.h"

namespace pannorix {

// Lets gtest print an area as "x,y wxh" in failures and in PrintToString traces. It sits in
// PixelArea's namespace so argument lookup finds it.
void PrintTo(const PixelArea& area, std::ostream* out) {
    *out << area.x << "," << area.y << " " << area.width << "x" << area.height;
}

namespace {

constexpr PixelArea screen{0, 0, 1280, 1024};
// The view spans x 362 to 662 and y 95 to 410.
constexpr PixelArea view{362, 95, 300, 315};

// Each case holds at most one area, marks changes, marks refreshed areas, then asks for a plan for
// wanted and compares whole and the exact list of parts.
struct PlanCase {
    const char* name;
    std::vector<PixelArea> held;  // at most one: the area read whole
    std::vector<PixelArea> changes;
    std::vector<PixelArea> refreshed;
    PixelArea wanted;
    bool whole;
    std::vector<PixelArea> parts;
};

// Worked case: the change 600,300 100x200 clipped to the view (right edge 662, bottom 410) gives
// 600,300 62x110. A change at 0,0 362x95 ends exactly at the view's corner, so it shares no pixel
// with the view.
TEST(ScreenCopy, PlansWhatToReadAgain) {
    const std::vector<PlanCase> cases = {
        {"nothing kept yet", {}, {}, {}, view, true, {}},
        {"unchanged: served from the copy", {screen}, {}, {}, view, false, {}},
        {"the copy is the area itself", {view}, {}, {}, view, false, {}},
        {"the area reaches past the copy", {view}, {}, {}, {361, 95, 300, 315}, true, {}},
        {"a change elsewhere leaves the area good",
         {screen},
         {{0, 0, 50, 50}},
         {},
         view,
         false,
         {}},
        {"a change touching the area's edge only",
         {screen},
         {{0, 0, 362, 95}},
         {},
         view,
         false,
         {}},
        {"the changed part of the area is read",
         {screen},
         {{600, 300, 100, 200}},
         {},
         view,
         false,
         {{600, 300, 62, 110}}},
        {"a change outside the copy is not the copy's",
         {view},
         {{0, 0, 362, 95}},
         {},
         view,
         false,
         {}},
        {"the same change twice is read once",
         {screen},
         {{400, 100, 10, 10}, {400, 100, 10, 10}},
         {},
         view,
         false,
         {{400, 100, 10, 10}}},
        {"a change inside an earlier one adds nothing",
         {screen},
         {{400, 100, 50, 50}, {410, 110, 5, 5}},
         {},
         view,
         false,
         {{400, 100, 50, 50}}},
        {"a change over an earlier one replaces it",
         {screen},
         {{410, 110, 5, 5}, {400, 100, 50, 50}},
         {},
         view,
         false,
         {{400, 100, 50, 50}}},
        {"a change read again is good",
         {screen},
         {{400, 100, 50, 50}},
         {{400, 100, 50, 50}},
         view,
         false,
         {}},
        {"what was not read again of a change stays changed",
         {screen},
         {{400, 100, 100, 100}},
         {{425, 125, 50, 50}},
         view,
         false,
         {{400, 100, 100, 25}, {400, 175, 100, 25}, {400, 125, 25, 50}, {475, 125, 25, 50}}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenCopy copy;
        for (const PixelArea& area : c.held) copy.hold(area);
        for (const PixelArea& area : c.changes) copy.changed(area);
        for (const PixelArea& area : c.refreshed) copy.refreshed(area);
        // In the last case the unrefreshed rest of 400,100 100x100 around 425,125 50x50 is split
        // into top and bottom bands of full width, then left and right pieces of the middle
        // height.
        const ScreenCopy::Plan plan = copy.plan(c.wanted);
        EXPECT_EQ(plan.whole, c.whole);
        // parts is compared as an exact list, so its order and splitting are part of what is
        // checked.
        EXPECT_EQ(plan.parts, c.parts);
    }
}

TEST(ScreenCopy, ForgettingTrustsNothing) {
    ScreenCopy copy;
    copy.hold(screen);
    copy.forget();
    // After forget, even an area that was held whole must be read again in full.
    EXPECT_TRUE(copy.plan(view).whole);
}

// Many scattered changes are read as their bounding box: coarser, never less.
TEST(ScreenCopy, ManyChangesAreAllReadAgain) {
    ScreenCopy copy;
    copy.hold(screen);
    std::vector<PixelArea> changes;
    // 200 small changes at scattered places, with no two sharing a position pattern that could
    // merge them trivially.
    for (int i = 0; i < 200; ++i) changes.push_back({(i * 37) % 1270, (i * 53) % 1010, 3, 2});
    for (const PixelArea& change : changes) copy.changed(change);
    const ScreenCopy::Plan plan = copy.plan(screen);
    ASSERT_FALSE(plan.whole);
    for (const PixelArea& change : changes) {
        SCOPED_TRACE(::testing::PrintToString(change));
        bool covered = false;
        // Only coverage is demanded: each change must lie inside some part, whatever shape the
        // parts take.
        for (const PixelArea& part : plan.parts) covered = covered || part.contains(change);
        EXPECT_TRUE(covered);
    }
    for (const PixelArea& part : plan.parts) copy.refreshed(part);
    // Refreshing exactly the planned parts must leave nothing changed.
    EXPECT_TRUE(copy.plan(screen).parts.empty());
}

struct AreaCase {
    PixelArea a, b;
    PixelArea overlap;
    bool a_contains_b;
};

// Areas that only share an edge, or where either area has zero size, overlap in the empty area {}.
// {-3,-3,5,5} reaches x and y 2, so it overlaps 0,0 2x2. An empty area is not contained, even in
// an area it lies within, and a zero-sized area does not contain itself.
TEST(PixelArea, OverlapAndContainment) {
    const std::vector<AreaCase> cases = {
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, true},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, true},
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}, false},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {}, false},  // side by side
        {{0, 0, 10, 10}, {-3, -3, 5, 5}, {0, 0, 2, 2}, false},
        {{0, 0, 10, 10}, {3, 3, 0, 4}, {}, false},  // empty
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {}, false},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " / " + ::testing::PrintToString(c.b));
        EXPECT_EQ(intersection(c.a, c.b), c.overlap);
        EXPECT_EQ(c.a.contains(c.b), c.a_contains_b);
    }
}

}  // namespace
}  // namespace pannorix
