#include "ui/TextWrap.h"

#include <gtest/gtest.h>

using ui::TextWrap;

// Lines too wide for the width break where a reader expects; the rest stays as written.
TEST(TextWrap, BreaksLongLinesWhereAReaderExpects) {
    struct Case {
        const char* text;
        float width;  // at font size 10: a Chinese character 10, a Latin one 5.6
        const char* wrapped;
    };
    const Case cases[] = {
        {"一二三四五", 50, "一二三四五"},
        {"一二三四五六", 50, "一二三四五\n六"},
        {"一二三四，五六", 40, "一二三\n四，五六"},  // the comma stays with its character
        {"一二\n三四五六七", 30, "一二\n三四五\n六七"},
        {"one two three", 40, "one two\nthree"},
        {"abcdefghijkl", 30, "abcde\nfghij\nkl"},  // a word longer than the line is cut
        {"上限1-3个工作日", 50, "上限1-3个\n工作日"},
        {"", 30, ""},
        {"一二三", 0, "一二三"}};
    for (const Case& c : cases)
        EXPECT_EQ(TextWrap::Wrap(c.text, 10, c.width), c.wrapped) << c.text;
}
