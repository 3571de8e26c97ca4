/*
 * Fits the portrait view into a window by taking the full size of the tighter side and deriving
 * the other from it.
 */
#include "desktop/ViewLayout.h"

#include <algorithm>

namespace desktop {

ViewLayout ViewLayout::Fit(int windowWidth, int windowHeight) {
    const int ww = std::max(1, windowWidth), wh = std::max(1, windowHeight);
    ViewLayout v;
    // Compares the aspects without division: 1600x900 gives 25600 > 8100, so the height decides: h
    // = 900, w = 506, x = 547.
    if (static_cast<long>(ww) * kAspectH > static_cast<long>(wh) * kAspectW) {
        v.h = wh;
        v.w = std::max(1, static_cast<int>(static_cast<long>(wh) * kAspectW / kAspectH));
    } else {
        v.w = ww;
        v.h = std::max(1, static_cast<int>(static_cast<long>(ww) * kAspectH / kAspectW));
    }
    v.x = (ww - v.w) / 2;
    v.y = (wh - v.h) / 2;
    return v;
}

}  // namespace desktop
