#include "puzzle/hud/ProgressBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "puzzle/hud/ProgressStar.h"

namespace puzzle {

namespace {

void PlaceMark(ProgressStar* star, int32_t threshold, int32_t top, float width) {
    if (!star)
        return;
    const float fraction = top > 0 ? static_cast<float>(threshold) / static_cast<float>(top) : 1;
    star->gameObject->localPosition.x = width * fraction - width / 2 - 10;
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
    for (const auto& [star, threshold] : marks) {
        if (star && threshold <= score)
            star->Activate();
        PlaceMark(star, threshold, star3, barWidth);
    }
}

}  // namespace puzzle
