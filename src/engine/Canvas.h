#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The root of a UI layer. Its children are laid out in canvas units on a reference resolution;
// `match` blends between fitting the width (0) and the height (1) of the screen.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{720, 1280};
    float match = 0.5f;
    std::string sortingLayer = "UI";
    int sortingOrder = 0;
    bool overrideSorting = false;
    // A full-screen dialog: while it is shown, the pointer reaches only its own buttons and
    // every other press falls on it.
    bool modal = false;

    // Screen pixels per canvas unit for a screen size.
    float ScaleFactor(int screenWidth, int screenHeight) const;
    // The canvas size in canvas units for a screen size.
    Vec2 Size(int screenWidth, int screenHeight) const;
};

}  // namespace engine
