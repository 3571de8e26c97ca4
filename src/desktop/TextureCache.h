#pragma once
#include <SDL.h>

#include <cstdint>

namespace desktop {

// Destroys the textures of a cache (a map whose entries have `texture` and `lastUsed`) that
// were not used in the last `keepFrames` frames; those of `largePixels` or more, which hold
// most of the memory (a scene's background), already after `keepLargeFrames`.
template <typename Map>
void EvictUnusedTextures(Map& cache, uint64_t frame, uint64_t keepFrames,
                         uint64_t keepLargeFrames = UINT64_MAX, int64_t largePixels = 0) {
    const auto large = [largePixels](SDL_Texture* texture) {
        int w = 0, h = 0;
        return texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 &&
               int64_t{w} * h >= largePixels;
    };
    for (auto it = cache.begin(); it != cache.end();) {
        const uint64_t unused = frame - it->second.lastUsed;
        if (unused > keepFrames || (unused > keepLargeFrames && large(it->second.texture))) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
