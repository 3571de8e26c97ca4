/*
 * Builds a marquee line from its template, gives it text and an avatar, and slides it in and out.
 * Show and ShowSelf place the object and fill it through SetLine, which sets canIPlay and so lets
 * Update start the movement. isDown picks the target: it begins true, countDown clears it after
 * the rest, and Update destroys the object once it is back at StartPlace. The avatar comes later
 * through two HTTP requests, whose callbacks look the line up again by object id because it may be
 * gone by then.
 */
#include "cash/marquee/MarqueeBigPopup.h"

#include <cmath>
#include <filesystem>

#include "cash/shared/CashTexts.h"
#include "cash/shared/YuanText.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PictureCodec.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeSprites.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/Time.h"
#include "engine/Utf16.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "ui/UiFactory.h"

using earning::WithdrawLargeMountShowData;
using ui::BaseScene;
using ui::UiFactory;

namespace cash {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr const char* kNameColor = "#5c69b5";
constexpr const char* kAmountColor = "#d93d34";
constexpr int kMarqueeSortingOrder = 200;
const engine::Vec2 kStripSize{640, 76};
// While a popup is open: above the game scene's background, below the popups and their panel.
constexpr int kUnderPopupsSortingOrder = -1;

// The mask's stars are added here, after the one character MaskedName leaves: "Anna" is shown as
// "A***", and an empty name, for which MaskedName gives "*", as "****".
std::string Line(const std::string& nickname, const std::string& amount) {
    const std::string name =
        std::string("<color=") + kNameColor + ">" +
        CashTexts::AsText(MarqueeBigPopup::MaskedName(CashTexts::ServerWords(nickname, ""))) +
        "***</color>";
    const std::string paid =
        std::string("<color=") + kAmountColor + ">" + CashTexts::Yuan(amount) + "</color>";
    return engine::Texts::Format("cash.marquee", {name, paid});
}

MarqueeBigPopup* Place() {
    GameObject* obj = engine::Templates::Instantiate(MarqueeBigPopup::kTemplate,
                                                     engine::World::Get().FindByName("Canvas"));
    if (!obj)
        return nullptr;
    // On the game scene it slides in over the balance strip, whose band leaves room for it, on a
    // second layer of its see-through strip, so that the balances do not show through the line.
    if (const puzzle::GameScene* scene = puzzle::GameScene::instance) {
        obj->localPosition.y = scene->layout.marquee.centre;
        // Update looks this child up by the name "Backing" to hide it under popups, so the two
        // names must stay the same.
        if (MarqueeBigPopup* line = obj->GetComponent<MarqueeBigPopup>(); line && line->AllPlace)
            UiFactory::Picture(line->AllPlace, "Backing", "MarqueeStrip", kStripSize, {0, 0})
                ->gameObject->SetSiblingIndex(0);
    }
    return obj->GetComponent<MarqueeBigPopup>();
}

// An object marked for destruction can still be found in the world, so it is treated as gone here.
MarqueeBigPopup* Alive(uint64_t id) {
    GameObject* obj = engine::World::Get().FindById(id);
    return obj && !obj->MarkedForDestroy() ? obj->GetComponent<MarqueeBigPopup>() : nullptr;
}

// Moves `from` toward `to` by at most `step`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Returning the target itself keeps the last step from overshooting, and the division below
    // cannot meet a zero length.
    if (length <= step || length == 0)
        return to;
    return from + d * (step / length);
}

float SquaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

std::string MarqueeBigPopup::PageUrl(const std::string& url) {
    return url.find("http") == std::string::npos ? "http://" + url : url;
}

std::string MarqueeBigPopup::MaskedName(const std::string& nickname) {
    // substr counts bytes, so the length of the whole first character is asked for; a fixed 1
    // would cut a multi-byte character apart.
    const size_t length = engine::Utf16::CharacterLength(nickname, 0);
    return length == 0 ? "*" : nickname.substr(0, length);
}

