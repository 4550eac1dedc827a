#pragma once
// The bookkeeping of a kept copy of part of the screen: which part it holds, which of
// that has changed on the screen since it was read, and so what must be read again for
// an area to be served from it. Reading the screen whole on every move is what this
// saves.

#include <vector>

namespace pannorix {

// A rectangle of screen pixels; empty when either extent is not positive.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(const PixelArea& other) const;
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

PixelArea intersection(const PixelArea& a, const PixelArea& b);

class ScreenCopy {
  public:
    // What to read so that the copy shows `wanted` as the screen shows it now.
    struct Plan {
        // The copy does not hold all of `wanted`: read it whole, as the new copy.
        bool whole = false;
        // Otherwise the parts of `wanted` that changed since they were read (none when
        // the copy is good as it is). They may overlap.
        std::vector<PixelArea> parts;
    };
    Plan plan(const PixelArea& wanted) const;

    // The copy now holds `area`, read just now.
    void hold(const PixelArea& area);
    // `part` of the copy was read again just now.
    void refreshed(const PixelArea& part);
    // `area` of the screen changed.
    void changed(const PixelArea& area);
    // Nothing of the copy can be trusted any more.
    void forget();

  private:
    void keep_few_changes();

    PixelArea held_;
    std::vector<PixelArea> changed_;  // within held_
};

}  // namespace pannorix
