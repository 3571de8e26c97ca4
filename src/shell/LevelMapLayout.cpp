#include "shell/LevelMapLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "puzzle/level/FileUtils.h"
#include "shell/TapstackManager.h"

namespace shell {

namespace {
// The path swings left and right across the map.
constexpr float kSwing = 190;
constexpr float kSwingPerLevel = 0.7f;
}  // namespace

int LevelMapLayout::ShippedLevels() {
    const auto shipped = [](int n) {
        return puzzle::FileUtils::FileExists("Levels/" + std::to_string(n));
    };
    // A missing level inside the authored range keeps its place (it opens an alert), so the
    // whole range is looked at; levels past it count while they follow on without a gap.
    int last = 0;
    for (int n = 1; n <= TapstackManager::kLastLevel; ++n)
        if (shipped(n))
            last = n;
    if (last == TapstackManager::kLastLevel)
        while (shipped(last + 1))
            ++last;
    return last;
}

float LevelMapLayout::ContentHeight(int levels) {
    return 2 * kMargin + kLevelSpacing * static_cast<float>(std::max(levels, 1) - 1);
}

engine::Vec2 LevelMapLayout::NodePosition(float level, int levels) {
    return {kSwing * std::sin((level - 1) * kSwingPerLevel),
            -ContentHeight(levels) / 2 + kMargin + kLevelSpacing * (level - 1)};
}

engine::Vec2 LevelMapLayout::SectionSpan(int firstLevel, int levels) {
    const float half = ContentHeight(levels) / 2;
    const int last = firstLevel + kLevelsPerSection - 1;
    const float bottom = firstLevel <= 1 ? -half
                                         : NodePosition(static_cast<float>(firstLevel), levels).y -
                                               kLevelSpacing / 2;
    const float top = last >= levels
                          ? half
                          : NodePosition(static_cast<float>(last), levels).y + kLevelSpacing / 2;
    return {bottom, top};
}

}  // namespace shell
