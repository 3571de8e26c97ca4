/*
 * Keeps a layer in a render-target texture and repaints it only on a change. Update asks Shows
 * first, replaces a texture of the wrong size, runs the paint callback on it and then records what
 * was painted.
 */
#include "desktop/LayerCache.h"

#include <algorithm>

namespace desktop {

LayerCache::~LayerCache() {
    Drop();
}

void LayerCache::Drop() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    items_.clear();
    painted_ = false;
}

bool LayerCache::Shows(std::span<const DrawItem> items, const SDL_Rect& view,
                       const engine::Color& background) const {
    // Both ranges are given with their ends, so lists of different lengths compare as unequal.
    return texture_ && painted_ && width_ == view.w && height_ == view.h &&
           background_ == background &&
           std::equal(items.begin(), items.end(), items_.begin(), items_.end());
}

bool LayerCache::Update(SDL_Renderer* renderer, std::span<const DrawItem> items,
                        const SDL_Rect& view, const engine::Color& background,
                        const std::function<void()>& paint) {
    if (Shows(items, view, background))
        return true;
    if (texture_ && (width_ != view.w || height_ != view.h))
        Drop();
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     view.w, view.h);
        if (!texture_)
            return false;
        width_ = view.w;
        height_ = view.h;
        // Opaque: a copy replaces the pixels under it, the cheapest copy there is.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    // On failure the texture is dropped, so the next Update starts with a new one.
    if (SDL_SetRenderTarget(renderer, texture_) != 0) {
        Drop();
        return false;
    }
    items_.clear();
    ++paints_;
    paint();
    // Null restores the default target; otherwise the rest of the frame would be drawn into the
    // texture.
    SDL_SetRenderTarget(renderer, nullptr);
    items_.assign(items.begin(), items.end());
    painted_ = true;
    background_ = background;
    return true;
}

}  // namespace desktop
