#include "desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/PixelCanvas.h"
#include "desktop/SpriteArt.h"
#include "engine/ArtForecast.h"
#include "engine/Canvas.h"

namespace desktop {

namespace {
// Clamps before scaling, so colours outside 0 to 1 cannot wrap round; adding 0.5 rounds to
// nearest, which turns 0.5 into 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f);
}

SDL_Color ToSdl(engine::Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// The size of a sprite's picture for its size at rest: whole pixels; an icon of a canvas keeps
// its aspect, so it is square.
SDL_Point PicturePixels(const std::string& sprite, bool ui, float restW, float restH) {
    if (ui && !SpriteArt::Stretches(sprite))
        restW = restH = std::min(restW, restH);
    return {std::max(1, static_cast<int>(std::lround(restW))),
            std::max(1, static_cast<int>(std::lround(restH)))};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      // The software renderer draws into the window's (or a surface's) own pixels, which stay as
      // they are from one frame to the next.
      direct_(SpriteTextures::Software(renderer)),
      sprites_(renderer),
      texts_(renderer) {}

SdlRenderer::~SdlRenderer() {
    if (frame_)
        SDL_DestroyTexture(frame_);
}

void SdlRenderer::DrawBackground(const SDL_Rect& view) {
    // A soft vertical gradient of the camera colour, warmed towards violet: lighter at the top.
    // Filled row by row (rows of one colour together) straight into the view: no picture of
    // the view's size is kept for it.
    const engine::Color base = list_.Background();
    const engine::Color top = engine::Color::Lerp(base, Hex(0x6A4FB8), 0.55f);
    const engine::Color bottom = engine::Color::Lerp(base, Hex(0x1A1038), 0.55f);
    const auto rowColor = [&](int y) {
        return ToSdl(engine::Color::Lerp(
            top, bottom, static_cast<float>(y) / static_cast<float>(std::max(1, view.h - 1))));
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (int y = 0; y < view.h;) {
        const SDL_Color c = rowColor(y);
        int end = y + 1;
        for (SDL_Color next; end < view.h; ++end) {
            next = rowColor(end);
            if (next.r != c.r || next.g != c.g || next.b != c.b)
                break;
        }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        const SDL_Rect rows{0, y, view.w, end - y};
        SDL_RenderFillRect(renderer_, &rows);
        y = end;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::ForecastArt(const SDL_Rect& view) {
    const float scale = engine::Canvas().ScaleFactor(view.w, view.h);
    for (const engine::ArtForecast::Need& need : engine::ArtForecast::Take()) {
        const SDL_Point p =
            PicturePixels(need.sprite, true, need.size.x * scale, need.size.y * scale);
        sprites_.Forecast(need.sprite, p.x, p.y);
    }
    for (const desktop::DrawItem& item : list_.Hidden()) {
        const SDL_Point p = PicturePixels(item.sprite, item.ui, std::fabs(item.restSize.x),
                                          std::fabs(item.restSize.y));
        sprites_.Forecast(item.sprite, p.x, p.y);
    }
}

bool SdlRenderer::Draw(const engine::World& world, const SDL_Rect& view, double now, bool force) {
    viewW_ = view.w;
    viewH_ = view.h;
    list_.Build(world, view.w, view.h, now);
    ForecastArt(view);
    const std::span<const desktop::DrawItem> items(list_.Items());
    const bool sameView = view.x == lastView_.x && view.y == lastView_.y && view.w == lastView_.w &&
                          view.h == lastView_.h;
    // How many items, from the first on, are the same as in the last frame drawn.
    const size_t unchanged = static_cast<size_t>(
        std::mismatch(items.begin(), items.end(), lastDrawn_.begin(), lastDrawn_.end()).first -
        items.begin());
    if (!force && sameView && unchanged == items.size() && items.size() == lastDrawn_.size()) {
        sprites_.EndFrame();
        texts_.EndFrame();
        return false;
    }
    const engine::Color background = list_.Background();
    const size_t backdropEnd = list_.BackdropCount(), coveredEnd = list_.CoveredCount();
    SDL_Texture* base = nullptr;
    size_t first = 0;
    if (backdrop_.Update(renderer_, items.first(backdropEnd), view, background, [&] {
            DrawBackground(view);
            DrawItems(items.first(backdropEnd));
        })) {
        base = backdrop_.Texture();
        first = backdropEnd;
    }
    // Under a popup's dark panel the scene mostly stands still: once its items are the same
    // in two frames in a row, they are kept painted too, and each frame draws only the popup.
    if (base && coveredEnd > backdropEnd &&
        (coveredEnd <= unchanged || covered_.Shows(items.first(coveredEnd), view, background)) &&
        covered_.Update(renderer_, items.first(coveredEnd), view, background, [&] {
            SDL_RenderCopy(renderer_, backdrop_.Texture(), nullptr, nullptr);
            DrawItems(items.subspan(backdropEnd, coveredEnd - backdropEnd));
        })) {
        base = covered_.Texture();
        first = coveredEnd;
    }
    const bool sameBase = base == lastBase_ && first == lastFirst_ &&
                          backdrop_.Paints() + covered_.Paints() == lastBasePaints_;
    SDL_RenderSetViewport(renderer_, nullptr);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    const bool fills = view.x <= 0 && view.y <= 0 && view.w >= outputW && view.h >= outputH;
    const bool full = !frameValid_ || !sameView || !sameBase || outputW != lastOutputW_ ||
                      outputH != lastOutputH_;
    // Painting straight into the window, the bars around the view are cleared once, when the
    // whole frame is painted; they stay as they are until then.
    if (base && direct_ && full && !fills)
        ClearWindow();
    const bool kept = base && PaintFrame(base, items.subspan(first), view, full);
    frameValid_ = kept;
    lastDrawn_ = list_.Items();
    lastView_ = view;
    lastOutputW_ = outputW;
    lastOutputH_ = outputH;
    lastFirst_ = first;
    lastBase_ = base;
    lastBasePaints_ = backdrop_.Paints() + covered_.Paints();
    // Painting straight into the window, only the rectangles painted again need showing.
    if (kept && direct_ && !full) {
        for (const SDL_Rect& r : dirty_.Rects())
            unshown_.push_back({r.x + view.x, r.y + view.y, r.w, r.h});
    } else {
        unshownWhole_ = true;
    }
    if (kept && !direct_) {
        // Only the bars around the view need clearing when the view does not fill the window.
        if (!fills)
            ClearWindow();
        SDL_RenderCopy(renderer_, frame_, nullptr, &view);
    }
    if (!kept) {
        ClearWindow();
        SDL_RenderSetViewport(renderer_, &view);
        if (base)
            SDL_RenderCopy(renderer_, base, nullptr, nullptr);
        else
            DrawBackground(view);
        DrawItems(items.subspan(first));
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    sprites_.EndFrame();
    texts_.EndFrame();
    return true;
}

void SdlRenderer::Present(bool whole) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (!direct_ || !window || whole || unshownWhole_) {
        SDL_RenderPresent(renderer_);
    } else if (!unshown_.empty()) {
        // The window keeps the rest of the frame it shows; only what changed is sent to it.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window, unshown_.data(), static_cast<int>(unshown_.size()));
    }
    unshown_.clear();
    unshownWhole_ = false;
}

void SdlRenderer::ClearWindow() {
    SDL_SetRenderDrawColor(renderer_, 8, 6, 14, 255);
    SDL_RenderClear(renderer_);
}

bool SdlRenderer::TargetFrame(const SDL_Rect& view, bool& full) {
    if (direct_) {
        // The software renderer draws into the window's pixels, which stay as they are from
        // one frame to the next: they are the kept frame.
        SDL_RenderSetViewport(renderer_, &view);
        return true;
    }
    if (frame_ && (frameW_ != view.w || frameH_ != view.h)) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (!frame_) {
        // In the window's own pixel format, copying the frame to the window is a plain copy of
        // memory rather than a conversion of every pixel.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : 0;
        const bool plain = windowFormat != SDL_PIXELFORMAT_UNKNOWN &&
                           SDL_BITSPERPIXEL(windowFormat) == 32 &&
                           !SDL_ISPIXELFORMAT_INDEXED(windowFormat);
        const Uint32 format = plain ? windowFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
        frame_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, view.w, view.h);
        if (!frame_)
            return false;
        frameW_ = view.w;
        frameH_ = view.h;
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        full = true;
    }
    return SDL_SetRenderTarget(renderer_, frame_) == 0;
}

bool SdlRenderer::PaintFrame(SDL_Texture* base, std::span<const desktop::DrawItem> drawn,
                             const SDL_Rect& view, bool full) {
    if (!TargetFrame(view, full))
        return false;
    // Where each item may paint; an item the same as one of the last frame covers what it did.
    bounds_.resize(drawn.size());
    dirty_.Clear();
    if (!full) {
        const std::span<const desktop::DrawItem> before =
            std::span<const desktop::DrawItem>(lastDrawn_).subspan(lastFirst_);
        PairItems(before, drawn, pairedBefore_, partner_);
        for (size_t j = 0; j < before.size(); ++j)
            if (!pairedBefore_[j])
                dirty_.Add(lastBounds_[j], view.w, view.h);
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        const desktop::DrawItem& item = drawn[i];
        if (!full && partner_[i] >= 0) {
            bounds_[i] = lastBounds_[static_cast<size_t>(partner_[i])];
            continue;
        }
        bounds_[i] = ItemBounds(item);
        if (item.kind == DrawItem::Kind::Text && !bounds_[i].Empty())
            bounds_[i] =
                item.clipped ? texts_.Bounds(item).Intersect(item.clip) : texts_.Bounds(item);
        if (!full)
            dirty_.Add(bounds_[i], view.w, view.h);
    }
    if (!full)
        TakeScaledItemsWhole(drawn, view);
    if (full)
        dirty_.Add({0, 0, static_cast<float>(view.w), static_cast<float>(view.h)}, view.w, view.h);
    for (const SDL_Rect& r : dirty_.Rects()) {
        regionActive_ = true;
        region_ = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
                   static_cast<float>(r.y + r.h)};
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_RenderCopy(renderer_, base, &r, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        clipping_ = true;
        clip_ = region_;
        for (size_t i = 0; i < drawn.size(); ++i)
            if (!bounds_[i].Intersect(region_).Empty())
                DrawItem(drawn[i]);
    }
    regionActive_ = false;
    clipping_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (direct_)
        SDL_RenderSetViewport(renderer_, nullptr);
    else
        SDL_SetRenderTarget(renderer_, nullptr);
    lastBounds_.swap(bounds_);
    return true;
}

namespace {
// Whether an item's picture is drawn straight at another size than its texture's (a particle,
// a sprite in the middle of an animation, one partly filled). A turned picture is not: SDL
// turns (and scales) it whole into a picture of its own, which a clip then merely cuts.
bool DrawnScaled(const desktop::DrawItem& item) {
    if (std::fabs(item.rotation) >= 0.01f)
        return false;
    if (item.kind == DrawItem::Kind::Particle)
        return true;
    if (item.kind != DrawItem::Kind::Sprite)
        return false;
    float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
    float restW = std::fabs(item.restSize.x), restH = std::fabs(item.restSize.y);
    if (item.ui && !SpriteArt::Stretches(item.sprite)) {
        w = h = std::min(w, h);
        restW = restH = std::min(restW, restH);
    }
    return std::fabs(w - restW) >= 0.5f || std::fabs(h - restH) >= 0.5f || item.fill < 1;
}
}  // namespace

void SdlRenderer::TakeScaledItemsWhole(std::span<const desktop::DrawItem> drawn,
                                       const SDL_Rect& view) {
    // SDL maps a scaled copy cut by a clip rectangle back to its source with rounding of its
    // own, so the part of a scaled picture painted again in a rectangle would not meet the
    // part kept from before. A rectangle that reaches into one takes it whole (rectangles
    // joined on the way may reach further ones); failing that, the whole view is painted.
    const ClipRect whole{0, 0, static_cast<float>(view.w), static_cast<float>(view.h)};
    for (int pass = 0; pass < 4; ++pass) {
        bool grown = false;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const ClipRect b = bounds_[i].Intersect(whole);
            if (b.Empty() || !DrawnScaled(drawn[i]))
                continue;
            for (const SDL_Rect& r : dirty_.Rects()) {
                const ClipRect area{static_cast<float>(r.x), static_cast<float>(r.y),
                                    static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h)};
                if (!area.Intersect(b).Empty() &&
                    (b.left < area.left || b.top < area.top || b.right > area.right ||
                     b.bottom > area.bottom)) {
                    dirty_.Add(b, view.w, view.h);
                    grown = true;
                    break;
                }
            }
        }
        if (!grown)
            return;
    }
    dirty_.Add(whole, view.w, view.h);
}

void SdlRenderer::ForgetKeptLayers() {
    backdrop_.Forget();
    covered_.Forget();
    frameValid_ = false;
}

void SdlRenderer::DrawItems(std::span<const desktop::DrawItem> items) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // clipping_ mirrors SDL's clip state within one run of items. Each run starts and ends
    // unclipped, so a clip cannot leak into the next layer or frame.
    clipping_ = false;
    for (const auto& item : items)
        DrawItem(item);
    if (clipping_)
        SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
}

void SdlRenderer::SetClip(const desktop::DrawItem& item) {
    bool clipped = item.clipped;
    ClipRect clip = item.clip;
    if (regionActive_) {
        clip = clipped ? clip.Intersect(region_) : region_;
        clipped = true;
    }
    if (clipped == clipping_ && (!clipped || clip == clip_))
        return;
    clipping_ = clipped;
    clip_ = clip;
    if (!clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r = ClipPixels(clip);
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Rect SdlRenderer::ClipPixels(const ClipRect& clip) {
    // Each edge rounds on its own, so that areas sharing an edge neither gap nor overlap.
    const int left = static_cast<int>(std::lround(clip.left));
    const int top = static_cast<int>(std::lround(clip.top));
    return {left, top, std::max(0, static_cast<int>(std::lround(clip.right)) - left),
            std::max(0, static_cast<int>(std::lround(clip.bottom)) - top)};
}

bool SdlRenderer::Uncut(const SDL_FRect& dst) const {
    const SDL_Rect clip = clipping_ ? ClipPixels(clip_) : SDL_Rect{0, 0, viewW_, viewH_};
    return std::floor(dst.x) >= static_cast<float>(clip.x) &&
           std::floor(dst.y) >= static_cast<float>(clip.y) &&
           std::ceil(dst.x + dst.w) <= static_cast<float>(clip.x + clip.w) &&
           std::ceil(dst.y + dst.h) <= static_cast<float>(clip.y + clip.h);
}

void SdlRenderer::DrawItem(const desktop::DrawItem& item) {
    if (item.color.a <= 0.004f || item.fill <= 0)
        return;
    if (item.clipped && item.clip.Empty())
        return;
    SetClip(item);
    const SDL_Color c = ToSdl(item.color);
    float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
    switch (item.kind) {
        case DrawItem::Kind::Text:
            texts_.Draw(item);
            return;
        case DrawItem::Kind::Rect: {
            const SDL_Rect r{static_cast<int>(std::lround(item.centre.x - w / 2)),
                             static_cast<int>(std::lround(item.centre.y - h / 2)),
                             static_cast<int>(std::lround(w * item.fill)),
                             static_cast<int>(std::lround(h))};
            if (c.a == 255) {
                // Opaque: the colour replaces the pixels, a plain fill.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
                SDL_RenderFillRect(renderer_, &r);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            } else if (SDL_Texture* solid = sprites_.Solid(c, r.w, r.h)) {
                SDL_SetTextureAlphaMod(solid, c.a);
                SDL_RenderCopy(renderer_, solid, nullptr, &r);
            }
            return;
        }
        case DrawItem::Kind::Particle:
        case DrawItem::Kind::Sprite: {
            SDL_Texture* texture = nullptr;
            float restW = w, restH = h;
            if (item.kind == DrawItem::Kind::Particle) {
                texture = sprites_.Particle(item.particleShape);
            } else {
                restW = std::fabs(item.restSize.x);
                restH = std::fabs(item.restSize.y);
                if (item.ui && !SpriteArt::Stretches(item.sprite)) {
                    w = h = std::min(w, h);
                    restW = restH = std::min(restW, restH);
                }
                const SDL_Point picture = PicturePixels(item.sprite, item.ui, restW, restH);
                const int pw = picture.x, ph = picture.y;
                texture = sprites_.Sprite(item.sprite, pw, ph);
                // At rest the picture is copied pixel for pixel.
                if (std::fabs(w - restW) < 0.5f && std::fabs(h - restH) < 0.5f) {
                    w = static_cast<float>(pw);
                    h = static_cast<float>(ph);
                }
            }
            if (!texture)
                return;
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * item.fill))), th};
            SDL_FRect dst{std::round(item.centre.x - w / 2), std::round(item.centre.y - h / 2),
                          w * item.fill, h};
            const bool straight = std::fabs(item.rotation) < 0.01f;
            // An opaque picture copied at rest replaces the pixels under it: a plain copy.
            const bool replaces = straight && c.a == 255 && item.fill >= 1 &&
                                  w == static_cast<float>(tw) && h == static_cast<float>(th) &&
                                  SpriteTextures::Opaque(texture);
            // A whole picture drawn scaled is copied from a copy made at the size drawn (SDL
            // takes the size's whole pixels), unless the clip cuts it: SDL maps a cut scaled
            // copy back to the picture with its own rounding, which the copy would not show.
            if (!replaces && item.fill >= 1 && (!straight || Uncut(dst))) {
                const int sizedW = static_cast<int>(dst.w), sizedH = static_cast<int>(dst.h);
                if (SDL_Texture* sized = sprites_.AtSize(texture, sizedW, sizedH);
                    sized != texture) {
                    texture = sized;
                    src = {0, 0, sizedW, sizedH};
                }
            }
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_SetTextureBlendMode(texture, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (straight) {
                SDL_RenderCopyF(renderer_, texture, &src, &dst);
            } else {
                SDL_FPoint pivot{w / 2, h / 2};
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, item.rotation, &pivot,
                                  SDL_FLIP_NONE);
            }
            return;
        }
    }
}

}  // namespace desktop
