#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace shell {

// The frame-rate overlay: counts frames and their times and, every `fpsMeasuringDelta` seconds,
// takes frames ÷ elapsed time as the rate, shown as "FPS: " and the rate in orange at the top of
// the screen.
class VTFpsManager : public engine::Behaviour {
  public:
    // The seconds one frame took; empty: the frame loop's step.
    using FrameTime = std::function<float()>;
    static constexpr int kFontSize = 40;

    float fpsMeasuringDelta = 2;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
    FrameTime frameTime;
    engine::Text* label = nullptr;

    void Update() override;
    // "FPS: " and the rate in its shortest form ("60", "59.5").
    static std::string Caption(float fps);
    // The overlay on a canvas of its own above everything, kept across scene loads.
    static VTFpsManager* Create(FrameTime frameTime = {});
};

}  // namespace shell