std::string MarqueeBigPopup::ServerLine(const std::string& nickname, int cash) {
    // The server's amount is an integer in hundredths, so 12345 stands for 123.45 yuan; OwnLine
    // gets its amount as text already.
    return Line(nickname, YuanText::FromHundredths(cash));
}

std::string MarqueeBigPopup::OwnLine(const std::string& nickname, const std::string& amount) {
    return Line(nickname, amount);
}

void MarqueeBigPopup::Start() {
    canvas_ = gameObject->GetComponent<engine::Canvas>();
    scene_ = engine::ComponentRef<BaseScene>(BaseScene::Holding(gameObject));
}

void MarqueeBigPopup::Update() {
    const BaseScene* scene = scene_.Get();
    const bool underPopups = scene && scene->HasOpenPopups();
    if (canvas_)
        canvas_->sortingOrder = underPopups ? kUnderPopupsSortingOrder : kMarqueeSortingOrder;
    // Under a popup the line keeps its see-through strip alone.
    if (GameObject* backing = AllPlace ? AllPlace->Find("Backing") : nullptr)
        backing->SetActive(!underPopups);
    // The sorting order above is set even for a line that is not moving yet.
    if (!canIPlay || !AllPlace)
        return;
    GameObject* target = isDown ? FinishPlace : StartPlace;
    if (!target)
        return;
    const float step = kSpeed * engine::Time::DeltaTime();
    AllPlace->localPosition = MoveTowards(AllPlace->localPosition, target->localPosition, step);
    // The radius is about 57 units (the root of 3276.8), so the slide from 720 to 0 counts as
    // arrived after some 663 units, about one second at 640 units per second. The strip still
    // covers the remaining distance during the rest.
    if (SquaredDistance(AllPlace->localPosition, target->localPosition) > kArrivedSquared)
        return;
    if (isDown) {
        // The arrival test holds in every frame of the rest, so this flag lets only the first one
        // start countDown.
        if (canIJudge) {
            canIJudge = false;
            gameObject->StartTask(countDown());
        }
    } else {
        canIPlay = false;
        engine::World::Get().Destroy(gameObject);
    }
}

engine::Task MarqueeBigPopup::countDown() {
    co_await engine::Wait(kRestSeconds);
    // Nothing moves here; the next Update sees the flag and heads for StartPlace.
    isDown = false;
}

void MarqueeBigPopup::OnDestroy() {
    // The name is empty unless ShowAvatar registered a picture for this line.
    if (!avatarSprite_.empty())
        engine::RuntimeSprites::Remove(avatarSprite_);
}

void MarqueeBigPopup::SetLine(const std::string& line) {
    if (TipText_1)
        TipText_1->text = line;
    if (TipText_2)
        TipText_2->gameObject->SetActive(false);
    // The line may move as soon as its text is set; it does not wait for the avatar.
    canIPlay = true;
}

void MarqueeBigPopup::refresh(const WithdrawLargeMountShowData& data) {
    // Leaving before SetLine keeps canIPlay false, which tells Show that there is nothing to
    // display.
    if (!data.data || !data.data->list || data.data->list->empty())
        return;
    const auto& item = data.data->list->front();
    DownSprite(item.avatar);
    SetLine(ServerLine(item.nickname, item.cash));
}

void MarqueeBigPopup::refreshSelf(const std::string& num) {
    DownSprite(engine::Prefs::GetString("PlayerHead", ""));
    SetLine(OwnLine(engine::Prefs::GetString("PlayerNickname", ""), num));
}

void MarqueeBigPopup::CheckPageUrl(const std::string& url, std::function<void(bool)> answer) {
    // Only the status of this reply is used and its body is dropped; DownSprite requests the
    // address again for the picture.
    engine::Http::Get(PageUrl(url), kUserAgent,
                      engine::Http::Limits{kMaxAvatarBytes, kAvatarSeconds},
                      [answer = std::move(answer)](const engine::HttpResponse& r) {
                          answer(r.transportOk && r.status == 200);
                      });
}

