/*
 * Finds the scene that holds the button and opens the follow-us popup in it; without a scene it
 * logs an error and opens nothing.
 */
#include "Vantro/Scripts/Setting/FollowUsButton.h"

#include "Vantro/Scripts/Setting/FollowUsView.h"
#include "engine/Log.h"
#include "ui/BaseScene.h"

using ui::BaseScene;

namespace vantro {

void FollowUsButton::OnClick() {
    BaseScene* scene = BaseScene::Holding(gameObject);
    if (!scene) {
        engine::Log::Error("FollowUsButton: no scene to show the follow-us view in");
        return;
    }
    scene->OpenPopup<FollowUsView>(FollowUsView::kTemplate);
}

}  // namespace vantro
