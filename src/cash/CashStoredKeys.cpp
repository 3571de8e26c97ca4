/*
 * Describes the stored keys of the cash layer in one constant table, which CashStoredKeys hands
 * out without reading or writing a stored value.
 */
#include "cash/CashStoredKeys.h"

#include "cash/envelopes/CashHongbaoManager.h"
#include "cash/envelopes/CountDownTextManager.h"
#include "cash/envelopes/FloatHongbaoManager.h"
#include "cash/envelopes/OnlineHongbao.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/LoginDays.h"
#include "cash/withdrawals/WithdrawalScreen.h"

namespace cash {

using engine::StoredKey;
using engine::StoredType;

// A row holds the key, its type, its default and a class name. The default is written as text
// whatever the type, so a count of zero is "0" and the float WLMSInterval is "20"; a String row
// with "0", as for kLocalToken, defaults to that one character and not to an empty text.
engine::StoredKeys CashStoredKeys() {
    // Rows that take the key from a class constant name that class in the last column. The other
    // rows spell the key out and must match the text used elsewhere: isHongbaoGuideFinish is read
    // in CashScreens with the default 0, the same as here. The three balances are the rows with
    // enciphered types, two Int and one Float.
    static constexpr StoredKey kKeys[] = {
        {HongbaoLocks::kGate, StoredType::Int, "1", "HongbaoLocks"},
        {HongbaoLocks::kOffer, StoredType::Int, "0", "HongbaoLocks"},
        {"isHongbaoGuideFinish", StoredType::Int, "0", "GameSceneCash"},
        {"CashPopupIsUp", StoredType::Int, "0", "GameSceneCash"},
        {"isLoginedWhenisVisitor", StoredType::Int, "0", "GameSceneCash"},
        {"cash_envelope_level_interval", StoredType::Int, "1", "GameSceneCash"},
        {"isLogined", StoredType::Int, "0", "HomeSceneCashButtons"},
        {"GuideStep", StoredType::Int, "1", "HongbaoGuidePopup"},
        {FloatHongbaoManager::kArmed, StoredType::Int, "0", "FloatHongbaoManager"},
        {CashHongbaoManager::kRemainTimes, StoredType::Int, "0", "CashHongbaoManager"},
        {CashHongbaoManager::kCountDown, StoredType::Int, "0", "CashHongbaoManager"},
        {CashHongbaoManager::kCloseInLevelTwo, StoredType::Int, "0", "CashHongbaoManager"},
        {CountDownTextManager::kCountDownKey, StoredType::Int, "0", "CountDownTextManager"},
        {OnlineHongbao::kInterval, StoredType::Int, "0", "OnlineHongbao"},
        {OnlineHongbao::kRemainTimes, StoredType::Int, "0", "OnlineHongbao"},
        {OnlineHongbao::kFirstShowOnStartGame, StoredType::Int, "0", "OnlineHongbao"},
        {OnlineHongbao::kRVShowed, StoredType::Int, "0", "OnlineHongbao"},
        {OnlineHongbao::kRVShowedInterval, StoredType::Int, "0", "OnlineHongbao"},
        {LoginDays::kLoginToday, StoredType::String, "", "LoginDays"},
        {LoginDays::kLoginTodayDay, StoredType::Int, "0", "LoginDays"},
        {LoginDays::kLoginYesterday, StoredType::String, "", "LoginDays"},
        {LoginDays::kLoginYesterdayDay, StoredType::Int, "0", "LoginDays"},
        {LoginDays::kYesterDayChanged, StoredType::Int, "0", "LoginDays"},
        {LoginDays::kPiggyBankOpenTime, StoredType::Int, "0", "LoginDays"},
        {LoginDays::kPiggyBankOpenThisTime, StoredType::Int, "0", "LoginDays"},
        {LoginDays::kPiggyBankWithdrawalToday, StoredType::Int, "0", "LoginDays"},
        {WithdrawalScreen::kBindWeChat, StoredType::Int, "0", "WithdrawalScreen"},
        {WithdrawalScreen::kPlayerHead, StoredType::String, "", "WithdrawalScreen"},
        {WithdrawalScreen::kPlayerNickname, StoredType::String, "", "WithdrawalScreen"},
        {WithdrawalScreen::kLocalToken, StoredType::String, "0", "WithdrawalScreen"},
        {"game_wb_interval", StoredType::Int, "20", "WLMSManager"},
        {"other_wb_interval", StoredType::Int, "10", "WLMSManager"},
        {"WLMSInterval", StoredType::Float, "20", "WLMSManager"},
        {"AFSwitch", StoredType::Int, "1", "CheatUser"},
        {"CurrentHongbaoCount", StoredType::EncipheredInt, "0", "CoinManager"},
        {"CurrentIngotCount", StoredType::EncipheredInt, "0", "CoinManager"},
        {"CurrentCashCount", StoredType::EncipheredFloat, "0", "CoinManager"},
    };
    // The array is static, so the returned value may refer to it after the function has ended.
    return kKeys;
}

}  // namespace cash
