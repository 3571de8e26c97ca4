// Writes the Android app's launcher icons from the game's own art (desktop::LauncherIconArt):
//   MakeLauncherIcon android/app/src/main/res
// makes mipmap-<density>/ic_launcher.png at each density's size (48 px at mdpi).
#include <cstdio>
#include <filesystem>
#include <string>

#include "desktop/LauncherIconArt.h"
#include "engine/PictureCodec.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: MakeLauncherIcon RES_DIR\n", stderr);
        return 2;
    }
    const struct {
        const char* density;
        int size;
    } kSizes[] = {{"mdpi", 48}, {"hdpi", 72}, {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192}};
    for (const auto& [density, size] : kSizes) {
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / (std::string("mipmap-") + density);
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "ic_launcher.png").string();
        if (!engine::PictureCodec::WritePng(path, desktop::LauncherIconArt::Paint(size)))
            return 1;
        std::printf("%s (%dx%d)\n", path.c_str(), size, size);
    }
    return 0;
}
