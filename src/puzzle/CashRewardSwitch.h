#pragma once

namespace puzzle {

// The run-wide cash-reward switch as the game scene reads it.
class CashRewardSwitch {
  public:
    // Whether the cash-reward layer runs. Off until the advert facade delivers the switch.
    static bool IsOn();
};

}  // namespace puzzle
