/*
 * Lays a table of popup buttons out in two columns on the home screen, with two request buttons
 * beneath them. A press on a popup button passes its table index, and the entry there says which
 * popup to open and how to dress it. The request buttons post to the server and their static reply
 * handlers report through toasts. The login handler also writes the stored token and the login
 * flag.
 */
#include "cash/scene/HomeSceneCashButtons.h"

#include <string>

#include "OnlineEarningFramework/Scripts/Post/GameUserInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginPost.h"
#include "cash/envelopes/CashHongbaoPopup.h"
#include "cash/envelopes/CashWithdrawalPopup.h"
#include "cash/envelopes/HongbaoGuidePopup.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "cash/shared/ToastPopup.h"
#include "cash/withdrawals/PiggyBankPopup.h"
#include "cash/withdrawals/WithdrawalHongbaoPopup.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Texts.h"
#include "shell/HomeScene.h"
#include "ui/UiFactory.h"

using earning::GameUserInfoData;
using earning::GameUserInfoPost;
using earning::WechatLoginData;
using earning::WechatLoginPost;
using shell::HomeScene;
using ui::UiFactory;

namespace cash {

using engine::Prefs;
using engine::Texts;
using engine::Vec2;

namespace {

// How a popup button's envelope popup is dressed: not an envelope, the level's background, or
// the lucky one's.
enum class Background { None, Level, Lucky };

// One row of the button table. The caption is a text key, looked up when the button is made, and
// two rows may share a popup template and differ only in background.
struct PopupButton {
    const char* name;
    const char* icon;
    const char* caption;
    const char* popup;
    Background background;
};

// The left column first, then the right one, from the top.
const PopupButton kPopupButtons[] = {
    {"Hongbao", "HongbaoClosed", "cash.hongbao", HongbaoPopup::kTemplate, Background::Level},
    {"Lucky", "HongbaoClosed", "cash.lucky", HongbaoPopup::kTemplate, Background::Lucky},
    {"Guide", "HongbaoOpened", "cash.guide", HongbaoGuidePopup::kTemplate, Background::None},
    {"CashHongbao", "HongbaoClosed", "cash.cashHongbao", CashHongbaoPopup::kTemplate,
     Background::None},
    {"CashWithdrawal", "CashNote", "cash.cash", CashWithdrawalPopup::kTemplate, Background::None},
    {"WithdrawalHongbao", "HongbaoClosed", "cash.withdrawal", WithdrawalHongbaoPopup::kTemplate,
     Background::None},
    {"PiggyBank", "Ingot", "cash.piggyBank", PiggyBankPopup::kTemplate, Background::None},
};
// Two columns of four hold eight buttons, and the table fills seven: four on the left, three on
// the right. A ninth entry would land on top of the fifth.
constexpr size_t kRowsPerColumn = 4;

// The columns inside the screen's sides, captions included, below the title plate and clear of
// the play button and the sound and music switches.
constexpr float kColumnX = 288;
// With steps of 120 the rows stand at 150, 30, -90 and -210.
constexpr float kTopY = 150;
constexpr float kStep = 120;
// The two request buttons under the sound and music switches.
const Vec2 kRequestButtonSize{220, 70};
// One more step below the last row: -210 - 120.
constexpr float kRequestY = -330;
// Buttons 220 wide, centred 120 to either side of the middle, leave a gap of 20 between them.
constexpr float kRequestX = 120;

}  // namespace

HomeSceneCashButtons* HomeSceneCashButtons::InstallIn(HomeScene& scene) {
    auto* buttons = scene.gameObject->AddComponent<HomeSceneCashButtons>();
    // Set before PlaceButtons, which takes the canvas from it.
    buttons->scene = &scene;
    buttons->PlaceButtons();
    return buttons;
}

void HomeSceneCashButtons::PlaceButtons() {
    engine::GameObject* canvas = scene->canvas ? scene->canvas : scene->gameObject;
    for (size_t i = 0; i < std::size(kPopupButtons); ++i) {
        const PopupButton& b = kPopupButtons[i];
        const float x = i < kRowsPerColumn ? -kColumnX : kColumnX;
        // The remainder restarts the rows for the second column. The piggy bank, index 6, stands
        // on the right in row 2, at y 150 - 240 = -90.
        const float y = kTopY - kStep * static_cast<float>(i % kRowsPerColumn);
        CashUi::HudButton(canvas, b.name, b.icon, Texts::Get(b.caption), {x, y},
                          [this, i] { OnPopupButtonPressed(i); });
    }
    UiFactory::Button(canvas, "Request", Texts::Get("cash.request"), kRequestButtonSize,
                      {-kRequestX, kRequestY}, [this] { OnRequestButtonPressed(); });
    UiFactory::Button(canvas, "UserInfo", Texts::Get("cash.userInfo"), kRequestButtonSize,
                      {kRequestX, kRequestY}, [this] { OnUserInfoButtonPressed(); });
}

// The index points into kPopupButtons; one past its end is ignored.
void HomeSceneCashButtons::OnPopupButtonPressed(size_t index) {
    if (index >= std::size(kPopupButtons))
        return;
    const PopupButton& b = kPopupButtons[index];
    // These popups open by template name alone and receive no server data from here.
    if (b.background == Background::None) {
        scene->OpenPopup(b.popup);
        return;
    }
    const bool level = b.background == Background::Level;
    // The typed opening is needed because the background is chosen by a method of HongbaoPopup.
    // True gives the level's background, false the lucky one's.
    scene->OpenPopup<HongbaoPopup>(
        b.popup, [level](HongbaoPopup* popup) { popup->LevelOrLuckyBackground(level); });
}

// recordLogin is static and touches no member, so the reply needs no tie to the life of this
// component.
void HomeSceneCashButtons::OnRequestButtonPressed() {
    if (WechatLoginPost::instance)
        WechatLoginPost::instance->PostWWW(recordLogin);
}

void HomeSceneCashButtons::OnUserInfoButtonPressed() {
    if (GameUserInfoPost::instance)
        GameUserInfoPost::instance->PostWWW(sayUserInfo);
}

void HomeSceneCashButtons::recordLogin(const WechatLoginData& data) {
    if (data.data && !data.data->token.empty())
        Prefs::SetString("localToken", data.data->token);
    // Judged by what is stored after the write above, not by the reply alone: a reply without a
    // token still counts as logged in when an earlier token is there. The default "0" stands for
    // no token.
    const bool logined = Prefs::GetString("localToken", "0") != "0";
    Prefs::SetInt("isLogined", logined ? 1 : 0);
    // A usable reply can still say that the login failed, namely when no token is stored. Other
    // replies toast the server's reason, or the login failure text if there is none.
    if (CashReply::Usable(data))
        ToastPopup::Show(Texts::Get(logined ? "cash.loggedIn" : "cash.loginFailed"));
    else
        CashReply::SayRefusal(data, Texts::Get("cash.loginFailed"));
}

void HomeSceneCashButtons::sayUserInfo(const GameUserInfoData& data) {
    if (!CashReply::Usable(data)) {
        CashReply::SayRefusal(data, CashTexts::NoAnswer());
        return;
    }
    // The reply's data may be read here because Usable has checked that it is present. The coin
    // comes first and the ingot second, and the text's placeholders depend on that order.
    ToastPopup::Show(Texts::Format(
        "cash.userInfoShown", {std::to_string(data.data->coin), std::to_string(data.data->ingot)}));
}

}  // namespace cash
