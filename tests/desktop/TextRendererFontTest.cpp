#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/TextRenderer.h"
#include "engine/Resources.h"
#include "engine/TempDir.h"

// The font comes from the resources when they hold it (the Android app packs it there), else
// from the desktop's system.
TEST(TextRendererFont, TheResourcesCopyComesFirst) {
    const std::string system = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    TempDir resources;
    engine::Resources::SetRoot(resources.Path());
    EXPECT_EQ(desktop::TextRenderer::FontPath(), system);
    std::filesystem::create_directories(resources.File("Fonts"));
    std::filesystem::copy_file(system, resources.File(desktop::TextRenderer::kPackedFont));
    EXPECT_EQ(desktop::TextRenderer::FontPath(),
              resources.Path() + "/" + desktop::TextRenderer::kPackedFont);
    engine::Resources::SetRoot(TAPSTACK_RESOURCES_DIR);
}
