/*
 * Measures the frame rate over a window of time and writes it to an on-screen label. Create builds
 * the object, canvas and text and hooks up the label; Update then adds up frames and seconds and,
 * when the window is over, turns them into a rate and starts again from zero.
 */
#include "shell/VTFpsManager.h"

#include <charconv>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/DontDestroyScript.h"

using engine::Vec2;

namespace shell {

namespace {

// Above the scene fade.
constexpr int kSortingOrder = 32000;
const engine::Color kOrange(1, 0.5f, 0, 1);
const Vec2 kBox{200, 200};
// The box's left edge lies this far left of the screen's middle, its top at the screen's top.
constexpr float kLeftOfMiddle = 40;

}  // namespace

void VTFpsManager::Update() {
    ++m_FrameCount;
    timePassed += frameTime ? frameTime() : engine::Time::DeltaTime();
    // Until the window is passed the last rate stays shown. With a window of 2 and frames of 0.25
    // seconds, the ninth frame ends it at 2.25: 9 / 2.25 = 4.
    if (timePassed > fpsMeasuringDelta) {
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        timePassed = 0;
        m_FrameCount = 0;
    }
    if (label)
        label->text = Caption(m_FPS);
}

std::string VTFpsManager::Caption(float fps) {
    char digits[32];
    // to_chars writes no terminating zero, so the string is built from the range up to its end
    // pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, fps).ptr;
    return "FPS: " + std::string(digits, end);
}

VTFpsManager* VTFpsManager::Create(FrameTime frameTime) {
    engine::GameObject* root = engine::World::Get().Create("VTFpsManager");
    root->AddComponent<DontDestroyScript>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    root->AddComponent<engine::RectTransform>(canvas->referenceResolution, true);
    engine::GameObject* box = root->CreateChild("FPS");
    box->AddComponent<engine::RectTransform>(kBox);
    // The position is that of the box's centre, from the screen's middle: x = 200 / 2 - 40 = 60
    // puts the left edge at 60 - 100 = -40.
    box->localPosition = {kBox.x / 2 - kLeftOfMiddle, (canvas->referenceResolution.y - kBox.y) / 2,
                          0};
    auto* text = box->AddComponent<engine::Text>(Caption(0), kFontSize);
    text->color = kOrange;
    text->align = engine::Text::Align::Left;
    auto* manager = root->AddComponent<VTFpsManager>();
    manager->frameTime = std::move(frameTime);
    manager->label = text;
    return manager;
}

}  // namespace shell
