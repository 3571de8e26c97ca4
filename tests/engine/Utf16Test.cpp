/*
 * Checks conversion between UTF-8 and UTF-16 against tables of expected units. Well-formed text
 * must survive both directions unchanged, while malformed input gives U+FFFD in its place and
 * leaves its neighbours intact.
 */
#include "engine/Utf16.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Utf16;

namespace {

struct RoundTrip {
    const char* name;
    // A std::string rather than a pointer, so that the entry with a NUL inside keeps all three
    // bytes.
    std::string utf8;
    std::u16string utf16;
};

// UTF-16 units written out by hand, so that neither direction is checked against itself.
const std::vector<RoundTrip> kRoundTrips = {
    {"empty", "", u""},
    {"ascii", "smid-42", {u's', u'm', u'i', u'd', u'-', u'4', u'2'}},
    {"two-byte", "\xC3\xA9", {0x00E9}},
    {"chinese",
     "\xE7\xBA\xA2\xE5\x8C\x85\xE6\x8F\x90\xE7\x8E\xB0",
     {0x7EA2, 0x5305, 0x63D0, 0x73B0}},
    {"four-byte cjk", "\xF0\xA0\xAE\xB7", {0xD842, 0xDFB7}},
    {"emoji between texts", "a\xF0\x9F\x98\x80\xE5\x85\x83", {u'a', 0xD83D, 0xDE00, 0x5143}},
    {"last code point", "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
    {"nul inside", std::string("a\0b", 3), {u'a', 0x0000, u'b'}},
};

}  // namespace

TEST(Utf16, ConvertsBothWaysForEveryKindOfCharacter) {
    for (const RoundTrip& c : kRoundTrips) {
        // Code points above U+FFFF need two units: U+1F600 less 0x10000 is 0xF600, whose upper
        // bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
        EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.utf16) << c.name;
        EXPECT_EQ(Utf16::ToUtf8(c.utf16), c.utf8) << c.name;
    }
}

TEST(Utf16, BrokenUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // A bad sequence gives one U+FFFD together with its continuation bytes, not one for each byte,
    // and the byte that cuts it short is decoded afresh. C0 AF would otherwise yield "/", ED A0 80
    // the surrogate D800 and F4 90 80 80 the value 0x110000. The literal with FF is split because
    // "a" is a hex digit and would join the escape.
    const std::vector<Case> cases = {
        {"stray continuation byte", "a\x80z", {u'a', 0xFFFD, u'z'}},
        {"cut sequence before ascii",
         "\xE7\xBA"
         "z",
         {0xFFFD, u'z'}},
        {"cut sequence at the end", "a\xF0\x9F\x98", {u'a', 0xFFFD}},
        {"overlong slash", "\xC0\xAF", {0xFFFD}},
        {"encoded surrogate", "\xED\xA0\x80", {0xFFFD}},
        {"beyond the last code point", "\xF4\x90\x80\x80", {0xFFFD}},
        {"invalid lead byte",
         "\xFF"
         "a",
         {0xFFFD, u'a'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.utf16) << c.name;
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD83D}), replacement);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xDE00, u'a'}), replacement + "a");
    // The first high surrogate is not followed by a low one, so it alone is replaced; "a" must not
    // be swallowed, and the pair after it still decodes.
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD83D, u'a', 0xD83D, 0xDE00}),
              replacement + "a\xF0\x9F\x98\x80");
}
