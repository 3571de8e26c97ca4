#pragma once
#include "puzzle/popups/EndGamePopup.h"

namespace puzzle {

// Level lost: level, score and goals; replay.
class LosePopup : public EndGamePopup {};

}  // namespace puzzle