void MarqueeBigPopup::DownSprite(const std::string& url) {
    if (url.empty())
        return;
    // The callbacks capture the id and not `this`, since the line can be destroyed while a request
    // is running.
    const uint64_t id = gameObject->Id();
    CheckPageUrl(url, [id, url](bool usable) {
        if (!usable || !Alive(id)) {
            engine::Log::Debug("marquee avatar not usable: the template's stays");
            return;
        }
        engine::Http::Get(PageUrl(url), kUserAgent,
                          engine::Http::Limits{kMaxAvatarBytes, kAvatarSeconds},
                          [id](const engine::HttpResponse& r) {
                              MarqueeBigPopup* line = Alive(id);
                              if (line && r.transportOk && r.status == 200)
                                  line->ShowAvatar(r.body);
                          });
    });
}

void MarqueeBigPopup::ShowAvatar(const std::string& bytes) {
    std::optional<engine::Picture> picture = engine::PictureCodec::Decode(bytes);
    if (!picture)
        return;  // not a picture: the template's avatar stays
    engine::App* app = engine::App::Current();
    // The file is written before the picture is moved into RuntimeSprites below, after which it
    // could no longer be read.
    if (app && !app->Options().dataDir.empty())
        engine::PictureCodec::WritePng(
            (std::filesystem::path(app->Options().dataDir) / kAvatarFile).string(), *picture);
    if (!HeadImage)
        return;
    // One name serves the line for its whole life, so OnDestroy has a single sprite to remove.
    if (avatarSprite_.empty())
        avatarSprite_ = engine::RuntimeSprites::NewName("MarqueeAvatar/");
    engine::RuntimeSprites::Put(avatarSprite_, std::move(*picture));
    HeadImage->sprite = avatarSprite_;
}

MarqueeBigPopup* MarqueeBigPopup::Show(const WithdrawLargeMountShowData& data) {
    MarqueeBigPopup* line = Place();
    if (!line)
        return nullptr;
    line->refresh(data);
    // refresh found no entry, so the object just placed would stay on the canvas without ever
    // moving or removing itself.
    if (!line->canIPlay) {
        engine::World::Get().Destroy(line->gameObject);
        return nullptr;
    }
    return line;
}

MarqueeBigPopup* MarqueeBigPopup::ShowSelf(const std::string& num) {
    MarqueeBigPopup* line = Place();
    // No check of canIPlay is needed here, because refreshSelf sets a line in every case.
    if (line)
        line->refreshSelf(num);
    return line;
}

void MarqueeBigPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = std::make_unique<GameObject>("MarqueeBigPopup");
        obj->AddComponent<engine::RectTransform>(engine::Vec2{720, 90});
        // At the top, clear of the popups' close buttons below it.
        obj->localPosition = {0, 445, 0};
        auto* canvas = obj->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kMarqueeSortingOrder;
        auto* line = obj->AddComponent<MarqueeBigPopup>();
        GameObject* root = obj.get();
        line->StartPlace = UiFactory::Box(root, "StartPlace", {0, 0}, {720, 0});
        line->FinishPlace = UiFactory::Box(root, "FinishPlace", {0, 0}, {0, 0});
        // The strip starts at StartPlace, out of view: 640 wide and centred at 720, it spans 400
        // to 1040, while the 720 wide root ends at 360.
        GameObject* all =
            UiFactory::Picture(root, "AllPlace", "MarqueeStrip", kStripSize, {720, 0})->gameObject;
        line->AllPlace = all;
        line->HeadImage = UiFactory::Picture(all, "HeadImage", "Avatar0", {60, 60}, {-280, 0});
        line->TipText_1 = UiFactory::Label(all, "TipText_1", "", {520, 60}, {30, 0}, 28);
        line->TipText_2 = UiFactory::Label(all, "TipText_2", "", {520, 60}, {30, 0}, 28);
        return obj;
    });
}

}  // namespace cash
