#include "puzzle/hud/ProgressBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "puzzle/hud/ProgressStar.h"

namespace puzzle {

namespace {

// Where a mark goes by its threshold: at its share of the bar, 10 units to the left.
float MarkX(int32_t threshold, int32_t top, float width) {
    const float fraction = top > 0 ? static_cast<float>(threshold) / static_cast<float>(top) : 1;
    return width * fraction - width / 2 - 10;
}

}  // namespace

void ProgressBar::Fill(int32_t s1, int32_t s2, int32_t s3) {
    star1 = s1;
    star2 = s2;
    star3 = s3;
    for (ProgressStar* star : {star1Image, star2Image, star3Image})
        if (star && star->image)
            star->image->sprite = star->offSprite;
    if (progressBarImage)
        progressBarImage->fillAmount = 0;
    UpdateProgressBar(0);
}

int32_t ProgressBar::GetProgressValue(int32_t value) const {
    if (star3 <= 0)
        return 100;
    return static_cast<int32_t>(static_cast<int64_t>(value) * 100 / star3);
}

void ProgressBar::UpdateProgressBar(int32_t score) {
    if (progressBarImage)
        progressBarImage->fillAmount =
            std::clamp(static_cast<float>(GetProgressValue(score)) / 100.f, 0.f, 1.f);
    const std::pair<ProgressStar*, int32_t> marks[] = {
        {star1Image, star1}, {star2Image, star2}, {star3Image, star3}};
    for (const auto& [star, threshold] : marks)
        if (star && threshold <= score)
            star->Activate();
    // Close thresholds would put marks on top of each other: a mark keeps at least
    // `markSpacing` from the one after it, the last mark staying where its threshold says.
    float next = MarkX(star3, star3, barWidth) + markSpacing;
    for (int i = 2; i >= 0; --i) {
        const auto& [star, threshold] = marks[i];
        const float x = std::min(MarkX(threshold, star3, barWidth), next - markSpacing);
        if (star)
            star->gameObject->localPosition.x = x;
        next = x;
    }
}

}  // namespace puzzle
