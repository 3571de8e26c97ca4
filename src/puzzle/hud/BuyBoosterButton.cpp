#include "puzzle/hud/BuyBoosterButton.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace puzzle {

void BuyBoosterButton::UpdateAmount(int amount) {
    if (amountGroup)
        amountGroup->SetActive(amount != 0);
    if (moreGroup)
        moreGroup->SetActive(false);
    if (amountText && amount != 0)
        amountText->text = std::to_string(amount);
}

}  // namespace puzzle
