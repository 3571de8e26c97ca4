/*
 * Points engine::Resources at a fresh, randomly named folder for as long as the object lives. Two
 * objects alive together must go away in reverse order, since each restores the root it found.
 */
#include "puzzle/level/TempResources.h"

#include <fstream>
#include <random>

#include "engine/Resources.h"

TempResources::TempResources() : previousRoot_(engine::Resources::Root()) {
    std::random_device entropy;
    dir_ = std::filesystem::temp_directory_path() /
           ("tapstack-resources-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(dir_);
    engine::Resources::SetRoot(dir_.string());
}

TempResources::~TempResources() {
    engine::Resources::SetRoot(previousRoot_);
    // With an error_code a failed delete is reported, not thrown; a file system exception leaving
    // a destructor would end the test run.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void TempResources::Write(const std::string& path, const std::string& text) const {
    const auto file = dir_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
