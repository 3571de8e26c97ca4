/*
 * Turns resource paths into files below a root folder and reads them whole. Reading and the
 * existence check both go through FileOf, whose empty answer means a refused path. The root is per
 * thread, so SetRoot affects only the calling thread.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
thread_local std::string root = TAPSTACK_RESOURCES_DIR;
}

void Resources::SetRoot(const std::string& dir) {
    root = dir;
}
const std::string& Resources::Root() {
    return root;
}

std::string Resources::FileOf(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute())
        return {};
    for (const auto& part : p)
        if (part == "..")
            return {};
    if (!p.has_extension())
        p += ".json";
    return (std::filesystem::path(root) / p).string();
}

std::optional<std::string> Resources::ReadText(const std::string& path) {
    const std::string file = FileOf(path);
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets failbit on text, not badbit on in, so it reads as empty text.
    if (in.bad())
        return std::nullopt;
    return text.str();
}

bool Resources::Exists(const std::string& path) {
    const std::string file = FileOf(path);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

}  // namespace engine
