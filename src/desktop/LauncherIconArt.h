#pragma once
#include "engine/Picture.h"

namespace desktop {

// The app's launcher icon, painted by the board's own art: four colour blocks, two by two, on
// a rounded tile of the board's night blue. The Android app's res/mipmap-*/ic_launcher.png are
// made from it (tools/MakeLauncherIcon).
class LauncherIconArt {
  public:
    // The icon, `size` pixels square.
    static engine::Picture Paint(int size);
};

}  // namespace desktop
