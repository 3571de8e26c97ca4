/*
 * Builds the request layer on one game object. Awake publishes the instance and marks a root
 * object to survive scene loads. Start loads the settings, then adds components in a fixed order:
 * the event manager, whatever the first PostServices hook attaches, the request machinery, the
 * endpoint clients, and whatever the second hook attaches. OnDestroy withdraws the instance.
 */
#include "OnlineEarningFramework/Scripts/Post/WWWManager.h"

#include "OnlineEarningFramework/Scripts/Post/AppStartPost.h"
#include "OnlineEarningFramework/Scripts/Post/CoinRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/IncentiveRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotOrdersPost.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "OnlineEarningFramework/Scripts/Post/UserOnlinePost.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatPost.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginPost.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowPost.h"
#include "Vantro/Scripts/VolcanicEngineManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

using vantro::VolcanicEngineManager;

namespace earning {

// Each thread has its own pointer, null until Awake runs on that thread.
thread_local WWWManager* WWWManager::instance = nullptr;

void WWWManager::Awake() {
    instance = this;
    // Only an object without a parent is marked here; a child gets no mark of its own.
    if (!gameObject->Parent())
        engine::World::Get().DontDestroyOnLoad(gameObject);
}

void WWWManager::Start() {
    // Loaded before any component is added, so code that runs as a component attaches can already
    // read the settings.
    RewardServerSettings::Load();
    engine::GameObject& o = *gameObject;
    o.AddComponent<VolcanicEngineManager>();
    // The first of two hooks: this one runs before PostRequset is attached, the other once the
    // clients listed below have been added.
    PostServices::Get().attachBeforeRequests(o);
    // Goes on ahead of the clients: VisitorBindWeChatPost, for one, gives up without sending when
    // Machinery() returns null.
    o.AddComponent<PostRequset>();
    o.AddComponent<WechatLoginPost>();
    o.AddComponent<GameGoodsPost>();
    o.AddComponent<IngotGoodsPost>();
    o.AddComponent<UserCornucopiaPost>();
    o.AddComponent<CoinRewardPost>();
    o.AddComponent<IngotCreatePost>();
    o.AddComponent<IncentiveRewardPost>();
    o.AddComponent<GameCreatePost>();
    o.AddComponent<EnvelopesInfoPost>();
    o.AddComponent<EnvelopesUpdatePost>();
    o.AddComponent<EnvelopesRewardPost>();
    o.AddComponent<GameOrdersPost>();
    o.AddComponent<IngotOrdersPost>();
    o.AddComponent<WithdrawLargeMountShowPost>();
    o.AddComponent<GameUserInfoPost>();
    o.AddComponent<VisitorBindWeChatPost>();
    o.AddComponent<AppStartPost>();
    o.AddComponent<UserOnlinePost>();
    PostServices::Get().attachAfterClients(o);
}

void WWWManager::OnDestroy() {
    // A later manager's Awake may have replaced the pointer; destroying the older one must then
    // leave it alone.
    if (instance == this)
        instance = nullptr;
}

void WWWManager::OnApplicationPause(bool paused) {
    // Only logs; requests are neither held back nor resumed here.
    engine::Log::Debug(paused ? "WWWManager: paused" : "WWWManager: resumed");
}

}  // namespace earning
