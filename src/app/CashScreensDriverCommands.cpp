/*
 * Lets a driver script observe and press the cash screens. One state provider reads stored keys,
 * manager instances and the scene's top popup, and writes them as JSON; the button lists give the
 * names that a script may press on each template. The popup parts all go through FindScene and
 * TopPopup, so they describe just the popup in front. The reading helpers change nothing in the
 * game.
 */
#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"
#include "cash/envelopes/CashHongbaoManager.h"
#include "cash/envelopes/CashHongbaoPopup.h"
#include "cash/envelopes/CashWithdrawalPopup.h"
#include "cash/envelopes/CountDownTextManager.h"
#include "cash/envelopes/FloatHongbaoManager.h"
#include "cash/envelopes/OnlineHongbao.h"
#include "cash/wallet/LoginDays.h"
#include "cash/withdrawals/ExplainPopup.h"
#include "cash/withdrawals/PiggyBankPopup.h"
#include "cash/withdrawals/WithdrawalHongbaoPopup.h"
#include "cash/withdrawals/WithdrawalRecordItem.h"
#include "cash/withdrawals/WithdrawalRecordPopup.h"
#include "cash/withdrawals/WithdrawalSuccessPopup.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "ui/BaseScene.h"
#include "ui/Toggle.h"

using ui::BaseScene;
using ui::Toggle;

