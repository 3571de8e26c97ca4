/*
 * Lays out, caches and draws texts. Draw and Bounds both go through LayoutOf, which finds a
 * finished layout by its key or has Compose build one, setting the font smaller while the text
 * overflows its rectangle. Compose gets its runs from RunTexture, which renders them in white and
 * keeps the textures. Layouts hold bare pointers into that run cache, so LayoutOf marks a layout
 * and its runs as used together, and EndFrame drops layouts before runs. Ages are counted in calls
 * of EndFrame, so it belongs once at the end of each frame.
 */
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
// About five seconds at 60 frames a second. Layouts and runs share this limit: a shorter one for
// runs would destroy textures that a kept layout still points at.
constexpr uint64_t kKeepFrames = 300;
constexpr int kMinPixels = 6, kMaxPixels = 256;

// The clamp comes before the cast because a value outside 0 to 255 does not fit a Uint8: 1.2 gives
// 255, and 0.5 gives 127, as the fraction is cut off.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255);
}

// The outline's width for letters of `pixels`, in the display style.
int OutlineWidth(int pixels) {
    // 24 pixels give 2.16, so 2; 6 pixels give 0.54, so 1. The floor of 1 matters because an
    // outline of 0 makes SDL_ttf render plain letters.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * 0.09f)));
}
}  // namespace

std::string TextRenderer::FontPath() {
    const std::string packed = engine::Resources::Root() + "/" + kPackedFont;
#ifdef TAPSTACK_PHONE_BUILD
    return packed;  // a phone has no Debian fonts
#else
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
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
    // Set only after TTF_Init succeeded, so that the destructor's TTF_Quit matches exactly one
    // successful TTF_Init.
    ttfTaken_ = true;
    // Opening one size up front tests the font file; the handle stays in fonts_ for texts of 24
    // pixels.
    ready_ = Font(24) != nullptr;
    if (!ready_)
        engine::Log::Error("cannot open the font " + fontPath_ + ": " + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    layouts_.clear();
    for (auto& [key, run] : cache_)
        SDL_DestroyTexture(run.texture);
    // Fonts have to be closed while SDL_ttf is still initialised, hence before TTF_Quit. Sizes
    // that failed to open are stored as null and skipped.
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
    // A failed open is stored too, so a size that cannot be opened is tried once and not on every
    // text.
    fonts_[pixels] = font;
    return font;
}

// Returns the cached run or renders it now; null when the font, the surface or the texture fails,
// and such a failure is not cached. The pointer stays good while other runs are added, because
// unordered_map does not move its elements when it grows; only eviction in EndFrame or the
// destructor ends it.
TextRenderer::Run* TextRenderer::RunTexture(const std::string& text, int pixels, bool bold,
                                            int outline) {
    // Bold "Hi" at 24 pixels with an outline of 2 becomes "24b2|Hi". The bar keeps a text that
    // begins with digits apart from the outline width.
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
        // The font handle is shared by all runs of this size, so outline and style go back to
        // plain for its next user.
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
        // Whole-pixel positions keep unturned letters sharp; this shifts them by at most half a
        // pixel, which the margin in Bounds covers.
        const SDL_FRect at{std::round(dst.x), std::round(dst.y), dst.w, dst.h};
        SDL_RenderCopyF(renderer_, texture, nullptr, &at);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, rotation, &pivot, SDL_FLIP_NONE);
    }
}

