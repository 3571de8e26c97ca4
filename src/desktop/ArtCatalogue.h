#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The canvas's width and height, for painters that place shapes by shares of them.
inline float W(const PixelCanvas& c) {
    return static_cast<float>(c.Width());
}
inline float H(const PixelCanvas& c) {
    return static_cast<float>(c.Height());
}

// Paints the named entry of a catalogue of painters; false when the name is not in it.
template <typename Catalogue>
bool PaintFromCatalogue(const Catalogue& art, const std::string& name, PixelCanvas& canvas) {
    auto it = art.find(name);
    if (it == art.end())
        return false;
    it->second(canvas);
    return true;
}

}  // namespace desktop
