#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowData.h"
#include "engine/ComponentRef.h"
#include "engine/Task.h"
#include "ui/BaseScene.h"

namespace engine {
class Canvas;
}

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace cash {

// One line of the withdrawal marquee (template "Hongbao/MarqueeBigPopup", placed under
// "Canvas"): "a player (name masked after its first character) withdrew so much", with an
// avatar downloaded from the line's address. It slides from StartPlace to FinishPlace, rests
// 2 seconds, slides back and removes itself.
class MarqueeBigPopup : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Hongbao/MarqueeBigPopup";
    // The browser identity the avatar requests present.
    static constexpr const char* kUserAgent =
        "Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko";
    // An avatar larger than this, or slower than kAvatarSeconds, counts as not downloaded.
    static constexpr size_t kMaxAvatarBytes = 2 * 1024 * 1024;
    static constexpr double kAvatarSeconds = 10.0;
    // The file the last downloaded avatar is written to, in the data folder.
    static constexpr const char* kAvatarFile = "02.png";
    // Movement in canvas units: 5 world units per second of a view 10 world units (1280 canvas
    // units) high, and "arrived" within a squared distance of 0.2 world units².
    static constexpr float kSpeed = 5 * 128.0f;
    static constexpr float kArrivedSquared = 0.2f * 128.0f * 128.0f;
    static constexpr double kRestSeconds = 2.0;

    engine::Image* HeadImage = nullptr;
    engine::Text* TipText_1 = nullptr;
    engine::Text* TipText_2 = nullptr;
    engine::GameObject* StartPlace = nullptr;
    engine::GameObject* FinishPlace = nullptr;
    engine::GameObject* AllPlace = nullptr;
    bool canIPlay = false;
    bool isDown = true;
    bool canIJudge = true;

    void Start() override;
    // Each frame: the movement, and the line's place in the drawing order (below the popups
    // while the scene has one open, so that it never covers their buttons).
    void Update() override;
    void OnDestroy() override;
    // A line for the first large withdrawal of the reply.
    void refresh(const earning::WithdrawLargeMountShowData& data);
    // A line for the player's own withdrawal of `num` 元 (the caller's amount text).
    void refreshSelf(const std::string& num);
    engine::Task countDown();
    // Checks the address, then downloads the picture and shows it as the avatar.
    void DownSprite(const std::string& url);
    // Answers (later, through `answer`) whether the address can be fetched.
    static void CheckPageUrl(const std::string& url, std::function<void(bool)> answer);

    // The address as it is requested: "http://" in front when it has no "http".
    static std::string PageUrl(const std::string& url);
    // The shown name: the first character of the name, "*" for none.
    static std::string MaskedName(const std::string& nickname);
    // The two texts of a line.
    static std::string ServerLine(const std::string& nickname, int cash);
    static std::string OwnLine(const std::string& nickname, const std::string& amount);

    // Places a marquee line under "Canvas" for the reply (none when its list is empty).
    static MarqueeBigPopup* Show(const earning::WithdrawLargeMountShowData& data);
    // Places the player's own line.
    static MarqueeBigPopup* ShowSelf(const std::string& num);
    static void Register();

  private:
    void SetLine(const std::string& line);
    void ShowAvatar(const std::string& bytes);
    std::string avatarSprite_;
    // The scene the line is on (its popups) and the line's own canvas.
    engine::ComponentRef<ui::BaseScene> scene_;
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace cash
