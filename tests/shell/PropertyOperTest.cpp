#include "shell/PropertyOper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/ScratchDir.h"

using shell::PropertyOper;

namespace {
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(PropertyOper, SplitsLinesIntoKeyAndValue) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"a=b", "a", "b"},
        {"a:b", "a", "b"},
        {"a = b", "a", "b"},
        {"a : b", "a", "b"},
        {"a\tb", "a", "b"},
        {"a \f b", "a", "b"},
        {"a  ==b", "a", "=b"},  // one "=" among the blanks is dropped, the next one kept
        {"a==b", "a", "=b"},    // a value that begins with "=" after the first one keeps it
        {"a=:b", "a", ":b"},
        {"a\\=b=c", "a\\=b", "c"},  // an escaped "=" stays in the key with its backslash
        {"a\\ b c", "a\\ b", "c"},
        {"key", "key", ""},  // only a key
        {"key=", "key", ""},
        {"k=v with = and : inside  ", "k", "v with = and : inside  "},
        {"# comment = x", "# comment = x", ""},
        {"", "", ""},
        {"=v", "", "v"},
        {"ends\\", "ends\\", ""},
        {"中文=红包", "中文", "红包"},
    };
    for (const Case& c : cases) {
        auto [key, value] = PropertyOper::ParseLine(c.line);
        EXPECT_EQ(key, c.key) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

TEST(PropertyOper, LoadKeepsOrderCommentsAndBlankLines) {
    ScratchDir dir;
    std::ofstream(dir.File("a.properties"), std::ios::binary)
        << "# head\n\nx=1\r\n# head\ny = 2\n\nx=3\n";
    PropertyOper p;
    ASSERT_TRUE(p.Load(dir.File("a.properties")));
    const std::vector<PropertyOper::Entry> expected = {{"# head", ""}, {"#", ""},  {"# head#", ""},
                                                       {"y", "2"},     {"##", ""}, {"x", "3"}};
    EXPECT_EQ(p.Entries(), expected);
    EXPECT_EQ(p.Get("x"), "3");
    EXPECT_FALSE(p.Get("z"));
}

TEST(PropertyOper, SaveWritesKeysInOrderAndBlankLinesAsHashes) {
    ScratchDir dir;
    std::ofstream(dir.File("a.properties"), std::ios::binary) << "# title\n\na : 1\n=orphan\nb=2\n";
    PropertyOper p;
    ASSERT_TRUE(p.Load(dir.File("a.properties")));
    p.Put("a", "10");  // an existing key moves to the end
    p.Put("c", "");
    EXPECT_TRUE(p.Remove("b"));
    EXPECT_FALSE(p.Remove("b"));
    ASSERT_TRUE(p.Save(dir.File("a.properties")));
    EXPECT_EQ(ReadAll(dir.File("a.properties")), "# title\n#\norphan\na=10\nc=\n");
    // What was saved loads back to the same table.
    PropertyOper again;
    ASSERT_TRUE(again.Load(dir.File("a.properties")));
    EXPECT_EQ(again.Get("a"), "10");
    EXPECT_EQ(again.Entries().size(), 5u);
}

TEST(PropertyOper, UnreadableAndUnwritableFilesAreReported) {
    ScratchDir dir;
    PropertyOper p;
    p.Put("k", "v");
    EXPECT_FALSE(p.Load(dir.File("missing.properties")));
    EXPECT_EQ(p.Get("k"), "v");  // a failed load keeps the table
    EXPECT_FALSE(p.Save(dir.File("no/such/folder/a.properties")));
}