// Measures the text at the wanted size and retries smaller while it overflows. For example, 40
// pixels with a widest line of 300 in a box of 200 gives a fit of 0.67 and a next try at 26. Runs
// rendered for a rejected size stay in the cache until they age out.
TextRenderer::Layout TextRenderer::Compose(const DrawItem& item) {
    Layout layout;
    const auto lines = RichText::Parse(item.textValue);
    int pixels = std::clamp(static_cast<int>(std::lround(item.fontPixels)), kMinPixels, kMaxPixels);
    const bool display = item.text->display;
    // Lay out at the element's size; set it smaller while it does not fit the rectangle.
    for (int attempt = 0; attempt < 6; ++attempt) {
        layout.lines.assign(lines.size(), {});
        layout.widths.assign(lines.size(), 0);
        TTF_Font* font = Font(pixels);
        if (!font)
            return {};
        layout.lineSkip = TTF_FontLineSkip(font);
        int widest = 0;
        for (size_t l = 0; l < lines.size(); ++l) {
            for (const auto& run : lines[l]) {
                Run* r = RunTexture(run.text, pixels, display, 0);
                if (!r)
                    continue;
                // The outline is rendered from the same bold style as the letters, so that the two
                // shapes match.
                Run* o =
                    display ? RunTexture(run.text, pixels, true, OutlineWidth(pixels)) : nullptr;
                layout.lines[l].push_back({run.color, r, o});
                layout.widths[l] += r->w;
            }
            widest = std::max(widest, layout.widths[l]);
        }
        const float boxW = std::fabs(item.size.x), boxH = std::fabs(item.size.y);
        const float totalH = static_cast<float>(layout.lineSkip) * static_cast<float>(lines.size());
        float fit = 1;
        // A box side of 1 pixel or less sets no limit, which also avoids dividing by or shrinking
        // towards nothing.
        if (boxW > 1 && static_cast<float>(widest) > boxW)
            fit = boxW / static_cast<float>(widest);
        // Height counts only for several lines and may run over by 15 percent: 90 pixels of lines
        // in a box of 60 give 69 / 90, about 0.77.
        if (lines.size() > 1 && boxH > 1 && totalH > boxH * 1.15f)
            fit = std::min(fit, boxH * 1.15f / totalH);
        // An overflow of about 2 percent is accepted rather than rendering every run again for a
        // barely smaller size.
        if (fit >= 0.98f || pixels <= kMinPixels)
            break;
        pixels = std::max(kMinPixels, static_cast<int>(static_cast<float>(pixels) * fit));
    }
    layout.pixels = pixels;
    // What it covers around the centre: every run's letters, outline and shadow.
    const float totalH =
        static_cast<float>(layout.lineSkip) * static_cast<float>(layout.lines.size());
    const float grow = display ? static_cast<float>(OutlineWidth(pixels)) : 0;
    // The shadow offsets repeat those in Draw; a change there has to be made here too, or Bounds
    // no longer matches what is drawn.
    const float shadow = std::max(1.f, static_cast<float>(pixels) * 0.06f) * (display ? 1.6f : 1);
    bool any = false;
    float y = -totalH / 2;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        DrawItem at = item;
        // Measured around a centre of 0, the extent stays valid when the item moves, since the
        // layout is cached without its position.
        at.centre = {0, 0};
        float x = LineLeft(at, layout, l);
        for (const auto& run : layout.lines[l]) {
            const ClipRect r{x - grow, y - grow, x + static_cast<float>(run.letters->w) + grow,
                             y + static_cast<float>(run.letters->h) + grow + shadow};
            // The first run replaces the extent instead of joining it, so the initial rectangle
            // never widens the result.
            layout.extent = any ? ClipRect{std::min(layout.extent.left, r.left),
                                           std::min(layout.extent.top, r.top),
                                           std::max(layout.extent.right, r.right),
                                           std::max(layout.extent.bottom, r.bottom)}
                                : r;
            any = true;
            x += static_cast<float>(run.letters->w);
        }
        y += static_cast<float>(layout.lineSkip);
    }
    return layout;
}

// In a box 200 wide around 0, a line of 120 starts at -100 when left-aligned, at -20 when
// right-aligned and at -60 otherwise.
float TextRenderer::LineLeft(const DrawItem& item, const Layout& layout, size_t l) const {
    const float half = std::fabs(item.size.x) / 2;
    switch (item.text->align) {
        case engine::Text::Align::Left:
            return item.centre.x - half;
        case engine::Text::Align::Right:
            return item.centre.x + half - static_cast<float>(layout.widths[l]);
        default:
            return item.centre.x - static_cast<float>(layout.widths[l]) / 2;
    }
}

const TextRenderer::Layout* TextRenderer::LayoutOf(const DrawItem& item) {
    if (!ready_ || !item.text)
        return nullptr;
    // The key holds what Compose depends on. Position, rotation and the item's own colour are left
    // out, so a text that moves, turns or fades keeps its layout.
    std::string key = std::to_string(std::lround(item.fontPixels)) + ' ' +
                      std::to_string(std::fabs(item.size.x)) + ' ' +
                      std::to_string(std::fabs(item.size.y)) + (item.text->display ? "d" : "") +
                      std::to_string(static_cast<int>(item.text->align)) + '|' + item.textValue;
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_.emplace(std::move(key), Compose(item)).first;
    Layout& layout = it->second;
    // Its runs stay as long as it does: a layout and its runs are used in the same frames.
    layout.lastUsed = frame_;
    for (auto& line : layout.lines)
        for (auto& run : line) {
            run.letters->lastUsed = frame_;
            if (run.outline)
                run.outline->lastUsed = frame_;
        }
    return &layout;
}

