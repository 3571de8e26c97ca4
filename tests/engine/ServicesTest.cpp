#include "engine/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Table : engine::ServiceTable {
    engine::Service<int(int)> doubled{*this, "doubled"};
    engine::Service<int()> level{*this, "level", [] { return 1; }};
    engine::Service<void(std::string&)> append{*this, "append"};
};

}  // namespace

// A service left out is named by its table and answers as the layer does alone: its fallback,
// else a default value or nothing; once installed it is called, and cleared it is left out
// again.
TEST(Services, AServiceLeftOutIsNamedAndAnswersWithItsFallback) {
    Table table;
    EXPECT_EQ(table.Missing(), (std::vector<std::string>{"doubled", "level", "append"}));
    EXPECT_EQ(table.doubled(4), 0);
    EXPECT_EQ(table.level(), 1);
    std::string text = "a";
    table.append(text);
    EXPECT_EQ(text, "a");

    table.doubled = [](int x) { return 2 * x; };
    table.append = [](std::string& s) { s += "b"; };
    EXPECT_EQ(table.Missing(), std::vector<std::string>{"level"});
    EXPECT_EQ(table.doubled(4), 8);
    table.append(text);
    EXPECT_EQ(text, "ab");
    EXPECT_TRUE(table.doubled.Installed());
    EXPECT_FALSE(table.level.Installed());

    table.Clear();
    EXPECT_EQ(table.Missing().size(), 3u);
    EXPECT_EQ(table.doubled(4), 0);
}
