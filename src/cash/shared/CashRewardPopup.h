#pragma once
#include <cstdint>

#include "ui/Popup.h"

namespace engine {
class GameObject;
}

namespace cash {

// The base of the cash layer's popups: while one is open the marquee asks the server at its
// "other" interval, and at its "game" interval again once it closes. Each observes the wallet
// model while it lives.
class CashRewardPopup : public ui::Popup {
  public:
    void Start() override;
    void OnDestroy() override;

    // The value of the last rewarded video ("GetECPMValue", default 1.0) truncated toward zero,
    // as the reward requests send it; 0 when it is no number an int can hold.
    static int AdValue();
    // Whether a cash popup is open (not closing): the player, not a request, holds the level.
    static bool AnyOpen();

  protected:
    // The wallet model changed (and once when the popup starts).
    virtual void WalletChanged() {}
    // The analytics placement label of the next advert (`Event_Come`).
    static void SetPlacementLabel(const char* label);
    static void SetShown(engine::GameObject* obj, bool shown);
    // The popup of type T on the object with that id, while the object exists.
    template <typename T>
    static T* Alive(uint64_t id);

  private:
    void Uncount();

    static thread_local int openCount_;
    int walletTicket_ = 0;
    bool counted_ = false;
};

}  // namespace cash

#include "engine/GameObject.h"
#include "engine/World.h"

namespace cash {

template <typename T>
T* CashRewardPopup::Alive(uint64_t id) {
    engine::GameObject* obj = engine::World::Get().FindById(id);
    return obj && !obj->MarkedForDestroy() ? obj->GetComponent<T>() : nullptr;
}

}  // namespace cash
