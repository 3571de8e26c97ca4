#pragma once
#include <functional>
#include <string>

namespace vantro {

// The game's one way to a rewarded video. `success` runs once when the video was watched to
// the end — the one place where advert-gated rewards are granted. A video that cannot be shown
// or is closed early runs `not_success`: at once when `showPop` is off, else from the OK button
// of a message popup that tells why ("AD/NONET", "AD/NOREADY", "AD/BREAK").
class VTRewardAd {
  public:
    static void ShowRV(const std::string& position, std::function<void()> success,
                       std::function<void()> not_success, bool showPop);
};

}  // namespace vantro