namespace app {

using cash::CashHongbaoManager;
using cash::CashHongbaoPopup;
using cash::CashWithdrawalPopup;
using cash::CountDownTextManager;
using cash::ExplainPopup;
using cash::FloatHongbaoManager;
using cash::LoginDays;
using cash::OnlineHongbao;
using cash::PiggyBankPopup;
using cash::WithdrawalHongbaoPopup;
using cash::WithdrawalRecordItem;
using cash::WithdrawalRecordPopup;
using cash::WithdrawalScreen;
using cash::WithdrawalSuccessPopup;
using engine::Prefs;
using Json = ScriptDriver::Json;

namespace {

// Searches the world's roots in order and returns the first scene component in their trees, or
// null when no scene is loaded.
BaseScene* FindScene() {
    for (const auto& root : engine::World::Get().Roots())
        if (auto* scene = root->GetComponentInChildren<BaseScene>())
            return scene;
    return nullptr;
}

// Gives the component T of the scene's front popup. The result is null without a scene, without a
// popup, or when the front popup has no T, so a screen covered by another popup counts as not
// open.
template <typename T>
T* TopPopup() {
    const BaseScene* scene = FindScene();
    engine::GameObject* top = scene ? scene->TopPopup() : nullptr;
    return top ? top->GetComponent<T>() : nullptr;
}

// Reports what a player could read: a missing text, or one hidden by itself or by a parent, gives
// null, while a visible empty text gives "".
Json TextOf(const engine::Text* text) {
    if (!text || !text->gameObject->ActiveInHierarchy())
        return nullptr;
    return text->text;
}

// The online envelope: its button, the countdown text (null while hidden) and its keys.
Json OnlineState() {
    // Stays null outside the puzzle scene. The button then reads false and the countdown text
    // null, but the three stored numbers are still reported because they come from Prefs.
    const OnlineHongbao* online =
        puzzle::GameScene::instance
            ? puzzle::GameScene::instance->gameObject->GetComponent<OnlineHongbao>()
            : nullptr;
    return {{"button",
             online && online->OnlineHongbaoButton && online->OnlineHongbaoButton->ActiveSelf()},
            {"countDownText", online ? TextOf(online->OnlineHongbaoCountDownText) : Json()},
            {"countDown", Prefs::GetInt(CountDownTextManager::kCountDownKey, 0)},
            {"remainTimes", Prefs::GetInt(OnlineHongbao::kRemainTimes, 0)},
            {"interval", Prefs::GetInt(OnlineHongbao::kInterval, 0)}};
}

// The cash envelope's uses and cool-down, the last progress the server gave, and the open
// cash-progress screen's texts.
Json CashState() {
    // "progress" is present from the start and stays null until the manager holds server data,
    // whereas "screen" is added only while the cash-progress popup is in front.
    Json state = {{"remainTimes", Prefs::GetInt(CashHongbaoManager::kRemainTimes, 0)},
                  {"coolDown", Prefs::GetInt(CashHongbaoManager::kCountDown, 0)},
                  {"closeInLevelTwo", Prefs::GetInt(CashHongbaoManager::kCloseInLevelTwo, 0)},
                  {"progress", nullptr}};
    const CashHongbaoManager* manager = CashHongbaoManager::instance;
    // Each link is tested before the next is followed, since the manager, its reply and the
    // reply's data can each be absent.
    if (manager && manager->envelopesInfoData && manager->envelopesInfoData->data)
        state["progress"] = manager->envelopesInfoData->data->current_progress;
    if (const auto* screen = TopPopup<CashWithdrawalPopup>())
        state["screen"] = {{"percent", screen->progress},
                           {"added", TextOf(screen->AddText)},
                           {"current", TextOf(screen->CurrentText)},
                           {"missing", TextOf(screen->PopText)}};
    return state;
}

// Apart from "open", which LoginDays works out, these are the raw stored values, with 0 or an
// empty text for a key not yet stored.
Json PiggyBankState() {
    return {{"open", LoginDays::BankOpenToday()},
            {"withdrawnToday", Prefs::GetInt(LoginDays::kPiggyBankWithdrawalToday, 0)},
            {"openedToday", Prefs::GetInt(LoginDays::kPiggyBankOpenTime, 0)},
            {"openedThisRun", Prefs::GetInt(LoginDays::kPiggyBankOpenThisTime, 0)},
            {"loginToday", Prefs::GetString(LoginDays::kLoginToday, "")},
            {"loginYesterday", Prefs::GetString(LoginDays::kLoginYesterday, "")}};
}

// The open withdrawal screen or piggy bank: balance texts, options and the selection.
void AddScreenState(Json& s) {
    // Asks for the type WithdrawalScreen, through which the piggy bank is read too; the cast
    // further down tells the two apart.
    const auto* screen = TopPopup<WithdrawalScreen>();
    if (!screen)
        return;
    Json options = Json::array();
    for (const Toggle* toggle : screen->ToggleList) {
        // Hidden toggles are left out, so a place in "options" can differ from the place in
        // ToggleList: with the second of three hidden, the third is reported at index 1.
        if (!toggle->gameObject->ActiveSelf())
            continue;
        // Every visible toggle must have a "Label" child, as the lookup is followed unchecked; a
        // label without a Text component merely gives null.
        Json option = {
            {"label", TextOf(toggle->gameObject->Find("Label")->GetComponent<engine::Text>())},
            {"on", toggle->isOn}};
        // The use counter is optional, so "uses" is missing for a toggle without that child and
        // null when the counter is there but hidden.
        if (engine::GameObject* count = toggle->gameObject->Find("CountImage/Text"))
            option["uses"] = TextOf(count->GetComponent<engine::Text>());
        options.push_back(option);
    }
    Json state = {{"count", TextOf(screen->CurrentCountText)},
                  {"cash", TextOf(screen->CurrentCashText)},
                  {"options", options},
                  {"selected", screen->currentToggleNum}};
    // Only the piggy bank adds this entry. Its two values are also button names registered below
    // for that popup, so a script can press the one it reads here.
    if (const auto* bank = dynamic_cast<const PiggyBankPopup*>(screen))
        state["withdrawButton"] = bank->WithdrawalButton->ActiveSelf() ? "Withdraw" : "Tomorrow";
    s["withdrawalScreen"] = state;
}

// The rows of the open order history: name, time, status and amount.
void AddRecordState(Json& s) {
    const auto* records = TopPopup<WithdrawalRecordPopup>();
    if (!records)
        return;
    // Starting from an array makes an open history without orders read as [], while a closed one
    // leaves the key out.
    Json rows = Json::array();
    // Rows keep the order of the content's children, and children without a record item are
    // skipped. Each row is an array of four texts, not an object, so scripts read it by position.
    for (const auto& row : records->mContentTransform->Children())
        if (const auto* item = row->GetComponent<WithdrawalRecordItem>())
            rows.push_back({item->TypeText->text, item->TimeText->text, item->ResultText->text,
                            item->CashText->text});
    s["withdrawalRecords"] = rows;
}

}  // namespace

// State: "onlineHongbao" (button, countdown text and keys), "cashHongbao" (uses, cool-down, the
// server's progress and the open cash-progress screen), "piggyBank" (the day rules' state), the
// lucky envelope's "floatHongbao", "withdrawalScreen" while a withdrawal screen or the piggy
// bank is the top popup and "withdrawalRecords" while the order history is. Options are chosen with
// `press OptionN`.
void RegisterCashScreensDriverCommands(ScriptDriver& d) {
    // The provider captures nothing and looks everything up again on each call, so it holds no
    // pointer to a scene or popup that has since been destroyed.
    d.AddStateProvider([](Json& s) {
        s["onlineHongbao"] = OnlineState();
        s["cashHongbao"] = CashState();
        s["piggyBank"] = PiggyBankState();
        // False both when there is no manager and when its object is switched off.
        s["floatHongbao"] = FloatHongbaoManager::instance &&
                            FloatHongbaoManager::instance->gameObject->ActiveSelf();
        AddScreenState(s);
        AddRecordState(s);
    });
    d.AddButtons("GameScene", {"Withdrawal", "CashWithdrawal", "PiggyBank", "CashHongbao",
                               "OnlineHongbao", "FloatHongbao"});
    const std::vector<std::string> options = {"Option1", "Option2", "Option3",
                                              "Option4", "Option5", "Option6"};
    // Puts the six option names in front of a popup's own buttons: the five piggy bank names
    // become a list of eleven, from Option1 to Close. The list is taken by value, so the shared
    // options stay unchanged for the next call. The reference to them is good only inside this
    // function, where the helper is used.
    auto with = [&options](std::vector<std::string> more) {
        more.insert(more.begin(), options.begin(), options.end());
        return more;
    };
    d.AddButtons(WithdrawalHongbaoPopup::kTemplate,
                 with({"Withdraw", "Explain", "Record", "Protocol", "Privacy", "Close"}));
    d.AddButtons(PiggyBankPopup::kTemplate,
                 with({"Withdraw", "Tomorrow", "Explain", "Record", "Close"}));
    d.AddButtons(WithdrawalSuccessPopup::kTemplate, {"Close"});
    d.AddButtons(ExplainPopup::kTemplate, {"Confirm"});
    d.AddButtons(WithdrawalRecordPopup::kTemplate, {"Close"});
    d.AddButtons(CashHongbaoPopup::kTemplate, {"Open", "Close"});
    d.AddButtons(CashWithdrawalPopup::kTemplate, {"GetReward", "Close"});
}

}  // namespace app
