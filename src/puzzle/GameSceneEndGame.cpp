/*
 * Runs a level's limit, decides when the level has ended and opens the popup that fits. On time
 * levels a countdown task lowers the limit and hands the verdict to CheckEndGame, which sets
 * gameFinished through EndGame and then starts a delayed popup task. Continue clears that flag so
 * that play can go on. Tasks begun through StartRunTask are stopped together by StopRunTasks; the
 * countdown keeps a handle of its own, because it is also stopped and replaced separately.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/ArtForecast.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "puzzle/GameTiming.h"
#include "puzzle/PuzzleServices.h"
#include "puzzle/hud/GameUi.h"
#include "puzzle/popups/LosePopup.h"
#include "puzzle/popups/NoMovesOrTimePopup.h"
#include "puzzle/popups/WinPopup.h"

using engine::GameObject;
using engine::Prefs;

namespace puzzle {

namespace {

constexpr double kPenaltyStep = 0.1;

std::string MinutesAndSeconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

}  // namespace

void GameScene::UpdateLimitText() {
    if (!gameUi || !gameUi->limitText)
        return;
    gameUi->limitText->text = level.limitType == LimitType::Moves ? std::to_string(currentLimit)
                                                                  : MinutesAndSeconds(currentLimit);
}

void GameScene::StartCountdownTask() {
    // One clock at a time: a continue or the end of a penalty replaces the one that ran.
    countdown.Stop();
    countdown = gameObject->StartTask(StartCountdown());
}

void GameScene::StartRunTask(engine::Task task) {
    // Handles of finished tasks are dropped first, so the list does not grow with the number of
    // blasts in a long level.
    std::erase_if(runTasks_, [](const engine::TaskHandle& t) { return !t.Running(); });
    runTasks_.push_back(gameObject->StartTask(std::move(task)));
}

void GameScene::StopRunTasks() {
    StopCountdown();
    for (auto& task : runTasks_)
        task.Stop();
    runTasks_.clear();
    // Stopped settles do not reach their own decrement in ApplyGravityAsync, so the counter is
    // cleared here; a leftover count would make LevelDecided believe an end test is still pending.
    settlesRunning_ = 0;
}

// Puts both flags back to 0 and 1, which are also the defaults read when a key is absent. While
// the second one is 0 and cash rewards are on, CheckEndGame returns early.
void GameScene::ReleaseCashLocks() {
    if (Prefs::GetInt("CanIPopupSomeHOngbao", 0) != 0)
        Prefs::SetInt("CanIPopupSomeHOngbao", 0);
    if (Prefs::GetInt("CanICheckEndGame", 1) != 1)
        Prefs::SetInt("CanICheckEndGame", 1);
}

void GameScene::StopCountdown() {
    countdown.Stop();
}

engine::Task GameScene::StartCountdown() {
    while (true) {
        // The limit drops before the wait, so a fresh clock takes its first unit at once: from 3
        // it shows 2, 1 and 0, then waits one more step before the end test.
        if (currentLimit <= 0) {
            CheckEndGame();
            co_return;
        }
        currentLimit -= 1;
        UpdateLimitText();
        co_await engine::Wait(GameTiming::kCountdownStep);
    }
}

void GameScene::ApplyPenalty() {
    if (applyingPenalty || level.penalty <= 0)
        return;
    applyingPenalty = true;
    StartRunTask(AnimateLimitDown(level.penalty));
}

engine::Task GameScene::AnimateLimitDown(int penalty) {
    const bool timeLevel = level.limitType == LimitType::Time;
    if (timeLevel)
        StopCountdown();
    // The restarted clock takes one unit immediately, so a time level aims one higher: from 30
    // with a penalty of 5 the count stops at 26 and the clock makes it 25. A moves level counts
    // down to 25 itself.
    const int target = currentLimit - penalty + (timeLevel ? 1 : 0);
    while (true) {
        // A level that ended meanwhile keeps its limit and its clock stays stopped. A move taken
        // during the count-down may carry the limit past the target: it stops there too.
        if (gameFinished || currentLimit <= 0 || currentLimit <= target) {
            if (timeLevel && gameStarted && !gameFinished)
                StartCountdownTask();
            applyingPenalty = false;
            co_return;
        }
        currentLimit -= 1;
        UpdateLimitText();
        co_await engine::Wait(kPenaltyStep);
    }
}

void GameScene::ReCheckEndGame() {
    engine::Log::Debug("外部调用CheckEndGame()");
    CheckEndGame();
}

void GameScene::CheckEndGame() {
    engine::Log::Debug("还是进入这里呢？22222222");
    if (PuzzleServices::Get().cashRewardsOn()) {
        // The result is kept because LevelDecided must know that an end test is still due;
        // ReCheckEndGame runs the test again.
        endTestHeld_ = Prefs::GetInt("CanICheckEndGame", 1) == 0;
        if (endTestHeld_) {
            engine::Log::Debug("CanICheckEndGame现在是0");
            return;
        }
        engine::Log::Debug("CanICheckEndGame现在是1");
    }
    if (currentlyAwardingBoosters || gameFinished)
        return;
    // Only a running level ends, not one behind its goals popup or just restarted.
    if (!gameStarted)
        return;
    // The win branch comes before the loss branch, so a last move that completes the goals wins
    // even with the limit at 0. In the loss branch gameFinished can only come from the limit test
    // just below, as the guard above has already returned if it was set earlier.
    const bool allDone = model_.AllGoalsComplete();
    if (currentLimit == 0)
        EndGame();
    if (allDone) {
        // The win popup opens after the level's end shows: its art is painted meanwhile.
        engine::ArtForecast::AnnounceScene("Popups/WinPopup");
        EndGame();
        Prefs::SetInt("next_level", level.id + 1);
        PuzzleServices::Get().nextLevelUnlocked();
        if (level.limitType == LimitType::Moves && level.awardBoostersWithRemainingMoves &&
            currentLimit > 0)
            StartRunTask(AwardBoosters());
        else
            StartRunTask(OpenWinPopupAsync());
    } else if (gameFinished) {
        StartRunTask(OpenNoMovesOrTimePopupAsync());
    }
}

bool GameScene::LevelDecided() const {
    if (model_.AllGoalsComplete())
        return true;
    // At 0 the level ends in its pending end test: the settle's, the clock's or the held one. A
    // moves level that a penalty brought to 0 has none and takes one more move.
    const bool endTestPending =
        level.limitType == LimitType::Time || settlesRunning_ > 0 || endTestHeld_;
    return currentLimit <= 0 && endTestPending;
}

void GameScene::EndGame() {
    gameFinished = true;
    StopCountdown();
}

engine::Task GameScene::OpenWinPopupAsync() {
    co_await engine::Wait(endGamePopupDelay);
    FinishWonLevel();
}

void GameScene::FinishWonLevel() {
    // levelWon is asked only when cash rewards are on; if it returns true, the plain win popup is
    // not opened.
    if (PuzzleServices::Get().cashRewardsOn() && PuzzleServices::Get().levelWon(*this))
        return;
    OpenWinPopup();
}

void GameScene::OpenWinPopup() {
    engine::Log::Debug("成功过关！");
    RerawdItem();
    GameObject* parent = canvas ? canvas : gameObject;
    GameObject* panel = parent->CreateChild("Panel_white");
    panel->AddComponent<engine::RectTransform>(engine::Vec2{0, 0}, true);
    auto* image = panel->AddComponent<engine::Image>();
    image->color = engine::Color(0, 0, 0, 0);
    const uint64_t panelId = panel->Id();
    OpenPopup<WinPopup>("Popups/WinPopup", [this, panelId](WinPopup* popup) {
        // The panel is looked up by id, since it may already be gone when the popup closes and a
        // stored pointer would dangle.
        popup->onClose.push_back([panelId] {
            if (GameObject* p = engine::World::Get().FindById(panelId))
                engine::World::Get().Destroy(p);
        });
        popup->Show(*this);
    });
}

engine::Task GameScene::OpenNoMovesOrTimePopupAsync() {
    co_await engine::Wait(endGamePopupDelay);
    OpenNoMovesOrTimePopup();
}

void GameScene::OpenNoMovesOrTimePopup() {
    OpenPopup<NoMovesOrTimePopup>("Popups/NoMovesOrTimePopup",
                                  [this](NoMovesOrTimePopup* popup) { popup->SetGameScene(this); });
}

// Resumes a level that ran out. The limit is replaced, not added to, and gameFinished has to be
// cleared: with it set, CheckEndGame would return early and the level could not end again.
void GameScene::Continue() {
    gameFinished = false;
    if (level.limitType == LimitType::Time) {
        currentLimit = gameConfig.numExtraTime;
        if (gameUi && gameUi->limitText)
            gameUi->limitText->text = std::to_string(currentLimit);
        StartCountdownTask();
    } else {
        currentLimit = gameConfig.numExtraMoves;
        if (gameUi && gameUi->limitText)
            gameUi->limitText->text = std::to_string(currentLimit);
    }
}

void GameScene::OpenLosePopup() {
    PuzzleServices::Get().loseLife();
    OpenPopup<LosePopup>("Popups/LosePopup", [this](LosePopup* popup) { popup->Show(*this); });
}

}  // namespace puzzle
