/*
 * Brings up the SDK layer in two stages: CreateAtLoad refreshes the advert switches before it
 * builds the start object, and that object's Start then runs analytics, adverts and the first
 * design event in that order.
 */
#include "Vantro/Scripts/VantroManager.h"

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/Tool/StaticOnlineParams.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace vantro {

void VantroManager::CreateAtLoad() {
    if (engine::World::Get().FindByName(kObjectName, true))
        return;
    // The switches of the last delivery hold from the first frame on.
    VantroAdManager::RefreshSwitches();
    engine::GameObject* obj = engine::Templates::Instantiate(kTemplate, nullptr);
    if (!obj)
        return;
    // FindByName looks for this name at the top of the function, so a repeated call finds the
    // object and creates no second one.
    obj->name = kObjectName;
    engine::World::Get().DontDestroyOnLoad(obj);
}

void VantroManager::Start() {
    if (StaticOnlineParams::LOGSwitch.IsOn())
        LogTool::SetDebugLines(true);
    VantroAnalyticsManager::Instance()->Init();
    VantroAdManager::Instance()->InitAd();
    VantroAnalyticsManager::DesignEvent("Basic", "Pre_start", "Pre_start");
}

}  // namespace vantro