ClipRect TextRenderer::Bounds(const DrawItem& item) {
    const Layout* layout = LayoutOf(item);
    if (!layout || layout->lines.empty())
        return {};
    const ClipRect& e = layout->extent;
    const float cx = item.centre.x, cy = item.centre.y;
    if (std::fabs(item.rotation) < 0.01f)
        return {cx + e.left - 1, cy + e.top - 1, cx + e.right + 1, cy + e.bottom + 1};
    // A turned text gets the square around a circle that reaches the farthest corner of its
    // extent, whatever the angle: reaches of 30 and 40 give a radius of 50, plus 1.
    const float r = std::hypot(std::max(std::fabs(e.left), std::fabs(e.right)),
                               std::max(std::fabs(e.top), std::fabs(e.bottom))) +
                    1;
    return {cx - r, cy - r, cx + r, cy + r};
}

void TextRenderer::Draw(const DrawItem& item) {
    if (!ready_ || !item.text || item.color.a <= 0.004f)
        return;
    const Layout* layout = LayoutOf(item);
    if (!layout)
        return;
    const int pixels = layout->pixels;
    const float totalH =
        static_cast<float>(layout->lineSkip) * static_cast<float>(layout->lines.size());
    float y = item.centre.y - totalH / 2;
    const float shadow = std::max(1.f, static_cast<float>(pixels) * 0.06f);
    const SDL_FPoint pivotBase{item.centre.x, item.centre.y};
    for (size_t l = 0; l < layout->lines.size(); ++l) {
        float x = LineLeft(item, *layout, l);
        for (const auto& run : layout->lines[l]) {
            engine::Color color = run.color.value_or(item.color);
            // A markup colour keeps its own alpha but is multiplied by the item's, so coloured
            // runs fade along with the rest.
            color.a = run.color ? run.color->a * item.color.a : item.color.a;
            SDL_Texture* letters = run.letters->texture;
            SDL_FRect dst{x, y, static_cast<float>(run.letters->w),
                          static_cast<float>(run.letters->h)};
            // SDL takes the pivot relative to the target's top left corner. Subtracting the run's
            // position makes all runs turn about the item's centre as one block.
            SDL_FPoint pivot{pivotBase.x - dst.x, pivotBase.y - dst.y};
            if (run.outline) {
                // The outline is wider than the letters by its width on every side.
                const float grow = static_cast<float>(OutlineWidth(pixels));
                const SDL_FRect around{dst.x - grow, dst.y - grow,
                                       static_cast<float>(run.outline->w),
                                       static_cast<float>(run.outline->h)};
                // The outline's rectangle starts further up and left by `grow`, so its pivot moves
                // by the same amount to stay on the item's centre.
                const SDL_FPoint aroundPivot{pivot.x + grow, pivot.y + grow};
                const engine::Color o = item.text->outlineColor;
                SDL_Texture* outline = run.outline->texture;
                // Colour and alpha stay set on a texture, and one run may serve several texts, so
                // both are set anew before each copy. The outline first serves as its own shadow,
                // then is drawn in its colour under the letters.
                SDL_SetTextureColorMod(outline, 10, 4, 20);
                SDL_SetTextureAlphaMod(outline, Channel(color.a * o.a * 0.45f));
                Copy(outline, {around.x, around.y + shadow * 1.6f, around.w, around.h},
                     item.rotation, aroundPivot);
                SDL_SetTextureColorMod(outline, Channel(o.r), Channel(o.g), Channel(o.b));
                SDL_SetTextureAlphaMod(outline, Channel(color.a * o.a));
                Copy(outline, around, item.rotation, aroundPivot);
            } else {
                // The pivot moves down with the shadow, so it falls straight down in the view even
                // when the text is turned.
                SDL_FRect shadowDst{dst.x, dst.y + shadow, dst.w, dst.h};
                SDL_SetTextureColorMod(letters, 20, 10, 40);
                SDL_SetTextureAlphaMod(letters, Channel(color.a * 0.35f));
                Copy(letters, shadowDst, item.rotation, pivot);
            }
            SDL_SetTextureColorMod(letters, Channel(color.r), Channel(color.g), Channel(color.b));
            SDL_SetTextureAlphaMod(letters, Channel(color.a));
            Copy(letters, dst, item.rotation, pivot);
            x += static_cast<float>(run.letters->w);
        }
        y += static_cast<float>(layout->lineSkip);
    }
}

void TextRenderer::EndFrame() {
    ++frame_;
    // Layouts go first: none may outlive a run it points at.
    std::erase_if(layouts_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > kKeepFrames;
    });
    // A run is marked whenever a layout using it is, so it is never older than that layout; once a
    // run is due here, the layouts pointing at it are already gone.
    EvictUnusedTextures(cache_, frame_, kKeepFrames);
}

}  // namespace desktop
