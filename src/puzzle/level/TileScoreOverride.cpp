/*
 * Joins the subclass's TypeName and the score into one text.
 */
#include "puzzle/level/TileScoreOverride.h"

namespace puzzle {

std::string TileScoreOverride::ToString() const {
    return std::string(TypeName()) + ": " + std::to_string(score);
}

}  // namespace puzzle
