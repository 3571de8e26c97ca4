#include "desktop/TextRenderer.h"
#include "desktop/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "desktop/RichText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace desktop {

namespace {
constexpr uint64_t kKeepFrames = 300;
constexpr int kMinPixels = 6, kMaxPixels = 256;

struct PlacedRun {
    engine::Color color;
    int w, h;
    SDL_Texture* texture;
    SDL_Texture* outline;  // display style: the letters' outline, else nullptr
};

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255);
}

// The outline's width for letters of `pixels`, in the display style.
int OutlineWidth(int pixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * 0.09f)));
}
}  // namespace

std::string TextRenderer::FontPath() {
    const std::string packed = engine::Resources::Root() + "/" + kPackedFont;
#ifdef TAPSTACK_PHONE_BUILD
    return packed;  // a phone has no Debian fonts
#else
    std::error_code ec;
    return std::filesystem::is_regular_file(packed, ec)
               ? packed
               : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
#endif
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf counts its users: each renderer takes it up and gives it back on its own.
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfTaken_ = true;
    ready_ = Font(24) != nullptr;
    if (!ready_)
        engine::Log::Error("cannot open the font " + fontPath_ + ": " + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    for (auto& [key, run] : cache_)
        SDL_DestroyTexture(run.texture);
    for (auto& [size, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    if (ttfTaken_)
        TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixels);
    fonts_[pixels] = font;
    return font;
}

const TextRenderer::Run* TextRenderer::RunTexture(const std::string& text, int pixels, bool bold,
                                                  int outline) {
    std::string key =
        std::to_string(pixels) + (bold ? "b" : "") + std::to_string(outline) + '|' + text;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        TTF_Font* font = Font(pixels);
        if (!font)
            return nullptr;
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontOutline(font, outline);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
        TTF_SetFontOutline(font, 0);
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
        if (!surface)
            return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        Run run{texture, surface->w, surface->h, frame_};
        SDL_FreeSurface(surface);
        if (!texture)
            return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = cache_.emplace(std::move(key), run).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void TextRenderer::Copy(SDL_Texture* texture, const SDL_FRect& dst, float rotation,
                        SDL_FPoint pivot) {
    // Unturned text goes the plain way: the software renderer's turned copy works through a
    // temporary picture on every call.
    if (std::fabs(rotation) < 0.01f) {
        const SDL_FRect at{std::round(dst.x), std::round(dst.y), dst.w, dst.h};
        SDL_RenderCopyF(renderer_, texture, nullptr, &at);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, rotation, &pivot, SDL_FLIP_NONE);
    }
}

void TextRenderer::Draw(const DrawItem& item) {
    if (!ready_ || !item.text || item.color.a <= 0.004f)
        return;
    const auto lines = RichText::Parse(item.textValue);
    int pixels = std::clamp(static_cast<int>(std::lround(item.fontPixels)), kMinPixels, kMaxPixels);
    const bool display = item.text->display;
    std::vector<std::vector<PlacedRun>> placed;
    std::vector<int> widths;
    int lineSkip = 0;
    // Lay out at the element's size; set it smaller while it does not fit the rectangle.
    for (int attempt = 0; attempt < 6; ++attempt) {
        placed.assign(lines.size(), {});
        widths.assign(lines.size(), 0);
        TTF_Font* font = Font(pixels);
        if (!font)
            return;
        lineSkip = TTF_FontLineSkip(font);
        int widest = 0;
        for (size_t l = 0; l < lines.size(); ++l) {
            for (const auto& run : lines[l]) {
                const Run* r = RunTexture(run.text, pixels, display, 0);
                if (!r)
                    continue;
                const Run* o =
                    display ? RunTexture(run.text, pixels, true, OutlineWidth(pixels)) : nullptr;
                engine::Color c = run.color.value_or(item.color);
                c.a = run.color ? run.color->a * item.color.a : item.color.a;
                placed[l].push_back({c, r->w, r->h, r->texture, o ? o->texture : nullptr});
                widths[l] += r->w;
            }
            widest = std::max(widest, widths[l]);
        }
        const float boxW = std::fabs(item.size.x), boxH = std::fabs(item.size.y);
        const float totalH = static_cast<float>(lineSkip) * static_cast<float>(lines.size());
        float fit = 1;
        if (boxW > 1 && static_cast<float>(widest) > boxW)
            fit = boxW / static_cast<float>(widest);
        if (lines.size() > 1 && boxH > 1 && totalH > boxH * 1.15f)
            fit = std::min(fit, boxH * 1.15f / totalH);
        if (fit >= 0.98f || pixels <= kMinPixels)
            break;
        pixels = std::max(kMinPixels, static_cast<int>(static_cast<float>(pixels) * fit));
    }

    const float totalH = static_cast<float>(lineSkip) * static_cast<float>(lines.size());
    float y = item.centre.y - totalH / 2;
    const float left = item.centre.x - std::fabs(item.size.x) / 2;
    const float right = item.centre.x + std::fabs(item.size.x) / 2;
    const float shadow = std::max(1.f, static_cast<float>(pixels) * 0.06f);
    const SDL_FPoint pivotBase{item.centre.x, item.centre.y};
    for (size_t l = 0; l < placed.size(); ++l) {
        float x;
        switch (item.text->align) {
            case engine::Text::Align::Left:
                x = left;
                break;
            case engine::Text::Align::Right:
                x = right - static_cast<float>(widths[l]);
                break;
            default:
                x = item.centre.x - static_cast<float>(widths[l]) / 2;
        }
        for (const auto& run : placed[l]) {
            SDL_FRect dst{x, y, static_cast<float>(run.w), static_cast<float>(run.h)};
            SDL_FPoint pivot{pivotBase.x - dst.x, pivotBase.y - dst.y};
            if (run.outline) {
                // The outline is wider than the letters by its width on every side.
                const float grow = static_cast<float>(OutlineWidth(pixels));
                int ow = 0, oh = 0;
                SDL_QueryTexture(run.outline, nullptr, nullptr, &ow, &oh);
                const SDL_FRect around{dst.x - grow, dst.y - grow, static_cast<float>(ow),
                                       static_cast<float>(oh)};
                const SDL_FPoint aroundPivot{pivot.x + grow, pivot.y + grow};
                const engine::Color o = item.text->outlineColor;
                SDL_SetTextureColorMod(run.outline, 10, 4, 20);
                SDL_SetTextureAlphaMod(run.outline, Channel(run.color.a * o.a * 0.45f));
                Copy(run.outline, {around.x, around.y + shadow * 1.6f, around.w, around.h},
                     item.rotation, aroundPivot);
                SDL_SetTextureColorMod(run.outline, Channel(o.r), Channel(o.g), Channel(o.b));
                SDL_SetTextureAlphaMod(run.outline, Channel(run.color.a * o.a));
                Copy(run.outline, around, item.rotation, aroundPivot);
            } else {
                SDL_FRect shadowDst{dst.x, dst.y + shadow, dst.w, dst.h};
                SDL_SetTextureColorMod(run.texture, 20, 10, 40);
                SDL_SetTextureAlphaMod(run.texture, Channel(run.color.a * 0.35f));
                Copy(run.texture, shadowDst, item.rotation, pivot);
            }
            SDL_SetTextureColorMod(run.texture, Channel(run.color.r), Channel(run.color.g),
                                   Channel(run.color.b));
            SDL_SetTextureAlphaMod(run.texture, Channel(run.color.a));
            Copy(run.texture, dst, item.rotation, pivot);
            x += static_cast<float>(run.w);
        }
        y += static_cast<float>(lineSkip);
    }
}

void TextRenderer::EndFrame() {
    ++frame_;
    EvictUnusedTextures(cache_, frame_, kKeepFrames);
}

}  // namespace desktop
