/*
 * Gives a constant answer of off, with no state or setting behind it.
 */
#include "puzzle/CashRewardSwitch.h"

namespace puzzle {

bool CashRewardSwitch::IsOn() {
    return false;
}

}  // namespace puzzle
