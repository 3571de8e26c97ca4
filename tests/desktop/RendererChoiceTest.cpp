/*
 * Runs a table of renderer names through the test for software rasterisers and prints the name of
 * a row that fails.
 */
#include "desktop/RendererChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RendererChoice, SoftwareRasterisersAreToldFromGpus) {
    struct Case {
        std::string name;
        bool software;
    };
    // "Mesa" and "LLVM" occur in names of both kinds, so neither word can decide. An empty name
    // counts as not software.
    const std::vector<Case> cases = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktop::RendererChoice::IsSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
