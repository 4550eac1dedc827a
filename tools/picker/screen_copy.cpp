/*
 * Tracks which parts of a kept screen copy are stale. hold sets the held area and clears the
 * changes; changed records damage clipped to that area; plan asks for a whole read when wanted
 * leaves the held area, else lists the stale parts inside it; refreshed cuts a read part out of
 * every change. Past 64 changes the list collapses to its bounding box.
 */
#include "tools/picker/screen_copy.h"

#include <algorithm>

namespace pannorix {
namespace {

// Many small changes cost more to track and read one by one than their bounding box.
constexpr std::size_t most_changes_kept = 64;

// Right and bottom edges are exclusive: 0,0,4,4 with 10,0,2,2 bound 0,0,12,4.
PixelArea bounding(const PixelArea& a, const PixelArea& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// The parts of `from` outside `cut`, as at most four rectangles: full-width bands above
// and below, then the pieces left and right of it.
void append_difference(const PixelArea& from, const PixelArea& cut, std::vector<PixelArea>& out) {
    const PixelArea overlap = intersection(from, cut);
    if (overlap.empty()) {
        out.push_back(from);
        return;
    }
    const int from_bottom = from.y + from.height;
    const int overlap_bottom = overlap.y + overlap.height;
    // For from 0,0,10,10 cut by 2,3,4,4: above 0,0,10,3; below 0,7,10,3; left 0,3,2,4; right
    // 6,3,4,4. Empty bands are dropped.
    const PixelArea pieces[] = {
        {from.x, from.y, from.width, overlap.y - from.y},
        {from.x, overlap_bottom, from.width, from_bottom - overlap_bottom},
        {from.x, overlap.y, overlap.x - from.x, overlap.height},
        {overlap.x + overlap.width, overlap.y, from.x + from.width - (overlap.x + overlap.width),
         overlap.height},
    };
    for (const PixelArea& piece : pieces)
        if (!piece.empty()) out.push_back(piece);
}

}  // namespace

bool PixelArea::contains(const PixelArea& other) const {
    // Empty areas neither contain nor are contained, so an empty held area sends every plan to a
    // whole read.
    return !empty() && !other.empty() && other.x >= x && other.y >= y &&
           other.x + other.width <= x + width && other.y + other.height <= y + height;
}

PixelArea intersection(const PixelArea& a, const PixelArea& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Touching areas such as 0,0,2,2 and 2,0,2,2 share no pixel and give an empty area.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

ScreenCopy::Plan ScreenCopy::plan(const PixelArea& wanted) const {
    Plan plan;
    if (!held_.contains(wanted)) {
        plan.whole = true;
        return plan;
    }
    for (const PixelArea& change : changed_) {
        const PixelArea part = intersection(change, wanted);
        // Changes that miss wanted add nothing; with none left, parts stays empty and the copy
        // serves as it is.
        if (!part.empty()) plan.parts.push_back(part);
    }
    return plan;
}

void ScreenCopy::hold(const PixelArea& area) {
    held_ = area;
    changed_.clear();
}

void ScreenCopy::refreshed(const PixelArea& part) {
    std::vector<PixelArea> still_changed;
    // A change the read part covers entirely vanishes; one partly covered splits into its pieces
    // outside the part.
    for (const PixelArea& change : changed_) append_difference(change, part, still_changed);
    changed_ = std::move(still_changed);
    keep_few_changes();
}

void ScreenCopy::changed(const PixelArea& area) {
    const PixelArea within = intersection(area, held_);
    // Damage outside the held area does not matter: a wanted area reaching there is read whole
    // anyway.
    if (within.empty()) return;
    // The same part of the screen often changes again before it is read (the copies
    // take turns): it is read once.
    for (const PixelArea& change : changed_)
        if (change.contains(within)) return;
    // A new area that covers older ones replaces them rather than sitting beside them.
    std::erase_if(changed_, [&](const PixelArea& change) { return within.contains(change); });
    changed_.push_back(within);
    keep_few_changes();
}

void ScreenCopy::keep_few_changes() {
    // The single box may include unchanged pixels, which are then read again; the list stays at
    // most 64 long.
    if (changed_.size() <= most_changes_kept) return;
    PixelArea all = changed_.front();
    for (const PixelArea& change : changed_) all = bounding(all, change);
    changed_.assign(1, all);
}

void ScreenCopy::forget() {
    // With an empty held area the next plan is a whole read.
    held_ = {};
    changed_.clear();
}

}  // namespace pannorix
