#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "desktop/DrawItem.h"

namespace desktop {

// A layer of a frame kept painted in a texture of the view's size: the items it shows are
// remembered, and it is painted again only when a frame's items for it differ (or the view's
// size or the background colour changed). Copying it replaces the view's pixels in one go.
class LayerCache {
  public:
    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Whether the texture shows exactly `items` over `background` at the view's size.
    bool Shows(std::span<const DrawItem> items, const SDL_Rect& view,
               const engine::Color& background) const;
    // Makes the texture show `items`: when it does not yet, `paint` draws them into it (the
    // render target is the texture, its pixels are the view's). False when the renderer cannot
    // paint into a texture; the layer must then be drawn with the rest of the frame.
    bool Update(SDL_Renderer* renderer, std::span<const DrawItem> items, const SDL_Rect& view,
                const engine::Color& background, const std::function<void()>& paint);
    SDL_Texture* Texture() const { return texture_; }
    // How many times the texture was painted: a change says its pixels changed.
    uint64_t Paints() const { return paints_; }
    // Forgets what the texture shows (its pixels were lost, as render targets are when the
    // graphics device is reset): the next Update paints it again.
    void Forget() {
        items_.clear();
        painted_ = false;
    }

  private:
    void Drop();

    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    engine::Color background_;
    std::vector<DrawItem> items_;
    bool painted_ = false;  // the texture holds what items_ says
    uint64_t paints_ = 0;
};

}  // namespace desktop
