/*
 * Checks how balances are stored, turned into yuan texts and put on screen. CoinManager's
 * functions store a balance when given an amount and read it back without one; the display takes
 * the stored values when RefreshShown is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cash/shared/YuanText.h"
#include "cash/wallet/CoinManager.h"
#include "cash/wallet/UserCoinInfoManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "shell/CryptoPrefs.h"

using cash::CoinManager;
using cash::UserCoinInfoManager;
using cash::YuanText;
using engine::Prefs;
using shell::CryptoPrefs;

// The balances live enciphered under their plain names: the store holds neither the name nor
// the amount in clear, and a corrupt entry reads as 0.
TEST(Balances, AreKeptEncipheredAndACorruptEntryReadsAsZero) {
    engine::App app;
    CoinManager::CurrentHongbaoCount(12345);
    CoinManager::CurrentIngotCount(678);
    CoinManager::CurrentCashCount(2000000);
    EXPECT_EQ(CoinManager::CurrentHongbaoCount(), 12345);
    EXPECT_EQ(CoinManager::CurrentIngotCount(), 678);
    // Cash is read back as a floating-point value, so it is compared with a tolerance, unlike the
    // other two balances.
    EXPECT_FLOAT_EQ(CoinManager::CurrentCashCount(), 2000000);
    for (const char* key : {"CurrentHongbaoCount", "CurrentIngotCount", "CurrentCashCount"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_TRUE(Prefs::HasKey(CryptoPrefs::HashedName(key))) << key;
    }
    EXPECT_EQ(Prefs::GetString(CryptoPrefs::HashedName("CurrentHongbaoCount")).find("12345"),
              std::string::npos);
    // The bad entry goes under the hashed name, where the getter looks.
    Prefs::SetString(CryptoPrefs::HashedName("CurrentHongbaoCount"), "not base64 at all");
    EXPECT_EQ(CoinManager::CurrentHongbaoCount(), 0);
}

TEST(Balances, TextsShowTwoDecimalsOfYuanNeverRoundedUp) {
    struct Case {
        long long amount;
        const char* text;
    };
    // Digits past the second decimal are cut toward zero: 2978 gives 0.29 and -150 gives -0.01. An
    // amount that cuts to zero loses its minus sign, so -50 reads 0.00. The largest 32-bit value
    // must pass without overflow.
    const Case tenThousandths[] = {
        {5000, "0.50"},           {0, "0.00"},     {49, "0.00"},    {50, "0.00"},
        {12345, "1.23"},          {12350, "1.23"}, {2978, "0.29"},  {3000, "0.30"},
        {2000000, "200.00"},      {-50, "0.00"},   {-150, "-0.01"}, {9999, "0.99"},
        {2147483647, "214748.36"}};
    for (const Case& c : tenThousandths)
        EXPECT_EQ(YuanText::FromTenThousandths(c.amount), c.text) << c.amount;
    // Here 100 units make one yuan, so nothing needs cutting.
    const Case hundredths[] = {{123456, "1234.56"}, {5, "0.05"}, {0, "0.00"}, {-120, "-1.20"}};
    for (const Case& c : hundredths)
        EXPECT_EQ(YuanText::FromHundredths(c.amount), c.text) << c.amount;
    EXPECT_EQ(UserCoinInfoManager::HongbaoText(5000), "0.50元");
    EXPECT_EQ(UserCoinInfoManager::CashText(2000000), "200.00元");
    // Not-a-number must read as zero, since converting it to an integer is undefined.
    EXPECT_EQ(UserCoinInfoManager::CashText(std::nanf("")), "0.00元");
    // Ingots are shown as a plain count, with neither conversion nor unit.
    EXPECT_EQ(UserCoinInfoManager::IngotText(1234), "1234");
}

TEST(Balances, TheDisplayShowsTheStoredBalancesWhenRefreshed) {
    engine::App app;
    engine::GameObject* obj = engine::World::Get().Create("UserCoinInfo");
    auto* info = obj->AddComponent<UserCoinInfoManager>();
    info->CurrentHongbaoCountText = obj->AddComponent<engine::Text>();
    info->CurrentIngotCountText = obj->CreateChild("Ingot")->AddComponent<engine::Text>();
    info->CurrentCashCountText = obj->CreateChild("Cash")->AddComponent<engine::Text>();
    CoinManager::CurrentHongbaoCount(5000);
    CoinManager::CurrentIngotCount(7);
    CoinManager::CurrentCashCount(15000);
    // The setters above are followed by an explicit refresh, which reaches the display without
    // being handed it.
    UserCoinInfoManager::RefreshShown();
    EXPECT_EQ(info->CurrentHongbaoCountText->text, "0.50元");
    EXPECT_EQ(info->CurrentIngotCountText->text, "7");
    EXPECT_EQ(info->CurrentCashCountText->text, "1.50元");
    engine::World::Get().Destroy(obj);
    // After this step the destroyed display must no longer be registered, and a refresh with no
    // display has to pass quietly.
    app.Step();
    EXPECT_EQ(UserCoinInfoManager::instance, nullptr);
    UserCoinInfoManager::RefreshShown();
}
