#pragma once

namespace puzzle {

// Registers the templates of the game scene's popups under their resource paths.
class PopupTemplates {
  public:
    static void Register();
};

}  // namespace puzzle
