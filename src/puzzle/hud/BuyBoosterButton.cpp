#include "puzzle/hud/BuyBoosterButton.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace puzzle {

namespace {
// An empty button's icon: greyed and faded, so that it does not look ready to use.
const engine::Color kEmptyIconColor(0.55f, 0.55f, 0.6f, 0.6f);
}  // namespace

void BuyBoosterButton::UpdateAmount(int amount) {
    if (amountGroup)
        amountGroup->SetActive(amount != 0);
    // With none in stock the "+" badge says that more can be had (every third won level).
    if (moreGroup)
        moreGroup->SetActive(amount == 0);
    if (amountText && amount != 0)
        amountText->text = std::to_string(amount);
    if (icon)
        icon->color = amount == 0 ? kEmptyIconColor : engine::Color(1, 1, 1, 1);
}

}  // namespace puzzle
