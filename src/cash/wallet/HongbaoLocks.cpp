/*
 * Keeps the two locks in the settings store, so they outlast a scene. Take shuts the gate for an
 * offer and one of the release methods opens it again; each change ends by telling the wallet
 * model's listeners.
 */
#include "cash/wallet/HongbaoLocks.h"

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "cash/wallet/WalletModel.h"
#include "engine/Prefs.h"

using earning::PostServices;

namespace cash {

using engine::Prefs;

bool HongbaoLocks::GateOpen() {
    return Prefs::GetInt(kGate, 1) != 0;
}

bool HongbaoLocks::OfferPending() {
    return Prefs::GetInt(kOffer, 0) != 0;
}

void HongbaoLocks::Take() {
    Prefs::SetInt(kOffer, 1);
    Prefs::SetInt(kGate, 0);
    WalletModel::Get().Changed();
}

void HongbaoLocks::Release(bool recheck) {
    Prefs::SetInt(kGate, 1);
    Prefs::SetInt(kOffer, 0);
    // The gate must be open by now, since the check returns at once while it is 0.
    if (recheck)
        PostServices::Get().reCheckEndGame();
    WalletModel::Get().Changed();
}

void HongbaoLocks::ReleaseHeld() {
    // Remembered before the gate is rewritten, so the level is checked again only if this call
    // opened it.
    const bool gateWasShut = Prefs::GetInt(kGate, 1) == 0;
    if (gateWasShut)
        Prefs::SetInt(kGate, 1);
    if (Prefs::GetInt(kOffer, 0) == 1)
        Prefs::SetInt(kOffer, 0);
    if (gateWasShut)
        PostServices::Get().reCheckEndGame();
    WalletModel::Get().Changed();
}

void HongbaoLocks::Reset() {
    if (Prefs::GetInt(kGate, 1) != 1)
        Prefs::SetInt(kGate, 1);
    if (Prefs::GetInt(kOffer, 0) != 0)
        Prefs::SetInt(kOffer, 0);
    WalletModel::Get().Changed();
}

}  // namespace cash
