#pragma once
#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "desktop/DrawList.h"
#include "desktop/LayerCache.h"
#include "desktop/SpriteTextures.h"
#include "desktop/TextRenderer.h"

namespace engine {
class World;
}

namespace desktop {

// Draws the world into the game view of an SDL renderer: the background gradient of the main
// camera's colour, then the frame's draw items (sprites, rectangles, texts, particles). The
// backdrop (the gradient and the items under the board's tiles) is kept painted in a texture
// of the view's size and repainted only when it changes: a frame copies it in one go. So is
// the scene under an open popup's dark panel while it stands still.
class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    // Draws one frame into `view` (pixels of the renderer's output); does not present it.
    // Unless `force`d, a frame that would look exactly like the last one drawn is not drawn
    // again: false then, and the window keeps showing it.
    bool Draw(const engine::World& world, const SDL_Rect& view, double now, bool force);
    const DrawList& Layout() const { return list_; }
    // The renderer's textures lost their pixels (a graphics device reset): the kept layers
    // are painted again in the next frame.
    void ForgetKeptLayers();

  private:
    void DrawBackground(const SDL_Rect& view);
    // Draws the items in order, with alpha blending, each clipped as it says.
    void DrawItems(std::span<const desktop::DrawItem> items);
    void DrawItem(const desktop::DrawItem& item);
    // Sets the renderer's clip rectangle for an item (none when it is not clipped).
    void SetClip(const desktop::DrawItem& item);

    SDL_Renderer* renderer_;
    DrawList list_;
    std::vector<desktop::DrawItem> lastDrawn_;
    SDL_Rect lastView_{0, 0, 0, 0};
    // The background picture, remade when the view size or the camera colour changes.
    SDL_Texture* background_ = nullptr;
    int backgroundW_ = 0, backgroundH_ = 0;
    engine::Color backgroundColor_;
    // The backdrop, and the backdrop with everything up to a popup's dark panel.
    LayerCache backdrop_;
    LayerCache covered_;
    bool clipping_ = false;
    ClipRect clip_;
    SpriteTextures sprites_;
    TextRenderer texts_;
};

}  // namespace desktop
