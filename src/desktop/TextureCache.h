#pragma once
#include <SDL.h>

#include <cstdint>

namespace desktop {

// Destroys the textures of a cache (a map whose entries have `texture` and `lastUsed`) that
// were not used in the last `keepFrames` frames.
template <typename Map>
void EvictUnusedTextures(Map& cache, uint64_t frame, uint64_t keepFrames) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
