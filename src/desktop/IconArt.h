#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The small icons of the HUD and the settings: "Clock", "HeartOff", and the on/off pairs of the
// switches ("SoundOn"/"SoundOff", "MusicOn"/"MusicOff", "VibrationOn"/"VibrationOff"); an off
// icon is the grey icon struck through.
class IconArt {
  public:
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    static bool Knows(const std::string& name);
};

}  // namespace desktop
