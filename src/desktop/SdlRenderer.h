#pragma once
#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "desktop/DirtyRegion.h"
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
// of the view's size and repainted only when it changes. So is the scene under an open
// popup's dark panel while it stands still. The whole frame is kept too, and a frame paints
// again only where items changed (moved, appeared, went, looked different): there the kept
// backdrop is copied back and the items over it are drawn. On SDL's software renderer the
// window's own pixels are the kept frame; otherwise it is a texture copied to the window in
// one go. A board whose few tiles move costs those tiles, not the board.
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
    // Shows the frame drawn in the window: on SDL's software renderer only the parts painted
    // again since the last frame shown, unless `whole` (the window was uncovered).
    void Present(bool whole);
    const DrawList& Layout() const { return list_; }
    // The renderer's textures lost their pixels (a graphics device reset): the kept layers
    // are painted again in the next frame.
    void ForgetKeptLayers();

  private:
    // Hands the sprites that will show soon to be painted ahead: those announced (a scene
    // about to open) and those hidden this frame under an opaque cover.
    void ForecastArt(const SDL_Rect& view);
    // Paints the frame's `drawn` items (those over `base`) into the kept frame, only where
    // they differ from the last frame's unless `full`; false when the frame cannot be kept
    // (no render targets).
    bool PaintFrame(SDL_Texture* base, std::span<const desktop::DrawItem> drawn,
                    const SDL_Rect& view, bool full);
    // Makes the kept frame the render target, with the view's pixels at its origin; sets
    // `full` when the frame was made anew. False when it cannot be kept.
    bool TargetFrame(const SDL_Rect& view, bool& full);
    // Fills the whole output, bars around the view included, with the window's dark colour.
    void ClearWindow();
    // Grows the dirty region until no rectangle of it cuts a picture drawn scaled.
    void TakeScaledItemsWhole(std::span<const desktop::DrawItem> drawn, const SDL_Rect& view);
    void DrawBackground(const SDL_Rect& view);
    // Draws the items in order, with alpha blending, each clipped as it says.
    void DrawItems(std::span<const desktop::DrawItem> items);
    void DrawItem(const desktop::DrawItem& item);
    // Sets the renderer's clip rectangle for an item (none when it is not clipped).
    void SetClip(const desktop::DrawItem& item);
    // The pixels of a clip rectangle.
    static SDL_Rect ClipPixels(const ClipRect& clip);
    // Whether a copy to `dst` lies wholly inside the clip set (or the view when none is).
    bool Uncut(const SDL_FRect& dst) const;

    SDL_Renderer* renderer_;
    // The output keeps its pixels between frames: the kept frame is the output itself.
    bool direct_;
    DrawList list_;
    std::vector<desktop::DrawItem> lastDrawn_;
    SDL_Rect lastView_{0, 0, 0, 0};
    // The backdrop, and the backdrop with everything up to a popup's dark panel.
    LayerCache backdrop_;
    LayerCache covered_;
    bool clipping_ = false;
    ClipRect clip_;
    int viewW_ = 0, viewH_ = 0;
    // The kept frame: its pixels show lastDrawn_ from item lastFirst_ on over the kept layer
    // painted `lastBasePaints_` times; the view pixels each of those items may touch. A
    // texture unless the output is the frame; the output's size when it was drawn.
    SDL_Texture* frame_ = nullptr;
    int lastOutputW_ = 0, lastOutputH_ = 0;
    int frameW_ = 0, frameH_ = 0;
    bool frameValid_ = false;
    size_t lastFirst_ = 0;
    const SDL_Texture* lastBase_ = nullptr;
    uint64_t lastBasePaints_ = 0;
    std::vector<ClipRect> lastBounds_, bounds_;
    std::vector<bool> pairedBefore_;
    std::vector<int> partner_;
    DirtyRegion dirty_;
    // The window pixels painted since the last frame was shown, or all of them.
    std::vector<SDL_Rect> unshown_;
    bool unshownWhole_ = true;
    // While a part of the frame is painted again, every item is cut to it.
    bool regionActive_ = false;
    ClipRect region_;
    SpriteTextures sprites_;
    TextRenderer texts_;
};

}  // namespace desktop
