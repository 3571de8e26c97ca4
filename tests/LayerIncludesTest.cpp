#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// A folder of src/ and the folders above it that it must not include: the layers point down.
struct Layer {
    std::string folder;
    std::set<std::string> above;
};

const std::vector<Layer> kLayers = {
    {"engine",
     {"ui", "puzzle", "levels", "shell", "cash", "Vantro", "OnlineEarningFramework", "app",
      "desktop", "server"}},
    {"ui",
     {"puzzle", "levels", "shell", "cash", "Vantro", "OnlineEarningFramework", "app", "server"}},
    {"puzzle",
     {"levels", "shell", "cash", "Vantro", "OnlineEarningFramework", "app", "desktop", "server"}},
};

TEST(LayerIncludes, NoLayerIncludesALayerAboveIt) {
    const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z]+)/)");
    for (const Layer& layer : kLayers) {
        const auto root = std::filesystem::path(TAPSTACK_SOURCE_DIR) / "src" / layer.folder;
        ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (std::regex_search(line, m, include)) {
                    EXPECT_EQ(layer.above.count(m[1]), 0u)
                        << entry.path().string() << ":" << n << " includes " << m[1];
                }
            }
        }
        EXPECT_GT(files, 0) << root;
    }
}

}  // namespace
