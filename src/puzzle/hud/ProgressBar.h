#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace puzzle {

class ProgressStar;

// The score bar of the HUD with its three star marks.
class ProgressBar : public engine::Behaviour {
  public:
    engine::Image* progressBarImage = nullptr;
    ProgressStar* star1Image = nullptr;
    ProgressStar* star2Image = nullptr;
    ProgressStar* star3Image = nullptr;
    int32_t star1 = 0;
    int32_t star2 = 0;
    int32_t star3 = 0;
    // Width of the bar in canvas units, for placing the star marks.
    float barWidth = 400;
    // The least distance between two star marks (canvas units), so that they never overlap.
    float markSpacing = 0;

    // Level start: the thresholds, an empty bar, the marks placed.
    void Fill(int32_t s1, int32_t s2, int32_t s3);
    // Fills the bar for the score and lights the stars it reached (lit stars stay lit).
    void UpdateProgressBar(int32_t score);
    // The score as whole percent of star3; a bar without a positive star3 counts as full.
    int32_t GetProgressValue(int32_t value) const;
};

}  // namespace puzzle
