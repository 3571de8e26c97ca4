#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatData.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/CashRewardPopup.h"
#include "cash/shared/CashTexts.h"
#include "cash/wallet/WalletModel.h"
#include "cash/wallet/WalletOrders.h"
#include "engine/ComponentRef.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace ui {
class Toggle;
}  // namespace ui

namespace cash {

// What the red-envelope withdrawal screen and the piggy bank share: the balance texts, one
// toggle per withdrawal option, the checks of the withdraw button in their order, the wallet
// binding, the order and what follows a confirmed one (balance lowered, success popup, the
// player's own marquee line), the rules and the order history.
//
// The orders, the binding and the balances belong to the wallet model: the screen asks it to
// start them and shows what it says. An order counts only when the server confirmed it (code 0,
// an order id in "data" and a status other than 8): a refused order shows no success, leaves the
// balance as the server holds it and is said by a toast of this screen. While an order or the
// binding is in flight the withdraw button shows that it waits, and pressing it does nothing.
class WithdrawalScreen : public CashRewardPopup {
  public:
    engine::Text* CurrentCountText = nullptr;
    engine::Text* CurrentCashText = nullptr;
    std::vector<ui::Toggle*> ToggleList;
    int currentToggleNum = 0;

    // What the withdraw button does for the selected option, first match wins. No uses left
    // comes first: no balance makes such an option work.
    enum class Step { TooLittle, NoUsesLeft, Disabled, Order, Bind };
    struct Option {
        int id = 0;
        int coin = 0;
        int enable = 0;
        bool usesLeft = false;
    };
    static Step Check(int balance, const Option& option, bool bound);
    // The order reply confirms the order.
    template <class Reply>
    static bool Confirmed(const Reply& reply) {
        return WalletOrders::Accepted(reply);
    }

    // Shows the last known balance at once, and no empty option cards while the options are on
    // their way.
    void Start() override;
    // Each toggle's change: the selected option is the highest one whose toggle is on.
    void SwitchToogles();
    void OnImmediateWithdrawalButtonPressed();
    // The binding reply: avatar, nickname and token stored, the wallet marked bound; a reply
    // without a token keeps what is stored and says that the binding failed.
    void BindVX(const earning::VisitorBindWeChatData& data);
    void OnExplainButtonPressed();
    void OnWithdrawalRecordButtonPressed();
    void enableWithdrawalReward(const earning::GameOrdersData& data);
    void OnCloseButtonPressed();

    static constexpr const char* kBindWeChat = "BindWeChat";
    static constexpr const char* kPlayerHead = "PlayerHead";
    static constexpr const char* kPlayerNickname = "PlayerNickname";
    static constexpr const char* kLocalToken = "localToken";
    // Stores a binding reply; false (nothing stored) unless it has code 0 and a token.
    static bool StoreBinding(const earning::VisitorBindWeChatData& data);
    // Starts the wallet binding unless one is in flight; `bound` runs once it is stored.
    static void BindWallet(std::function<void()> bound = nullptr);
    // Told of each request the machinery gave up: a binding in flight has failed.
    static void RequestGaveUp(const earning::GaveUpRequest& gaveUp);

  protected:
    // The option shown by toggle `index`, nothing when that toggle has no option.
    virtual std::optional<Option> OptionAt(size_t index) const = 0;
    // The selected option, nothing when the selection has no option.
    std::optional<Option> SelectedOption() const;
    // Options with no uses left are dimmed; pressing one says so and leaves the selection.
    void ShowUsesLeftState();
    // When new options arrive and the selection sits on one with no uses left, it moves to the
    // first one that has uses left (if there is one). After an order it stays where the player
    // put it: the next order is always of an amount the player chose.
    void SelectUsableOption();
    // The wallet model's kind of this screen's orders.
    virtual WalletModel::Action Kind() const = 0;
    // The balance of this screen as the wallet model shows it.
    int Balance() const;
    // After an order of the selected option was confirmed (also when the screen has closed
    // meanwhile, then with `self` empty).
    virtual void OrderConfirmed(size_t index) = 0;
    // Asks for the history; the reply goes to enableWithdrawalReward.
    virtual void RequestOrders() = 0;
    // Asks for the options of a screen opened without them (from the home screen); the reply
    // goes through TakeOptionsReply to the screen's refresh.
    virtual void RequestOptions() = 0;
    // Asks the options client `Post` for them; the reply reaches the screen's refresh while the
    // screen is still open.
    template <class Post, class Screen>
    static void AskOptions(Screen* screen) {
        if (!Post::instance)
            return;
        Post::instance->PostWWW([self = engine::ComponentRef<Screen>(screen)](const auto& data) {
            if (Screen* open = self.Get(); open && open->TakeOptionsReply(data))
                open->refresh(data);
        });
    }
    // The options reply of RequestOptions: true when it can be shown; a refusal is said.
    template <class Reply>
    bool TakeOptionsReply(const Reply& reply) {
        optionsAsked_ = false;
        if (CashReply::Usable(reply))
            return true;
        CashReply::SayRefusal(reply, CashTexts::NoAnswer());
        return false;
    }
    // Number of the rules text (ExplainPopup).
    virtual int RulesNumber() const = 0;

    // The balance as a whole number and in 元.
    void ShowBalance();
    // Says how to get the options while the screen has none.
    engine::Text* optionsHint_ = nullptr;
    bool optionsAsked_ = false;
    // Labels the toggles with the options' amounts; toggles without an option are hidden.
    void ShowOptionAmounts(const std::vector<int>& coins);
    // After a confirmed order of `coin`: the success popup with the amount and the player's own
    // marquee line.
    void ConfirmOrder(int coin);
    // Asks the wallet model for the order of the selected option.
    void PlaceOrder(const Option& option);
    // The withdraw button as waiting while an order of this screen or the binding is in flight.
    void ShowWaiting();
    // The balance and the withdraw button follow the wallet model.
    void WalletChanged() override;

    // The touch guard is free; it is taken.
    static bool TakeTouch();

    // The parts of the template both screens share, on a root of `size`: the balance texts,
    // the option toggles ("Option1" …, each with its "Label" and, with `withCounts`, its
    // "CountImage/Text"), and the buttons "Withdraw", "Explain", "Record" and "Close".
    static constexpr int kOptionCount = 6;
    void BuildCommon(engine::GameObject* root, engine::Vec2 size, bool withCounts,
                     const std::string& balanceIcon);
};

}  // namespace cash
