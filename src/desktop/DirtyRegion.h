#pragma once
#include <SDL.h>

#include <span>
#include <vector>

#include "desktop/DrawItem.h"

namespace desktop {

// The parts of a frame that must be painted again: a few rectangles of view pixels. A
// rectangle that overlaps or touches one already listed is merged with it; past a handful, all
// merge into their bounds, since each rectangle costs a pass over the frame's items.
class DirtyRegion {
  public:
    static constexpr size_t kMaxRects = 6;

    void Clear() { rects_.clear(); }
    // Adds `area`, cut to the view of `width`×`height`; an empty area adds nothing.
    void Add(const ClipRect& area, int width, int height);
    bool Empty() const { return rects_.empty(); }
    std::span<const SDL_Rect> Rects() const { return rects_; }

  private:
    std::vector<SDL_Rect> rects_;
};

// The view pixels an item may touch: its rectangle grown to hold it at any rotation, a pixel
// of rounding around it, and cut to its clip.
ClipRect ItemBounds(const DrawItem& item);

// Pairs the equal items of two frames in order (a common subsequence, found with a short
// look-ahead), so that every pixel covered only by paired items shows the same items in the
// same order in both frames. `partner` receives, for each item of `now`, the index of its
// partner in `before` or -1; `pairedBefore`, for each item of `before`, whether it has one.
void PairItems(std::span<const DrawItem> before, std::span<const DrawItem> now,
               std::vector<bool>& pairedBefore, std::vector<int>& partner);

}  // namespace desktop
