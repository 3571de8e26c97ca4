/*
 * Calls `success`, when it holds a function, before ShowRV returns; the other arguments are
 * ignored.
 */
#include "puzzle/ContinueRewardAd.h"

namespace puzzle {

void ContinueRewardAd::ShowRV(const std::string& /*position*/, const std::function<void()>& success,
                              const std::function<void()>& /*not_success*/, bool /*showPop*/) {
    if (success)
        success();
}

}  // namespace puzzle
