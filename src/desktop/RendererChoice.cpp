#include "desktop/RendererChoice.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace desktop {

bool RendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's rasterisers (llvmpipe, softpipe, swrast, the old "Software Rasterizer") and
    // Windows' GDI Generic; matched without regard to case.
    static constexpr std::array<std::string_view, 5> kNames = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic"};
    std::string lower(glRenderer);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view name : kNames)
        if (lower.find(name) != std::string::npos)
            return true;
    return false;
}

bool RendererChoice::HasGpuDevice() {
#if !defined(__linux__) || defined(__ANDROID__)
    // Elsewhere there is no such look: the GL renderer's name decides alone.
    return true;
#endif
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("card", 0) == 0 ||
            entry.path().filename().string().rfind("renderD", 0) == 0)
            return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
}

bool RendererChoice::GlIsSurelySoftware() {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced && *forced && std::string_view(forced) != "0" && std::string_view(forced) != "false")
        return true;
    return !HasGpuDevice();
}

}  // namespace desktop
