/*
 * Gives engine::Templates a builder, not an object; each run of the builder makes a new host with
 * its WWWManager attached and passes ownership to whoever ran it.
 */
#include "OnlineEarningFramework/Scripts/Post/PostContent.h"

#include "OnlineEarningFramework/Scripts/Post/WWWManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace earning {

void RegisterPostContent() {
    engine::Templates::Register(WWWManager::kTemplate, [] {
        auto obj = std::make_unique<engine::GameObject>("WWWManager");
        obj->AddComponent<WWWManager>();
        return obj;
    });
}

}  // namespace earning
