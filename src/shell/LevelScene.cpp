/*
 * Sets up the level map and brings the avatar to the level to play next. Start refreshes the
 * buttons, then either places the avatar straight on its target or, after a newly unlocked level,
 * puts it on the last level selected and starts MoveAvatar. Both ways end in AvatarArrived, which
 * marks the avatar as in place and turns vertical scrolling on. Without buttons or scroll content,
 * Start makes no avatar.
 */
#include "shell/LevelScene.h"

#include <algorithm>
#include <string>

#include "engine/Animator.h"
#include "engine/Prefs.h"
#include "engine/Texts.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "puzzle/level/FileUtils.h"
#include "shell/AlertPopup.h"
#include "shell/LevelButton.h"
#include "shell/ShellServices.h"
#include "shell/StartGamePopup.h"
#include "shell/TapstackManager.h"
#include "ui/ScrollRect.h"

using engine::Vec3;

namespace shell {

int LevelScene::CurrentLevel() {
    // A counter below 1 reads as level 1.
    return std::max(engine::Prefs::GetInt("next_level"), 1);
}

LevelButton* LevelScene::ButtonOf(int level) const {
    for (LevelButton* button : levelButtons)
        if (button->numLevel == level)
            return button;
    return nullptr;
}

void LevelScene::Start() {
    // Runs before levelButtons is read, so buttons added during this call are refreshed and can be
    // targets.
    ShellServices::Get().levelSceneStarted(*this);
    const int current = CurrentLevel();
    for (LevelButton* button : levelButtons)
        button->Refresh(current);
    if (levelButtons.empty() || !scrollRect || !scrollRect->content)
        return;
    // The avatar stands on the level the counter plays: past the last authored level that is
    // one of the levels replayed.
    LevelButton* target = ButtonOf(TapstackManager::LevelForCounter(current));
    if (!target)
        target = levelButtons.back();
    // Without a template the avatar is a bare object, so the code below still has something to
    // place and move.
    auto built = avatarTemplate ? avatarTemplate() : std::make_unique<engine::GameObject>("Avatar");
    avatar = engine::World::Get().Adopt(std::move(built), scrollRect->content);

    LevelButton* from = nullptr;
    if (TapstackManager::instance && TapstackManager::instance->unlockedNextLevel)
        from = ButtonOf(TapstackManager::instance->lastSelectedLevel);
    if (from && from != target) {
        // MoveAvatar takes its start from the avatar's position, so the avatar has to stand on the
        // old button first.
        avatar->localPosition = AvatarSpotAbove(from);
        scrollRect->CenterOn(avatar->localPosition.y);
        gameObject->StartTask(MoveAvatar(this, AvatarSpotAbove(target)));
        return;
    }
    avatar->localPosition = AvatarSpotAbove(target);
    scrollRect->CenterOn(avatar->localPosition.y);
    AvatarArrived();
}

Vec3 LevelScene::AvatarSpotAbove(const LevelButton* button) const {
    Vec3 spot = button->gameObject->localPosition;
    // 0.75 map units of 160 make 120 canvas units above the button.
    spot.y += kAvatarHeight * kMapUnit;
    return spot;
}

engine::Task LevelScene::MoveAvatar(LevelScene* self, Vec3 to) {
    co_await engine::Wait(kMoveDelay);
    const Vec3 from = self->avatar->localPosition;
    for (float t = 0; t < kMoveTime;) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        // The share is capped at 1, so a late frame does not overshoot: t = 0.84 would give 1.05.
        self->avatar->localPosition = Vec3::Lerp(from, to, std::min(1.f, t / kMoveTime));
        self->scrollRect->CenterOn(self->avatar->localPosition.y);
    }
    self->AvatarArrived();
}

void LevelScene::AvatarArrived() {
    avatarInPlace = true;
    if (auto* animator = avatar->GetComponent<engine::Animator>())
        animator->SetTrigger("Float");
    scrollRect->vertical = true;
}

void LevelScene::OnLevelButtonPressed(int level) {
    const std::string path = "Levels/" + std::to_string(level);
    if (puzzle::FileUtils::FileExists(path)) {
        OpenPopup<StartGamePopup>("Popups/StartGamePopup",
                                  [level](StartGamePopup* popup) { popup->SetLevel(level); });
        return;
    }
    OpenPopup<AlertPopup>("Popups/AlertPopup", [level](AlertPopup* alert) {
        alert->SetTitle(engine::Texts::Format("level.title", {std::to_string(level)}));
        alert->SetText(engine::Texts::Get("alert.levelMissing"));
    });
}

}  // namespace shell
