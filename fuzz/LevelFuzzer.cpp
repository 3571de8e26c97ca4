// Fuzzes the data files of the game: each input is read as a level file and as the game
// configuration, through the loader and the level checker of `tapstack check-levels`. Every
// fault must come out as a problem line, never as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "levels/LevelChecker.h"

namespace {

std::filesystem::path root;

void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = (std::filesystem::temp_directory_path() / "tapstack-level-fuzz-XXXXXX");
    if (!mkdtemp(dir.data()))
        std::abort();
    root = dir;
    std::filesystem::create_directory(root / "Levels");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
    engine::Resources::SetRoot(root.string());
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Write(root / "Levels" / "1.json", data, size);
    Write(root / "game_configuration.json", data, size);
    levels::LevelChecker::CheckResource(1);
    levels::LevelChecker::CheckConfiguration();
    return 0;
}
