#include "desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "desktop/PixelCanvas.h"
#include "desktop/SpriteArt.h"

namespace desktop {

namespace {
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f);
}

SDL_Color ToSdl(engine::Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

void SdlRenderer::DrawBackground(const SDL_Rect& view) {
    // A soft vertical gradient of the camera colour, warmed towards violet: lighter at the top.
    const engine::Color base = list_.Background();
    const SDL_Color top = ToSdl(engine::Color::Lerp(base, Hex(0x6A4FB8), 0.55f));
    const SDL_Color bottom = ToSdl(engine::Color::Lerp(base, Hex(0x1A1038), 0.55f));
    const float w = static_cast<float>(view.w), h = static_cast<float>(view.h);
    SDL_Vertex v[4] = {{{0, 0}, top, {0, 0}},
                       {{w, 0}, top, {0, 0}},
                       {{w, h}, bottom, {0, 0}},
                       {{0, h}, bottom, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::Draw(const engine::World& world, const SDL_Rect& view, double now) {
    list_.Build(world, view.w, view.h, now);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 8, 6, 14, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &view);
    DrawBackground(view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const auto& item : list_.Items())
        DrawItem(item);
    SDL_RenderSetViewport(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
}

void SdlRenderer::DrawItem(const desktop::DrawItem& item) {
    if (item.color.a <= 0.004f || item.fill <= 0)
        return;
    const SDL_Color c = ToSdl(item.color);
    float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
    switch (item.kind) {
        case DrawItem::Kind::Text:
            texts_.Draw(item);
            return;
        case DrawItem::Kind::Rect: {
            SDL_FRect r{item.centre.x - w / 2, item.centre.y - h / 2, w * item.fill, h};
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &r);
            return;
        }
        case DrawItem::Kind::Particle:
        case DrawItem::Kind::Sprite: {
            SDL_Texture* texture = item.kind == DrawItem::Kind::Particle
                                       ? sprites_.Particle(item.particleShape)
                                       : nullptr;
            if (item.kind == DrawItem::Kind::Sprite) {
                if (item.ui && !SpriteArt::Stretches(item.sprite))
                    w = h = std::min(w, h);
                texture = sprites_.Sprite(item.sprite, w, h);
            }
            if (!texture)
                return;
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * item.fill))), th};
            SDL_FRect dst{item.centre.x - w / 2, item.centre.y - h / 2, w * item.fill, h};
            SDL_FPoint pivot{w / 2, h / 2};
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, item.rotation, &pivot, SDL_FLIP_NONE);
            return;
        }
    }
}

}  // namespace desktop
