/*
 * Answers score, zoom and canvas queries from the loaded configuration: each searches a list of
 * overrides and falls back to a default when no entry matches. Scores share one mixed list, while
 * zoom and canvas match share one lookup by screen size. Results are not cached, so a change to
 * the lists or defaults shows in the next call.
 */
#include "puzzle/level/GameConfiguration.h"

#include "engine/Device.h"
#include "puzzle/level/BlockScore.h"
#include "puzzle/level/BlockerScore.h"
#include "puzzle/level/BoosterScore.h"

namespace puzzle {

namespace {

// The first override of kind Override whose type equals `type`, or nullptr.
template <typename Override, typename Type>
const Override* FirstOverride(const std::vector<std::unique_ptr<TileScoreOverride>>& overrides,
                              Type type) {
    for (const auto& entry : overrides) {
        // The cast drops entries of other classes before types are compared. Numbers alone would
        // not do, as they overlap: Block2 and Ice are both 1.
        const auto* match = dynamic_cast<const Override*>(entry.get());
        if (match != nullptr && match->type == type)
            return match;
    }
    return nullptr;
}

}  // namespace

int32_t GameConfiguration::GetScore(BlockType type) const {
    const auto* match = FirstOverride<BlockScore>(tileScoreOverrides, type);
    return match != nullptr ? match->score : defaultTileScore;
}

int32_t GameConfiguration::GetScore(BoosterType type) const {
    const auto* match = FirstOverride<BoosterScore>(tileScoreOverrides, type);
    return match != nullptr ? match->score : defaultTileScore;
}

int32_t GameConfiguration::GetBlockerScore(BlockerType type) const {
    const auto* match = FirstOverride<BlockerScore>(tileScoreOverrides, type);
    return match != nullptr ? match->score : defaultTileScore;
}

float GameConfiguration::GetZoomLevel() const {
    const auto& device = engine::Device::Get();
    const auto* match = FindResolutionOverride(device.screenWidth, device.screenHeight);
    return match != nullptr ? match->zoomLevel : defaultZoomLevel;
}

float GameConfiguration::GetCanvasScalingMatch(int screenWidth, int screenHeight) const {
    const auto* match = FindResolutionOverride(screenWidth, screenHeight);
    return match != nullptr ? match->canvasScalingMatch : defaultCanvasScalingMatch;
}

// Both sides must be equal, so an entry of 1080 by 1920 does not serve a screen of 1920 by 1080.
// The pointer leads into resolutionOverrides and holds only until that vector changes.
const ResolutionOverride* GameConfiguration::FindResolutionOverride(int screenWidth,
                                                                    int screenHeight) const {
    for (const auto& entry : resolutionOverrides)
        if (entry.width == screenWidth && entry.height == screenHeight)
            return &entry;
    return nullptr;
}

}  // namespace puzzle
