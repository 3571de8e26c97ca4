/*
 * Checks small components by stepping an App and reading the objects they act on: angles, survival
 * of a scene load, active state and a frame-rate label. Tests that need a world make their own App
 * first and then create objects in it.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "shell/AndroidCNHide.h"
#include "shell/AndroidHide.h"
#include "shell/DontDestroyScript.h"
#include "shell/Rotate.h"
#include "shell/VTFpsManager.h"

using namespace engine;

using shell::AndroidCNHide;
using shell::AndroidHide;
using shell::DontDestroyScript;
using shell::Rotate;
using shell::VTFpsManager;

TEST(Rotate, TurnsClockwiseBySpeedDegreesEveryFrame) {
    App app;
    for (int speed : {2, 5}) {
        GameObject* obj = World::Get().Create("Spinner");
        obj->AddComponent<Rotate>()->speed = speed;
        for (int frame = 1; frame <= 10; ++frame) {
            app.Step();
            // A clockwise turn is negative about z: speed 5 gives -5 after the first frame and -50
            // after the tenth.
            EXPECT_NEAR(obj->LocalEulerAngles().z, -speed * frame, 1e-3);
        }
        World::Get().Destroy(obj);
        app.Step();
    }
}

TEST(DontDestroyScript, KeepsItsWholeTreeAcrossSceneLoads) {
    App app;
    World::RegisterScene("Next", [] {});
    GameObject* kept = World::Get().Create("Kept");
    // The component sits on the child, so finding Kept after the load shows that the parent is
    // preserved too, not just the object that carries it.
    kept->CreateChild("Inner")->AddComponent<DontDestroyScript>();
    World::Get().Create("Gone");
    World::Get().LoadSceneNow("Next");
    app.Step();
    EXPECT_NE(World::Get().FindByName("Kept"), nullptr);
    EXPECT_NE(World::Get().FindByName("Inner"), nullptr);
    EXPECT_EQ(World::Get().FindByName("Gone"), nullptr);
}

// The platform hiders hide their element whenever it is enabled, also when it is shown again.
TEST(AndroidHide, HidesItsElementWheneverItIsEnabled) {
    App app;
    GameObject* plain = World::Get().Create("Plain");
    plain->AddComponent<AndroidHide>();
    GameObject* chinese = World::Get().Create("Chinese");
    chinese->AddComponent<AndroidCNHide>();
    for (GameObject* obj : {plain, chinese}) {
        EXPECT_FALSE(obj->ActiveSelf()) << obj->name;
        obj->SetActive(true);
        EXPECT_FALSE(obj->ActiveSelf()) << obj->name;
    }
}

// Over more than two seconds of frames the rate is frames ÷ time, and both counters restart.
TEST(VTFpsManager, MeasuresTheRateEveryTwoSecondsAndShowsItInOrangeAtTheTop) {
    App app;
    float frameTime = 1.0f / 60;
    // The lambda holds frameTime by reference, so the assignment further down changes the measured
    // time of this same counter.
    VTFpsManager* fps = VTFpsManager::Create([&frameTime] { return frameTime; });
    GameObject* box = fps->gameObject->Find("FPS");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(fps->label->text, "FPS: 0");
    EXPECT_EQ(fps->label->fontSize, 40);
    EXPECT_EQ(fps->label->color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(box->GetComponent<RectTransform>()->size, (Vec2{200, 200}));
    // Left edge 40 units left of the middle, top edge at the top of the 1280-high canvas.
    EXPECT_FLOAT_EQ(box->localPosition.x - 100, -40);
    // The box is 200 high about its middle, so half of it, 100, is added: y = 540 puts the top
    // edge at 640, half of 1280.
    EXPECT_FLOAT_EQ(box->localPosition.y + 100, 640);
    EXPECT_TRUE(fps->gameObject->GetComponent<Canvas>()->overrideSorting);

    // 120 frames make 2 s (not more); the 121st ends the measure.
    for (int i = 0; i < 120; ++i)
        app.Step();
    EXPECT_EQ(fps->m_FPS, 0);
    app.Step();
    EXPECT_NEAR(fps->m_FPS, 60, 0.01);
    EXPECT_EQ(fps->m_FrameCount, 0);
    EXPECT_EQ(fps->timePassed, 0);
    frameTime = 1.0f / 30;
    // 61 frames of 1/30 s make about 2.03 s, just past the limit, and 61 / 2.03 is 30; 60 frames
    // would reach only 2 s.
    for (int i = 0; i < 61; ++i)
        app.Step();
    EXPECT_NEAR(fps->m_FPS, 30, 0.01);
    // Only the beginning is compared, because summed float times can leave digits behind the 30.
    EXPECT_EQ(fps->label->text.rfind("FPS: 30", 0), 0u) << fps->label->text;
}

TEST(VTFpsManager, TheCaptionShowsTheRateInItsShortestForm) {
    EXPECT_EQ(VTFpsManager::Caption(60), "FPS: 60");
    EXPECT_EQ(VTFpsManager::Caption(59.5f), "FPS: 59.5");
    EXPECT_EQ(VTFpsManager::Caption(0), "FPS: 0");
}

TEST(VTFpsManager, WithoutAFrameTimeItCountsGameTime) {
    App app;
    VTFpsManager* fps = VTFpsManager::Create();
    app.RunFor(2.1);
    EXPECT_NEAR(fps->m_FPS, 60, 0.01);
}
