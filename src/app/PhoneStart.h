#pragma once
#include <string>

#include "app/CommandLine.h"

namespace app {

// The Android app's start, before and after the game starts: what the activity offered through
// the native bridge (the device facts, the SDK's advert manager, the Play Billing store) is
// taken and installed, and a build that would talk to a reward server on the phone itself is
// refused. Nothing of the desktop's stand-ins is used: no simulated SDK or store, no embedded
// reward server.
class PhoneStart {
  public:
    // Why this build cannot run on a phone, or empty text: the reward server's production
    // address (resource "Settings/reward_server") must be set and must not be this machine —
    // on a phone that would be the phone itself, where no reward server runs.
    static std::string ServerRefusal();
    // Installs what the activity offered: the device facts into engine::Device; for --sdk
    // android the advert manager (a clear error when none was offered), for --sdk none the
    // inert SDK; the store when one was offered (else the shop sells nothing). Returns a clear
    // error or empty text.
    static std::string TakeOffers(const CommandLine& cl);
    // Once the game's configuration is loaded: asks the store for the shop's prices and for
    // purchases paid but not yet delivered.
    static void StartStore();
};

}  // namespace app
