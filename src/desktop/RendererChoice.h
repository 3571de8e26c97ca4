#pragma once
#include <string>
#include <string_view>

namespace desktop {

// Which SDL renderer the window draws with. GL where a GPU draws it; SDL's own software
// renderer where GL would itself be a software rasteriser (a machine without a GPU): that
// rasteriser brings its compiler along (some 55 MB resident, a slower start) and draws the
// same picture no faster than SDL's blitter.
struct RendererChoice {
    // Whether a GL renderer name (GL_RENDERER) is a software rasteriser.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    // Whether the process can see a GPU device at all (on Linux a DRM node or an NVIDIA
    // device; true elsewhere, where only GL itself can tell).
    static bool HasGpuDevice();
    // Whether GL is surely drawn in software without asking it: no GPU device, or Mesa told
    // to draw in software (LIBGL_ALWAYS_SOFTWARE).
    static bool GlIsSurelySoftware();
};

}  // namespace desktop
