#include "desktop/DirtyRegion.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// Items looked ahead for a partner before an item counts as changed.
constexpr size_t kLookAhead = 24;

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

long Area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

}  // namespace

void DirtyRegion::Add(const ClipRect& area, int width, int height) {
    const int left = std::max(0, static_cast<int>(std::floor(area.left)));
    const int top = std::max(0, static_cast<int>(std::floor(area.top)));
    const int right = std::min(width, static_cast<int>(std::ceil(area.right)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(area.bottom)));
    if (right <= left || bottom <= top)
        return;
    SDL_Rect rect{left, top, right - left, bottom - top};
    // Merging can make a rectangle reach others: merge until none touches it.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it)
            if (Touch(*it, rect)) {
                rect = Union(*it, rect);
                rects_.erase(it);
                merged = true;
                break;
            }
    }
    rects_.push_back(rect);
    if (rects_.size() <= kMaxRects)
        return;
    // One too many: the two whose union adds the least area become one.
    size_t a = 0, b = 1;
    long best = -1;
    for (size_t i = 0; i < rects_.size(); ++i)
        for (size_t j = i + 1; j < rects_.size(); ++j) {
            const long added =
                Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
            if (best < 0 || added < best) {
                best = added;
                a = i;
                b = j;
            }
        }
    const SDL_Rect merged = Union(rects_[a], rects_[b]);
    rects_.erase(rects_.begin() + static_cast<long>(b));
    rects_.erase(rects_.begin() + static_cast<long>(a));
    Add({static_cast<float>(merged.x), static_cast<float>(merged.y),
         static_cast<float>(merged.x + merged.w), static_cast<float>(merged.y + merged.h)},
        width, height);
}

ClipRect ItemBounds(const DrawItem& item) {
    // An item that shows nothing paints nothing (the renderer skips it).
    if (item.color.a <= 0.004f || item.fill <= 0)
        return {};
    const float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
    // A turned item stays inside the circle through its corners.
    const float half = std::fabs(item.rotation) < 0.01f ? 0 : std::hypot(w, h) / 2;
    const float hw = (half > 0 ? half : w / 2) + 2, hh = (half > 0 ? half : h / 2) + 2;
    ClipRect bounds{item.centre.x - hw, item.centre.y - hh, item.centre.x + hw, item.centre.y + hh};
    return item.clipped ? bounds.Intersect(item.clip) : bounds;
}

void PairItems(std::span<const DrawItem> before, std::span<const DrawItem> now,
               std::vector<bool>& pairedBefore, std::vector<int>& partner) {
    pairedBefore.assign(before.size(), false);
    partner.assign(now.size(), -1);
    size_t i = 0, j = 0;
    while (i < now.size() && j < before.size()) {
        if (now[i] == before[j]) {
            partner[i++] = static_cast<int>(j);
            pairedBefore[j++] = true;
            continue;
        }
        // Items left out of the old list (gone), or new ones put in: skip the shorter run.
        size_t gone = 0, added = 0;
        for (size_t k = 1; k <= kLookAhead && !gone && !added; ++k) {
            if (j + k < before.size() && before[j + k] == now[i])
                gone = k;
            else if (i + k < now.size() && now[i + k] == before[j])
                added = k;
        }
        if (gone)
            j += gone;
        else if (added)
            i += added;
        else
            ++i, ++j;  // changed in place
    }
}

}  // namespace desktop
