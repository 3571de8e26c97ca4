#pragma once
#include <functional>
#include <string>

namespace puzzle {

// The rewarded video that unlocks a continue, in the shape of the advert facade's ShowRV. Until
// the advert facade exists the reward is granted at once.
class ContinueRewardAd {
  public:
    static void ShowRV(const std::string& position, const std::function<void()>& success,
                       const std::function<void()>& not_success, bool showPop);
};

}  // namespace puzzle
