#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/DrawItem.h"

namespace desktop {

// Draws UI texts with WenQuanYi Micro Hei through SDL2_ttf: colour markup as coloured runs,
// several lines, the element's alignment, a soft shadow for legibility, and a text that is too
// wide for its rectangle is set smaller until it fits. The display style (titles, numbers)
// sets heavier letters inside an outline over a deeper shadow. Rendered runs are kept as white
// textures (tinted when drawn) while they are in use.
class TextRenderer {
  public:
    // The font within the resources; the Android app packs it there.
    static constexpr const char* kPackedFont = "Fonts/wqy-microhei.ttc";

    // The font file: the resources' copy when they hold one, else (on the desktop only) the
    // system's, from Debian's fonts-wqy-microhei.
    static std::string FontPath();

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the font could not be opened (texts are then not drawn; logged once).
    bool Ready() const { return ready_; }
    void Draw(const DrawItem& item);
    // The view pixels the item's text covers, its shadow and outline included.
    ClipRect Bounds(const DrawItem& item);
    void EndFrame();

  private:
    struct Run {
        SDL_Texture* texture;
        int w, h;
        uint64_t lastUsed;
    };
    struct PlacedRun {
        std::optional<engine::Color> color;  // its markup colour, else the item's
        Run* letters;
        Run* outline;  // display style: the letters' outline, else nullptr
    };
    // A text set in its rectangle: the runs of each line at the size that fits, and what it
    // covers around the item's centre when unturned. Kept while the text, its size and its
    // rectangle stay the same, so that a text is laid out once per change.
    struct Layout {
        std::vector<std::vector<PlacedRun>> lines;
        std::vector<int> widths;
        int pixels = 0;
        int lineSkip = 0;
        ClipRect extent;
        uint64_t lastUsed = 0;
    };
    const Layout* LayoutOf(const DrawItem& item);
    Layout Compose(const DrawItem& item);
    // Where line `l` of a layout starts, in view pixels.
    float LineLeft(const DrawItem& item, const Layout& layout, size_t l) const;
    TTF_Font* Font(int pixels);
    // A run of text set white at `pixels`: heavier when `bold`; with `outline` > 0, the
    // outline of that width around the letters instead of the letters.
    Run* RunTexture(const std::string& text, int pixels, bool bold, int outline);
    // Copies a run's texture to `dst`, turned by `rotation` degrees about `pivot`.
    void Copy(SDL_Texture* texture, const SDL_FRect& dst, float rotation, SDL_FPoint pivot);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    bool ttfTaken_ = false;  // this renderer holds SDL_ttf initialised
    std::map<int, TTF_Font*> fonts_;
    std::string fontPath_ = FontPath();
    std::unordered_map<std::string, Run> cache_;
    std::unordered_map<std::string, Layout> layouts_;
    uint64_t frame_ = 0;
};

}  // namespace desktop
