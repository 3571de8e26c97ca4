#include "levels/ModelPlayer.h"

#include <cmath>
#include <random>
#include <vector>

#include "engine/Random.h"
#include "puzzle/EngineRandom.h"
#include "puzzle/GameTiming.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/GameState.h"
#include "puzzle/model/BoardModel.h"

using puzzle::BoardEvent;
using puzzle::GameTiming;

namespace levels {

namespace {

// The scene runs 60 frames a second; its waits end on whole frames.
constexpr long Frames(double seconds) {
    return static_cast<long>(seconds * 60.0 + 0.5);
}

// Frame numbers of the scene's play, counted as the scene's app counts them. A popup starts in
// the frame after the one that opens it; once it closes, its panel fades out and the bot taps in
// the next frame.
constexpr long kPanelFade = Frames(GameTiming::kPopupPanelFade);
// The level starts (StartGame, the clock's first step) when the goals popup, opened in the
// first frame, has shown; the first tap follows the panel's fade.
constexpr long kStartFrame = 2 + Frames(GameTiming::kGoalsPopupTime);
constexpr long kFirstTapAfterStart = kPanelFade + 1;
// A settle: gravity after the first wait, collectables and the end test after the second.
constexpr long kGravityAfterTap = Frames(GameTiming::kSettleBeforeGravity);
constexpr long kSettleFrames =
    Frames(GameTiming::kSettleBeforeGravity) + Frames(GameTiming::kSettleAfterGravity);
// A stuck board: the hint's frame starts the reshuffle's wait and opens the popup.
constexpr long kRegenerateAfterHint = Frames(GameTiming::kRegenerateDelay);
constexpr long kNextTapAfterHint = 1 + Frames(GameTiming::kRegenPopupTime) + kPanelFade + 1;
constexpr long kClockStep = Frames(GameTiming::kCountdownStep);
constexpr long kLastFrame = Frames(ModelPlayer::kMaxGameSeconds);

// One play's state: the board, the limit, the clock of a time level and the end.
class Play {
  public:
    Play(const puzzle::Level& level, const puzzle::GameConfiguration& config)
        : level_(level), model_(random_), limit_(level.limit) {
        ready_ = model_.Reset(level, config, state_);
        if (level.limitType == puzzle::LimitType::Time)
            Clock(kStartFrame);
    }

    bool ready_ = false;
    const puzzle::Level& level_;
    puzzle::EngineRandom random_;
    puzzle::GameState state_;
    puzzle::BoardModel model_;
    int limit_ = 0;
    bool finished_ = false;
    // The frame of the clock's next step, 0 when it does not run.
    long nextStep_ = 0;

    // The end test of the scene: the level ends when the limit is used up or every goal is
    // complete.
    void CheckEndGame() {
        if (finished_)
            return;
        if (limit_ == 0 || model_.AllGoalsComplete())
            finished_ = true;
    }

    // One step of a time level's clock at frame `at`.
    void Clock(long at) {
        if (limit_ <= 0) {
            nextStep_ = 0;
            CheckEndGame();
            return;
        }
        limit_ -= 1;
        nextStep_ = at + kClockStep;
    }

    // Runs the clock's steps up to frame `to`; the clock runs before a settle of the same
    // frame. Returns the frame that ended the play, or 0.
    long RunClockTo(long to) {
        while (nextStep_ > 0 && nextStep_ <= to && !finished_) {
            const long at = nextStep_;
            Clock(at);
            if (finished_)
                return at;
        }
        return 0;
    }
};

}  // namespace

bool ModelPlayer::Load(int number) {
    if (loaded_ == number && config_)
        return true;
    try {
        if (!config_)
            config_ =
                puzzle::FileUtils::LoadJsonFile<puzzle::GameConfiguration>("game_configuration");
        level_ = puzzle::FileUtils::LoadJsonFile<puzzle::Level>("Levels/" + std::to_string(number));
    } catch (const std::exception&) {
        loaded_ = 0;
        return false;
    }
    loaded_ = number;
    return true;
}

PlayResult ModelPlayer::Play(int number, uint64_t seed) {
    PlayResult result;
    if (!Load(number))
        return result;
    engine::Random::Seed(seed);
    std::mt19937_64 botRandom(seed ^ 0x9e3779b97f4a7c15ull);
    class Play play(level_, *config_);
    if (!play.ready_)
        return result;
    const bool movesLevel = level_.limitType == puzzle::LimitType::Moves;
    std::vector<int> hint;
    BoardView board;
    long tap = kStartFrame + kFirstTapAfterStart;
    while (!play.finished_ && result.moves < kMaxMoves && tap - 1 <= kLastFrame) {
        board.Read(play.model_);
        if (board.moves.empty()) {
            // The scene's hint finds no group either and reshuffles; a hint that finds one
            // the bot cannot take leaves the scene idle until its clock or the cap ends it.
            if (play.model_.FindHint(hint) != puzzle::BoardModel::Hint::Stuck) {
                play.RunClockTo(kLastFrame);
                break;
            }
            ++result.reshuffles;
            if (play.RunClockTo(tap + kRegenerateAfterHint))
                break;
            play.model_.RegenerateLevel();
            tap += kNextTapAfterHint;
            play.RunClockTo(tap - 1);
            continue;
        }
        const Move& move = board.moves[bot_.Choose(board, level_, play.state_, botRandom)];
        const auto& events = move.booster ? play.model_.DestroyBooster(move.cell, true)
                                          : play.model_.DestroyBlock(move.cell);
        for (const BoardEvent& e : events) {
            result.boostersMade += e.type == BoardEvent::Type::BoosterMade ? 1 : 0;
            result.boostersUsed += e.type == BoardEvent::Type::ChainStep ? 1 : 0;
        }
        if (movesLevel)
            play.limit_ = std::max(0, play.limit_ - 1);
        ++result.moves;
        // The settle, again after every round that collected something. A clock that ends
        // the play in a frame still lets the settle's own step of that frame run.
        long start = tap;
        while (true) {
            const long gravity = start + kGravityAfterTap;
            const long check = start + kSettleFrames;
            const long ended = play.RunClockTo(check);
            if (ended && ended < gravity)
                break;
            play.model_.ApplyGravity();
            if (ended && ended < check)
                break;
            const bool collected = !play.model_.CheckForCollectables().empty();
            // As on the scene, a round that collected leaves the end test to the next round.
            if (!collected)
                play.CheckEndGame();
            start = check;
            if (play.finished_ || !collected)
                break;
        }
        tap = start + 1;
    }
    result.stalled = !play.finished_;
    result.won = play.finished_ && play.model_.AllGoalsComplete();
    result.left = play.limit_;
    result.used = result.won ? level_.limit - play.limit_ : 0;
    result.score = play.state_.score;
    result.stars = result.won ? level_.StarsFor(play.state_.score) : 0;
    return result;
}

}  // namespace levels
