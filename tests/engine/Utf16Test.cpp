/*
 * Checks the conversion between UTF-8 and UTF-16 both ways and the reading of UTF-8 one character
 * at a time. Well-formed texts share one table that is run in both directions. Broken input has a
 * test for each direction, because a text with replacements does not convert back to what it was.
 * Either way a broken piece becomes U+FFFD and the text around it is kept.
 */
#include "engine/Utf16.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Utf16;

namespace {

struct RoundTrip {
    const char* name;
    // A std::string, so that a nul can stand inside the text: std::string("a\0b", 3) keeps all
    // three bytes, where a plain literal would end at the nul.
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

// Beyond U+FFFF one character takes two units. U+20BB7 less 0x10000 is 0x10BB7; its upper bits
// 0x42 give 0xD842 and its lower ten bits 0x3B7 give 0xDFB7.
TEST(Utf16, ConvertsBothWaysForEveryKindOfCharacter) {
    for (const RoundTrip& c : kRoundTrips) {
        EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.utf16) << c.name;
        EXPECT_EQ(Utf16::ToUtf8(c.utf16), c.utf8) << c.name;
    }
}

// A broken sequence gives one U+FFFD as a whole, not one a byte: F4 90 80 80 becomes a single
// unit. A byte that cannot continue the sequence is not swallowed, so E7 BA before z gives U+FFFD
// and then z.
TEST(Utf16, BrokenUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // A hex escape takes every hex digit that follows it, so "\xFF" and "a" must be separate
    // literals; "\xFFa" would be one escape too large for a char.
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

// A high surrogate needs a low one right after it. In D83D a D83D DE00 the first unit has none and
// is replaced, while the last two join to U+1F600.
TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD83D}), replacement);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xDE00, u'a'}), replacement + "a");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD83D, u'a', 0xD83D, 0xDE00}),
              replacement + "a\xF0\x9F\x98\x80");
}

// Reading UTF-8 character by character: the length of the character at a byte, the count of
// characters and whether a text is well formed (a broken sequence is no character).
TEST(Utf16, ReadsUtf8CharacterByCharacter) {
    struct Case {
        const char* name;
        std::string text;
        // 0 means that no whole character starts at the first byte, because the text is empty or
        // the sequence broken.
        size_t firstLength;
        // A broken piece still counts as one, so 80 followed by a gives 2.
        size_t characters;
        bool valid;
    };
    const Case cases[] = {
        {"empty", "", 0, 0, true},
        {"ascii", "ab", 1, 2, true},
        {"two-byte", "\xC3\xA9x", 2, 2, true},
        {"chinese", "\xE7\xBA\xA2\xE5\x8C\x85", 3, 2, true},
        {"emoji", "\xF0\x9F\x98\x80!", 4, 2, true},
        {"replacement character itself", "\xEF\xBF\xBD", 3, 1, true},
        {"lone continuation",
         "\x80"
         "a",
         0, 2, false},
        {"cut sequence", "\xE7\xBA", 0, 1, false},
        {"overlong", "\xC0\xAF", 0, 1, false},
        {"surrogate encoded", "\xED\xA0\x80", 0, 1, false},
        {"beyond the last code point", "\xF4\x90\x80\x80", 0, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16::CharacterLength(c.text, 0), c.firstLength) << c.name;
        EXPECT_EQ(Utf16::CountCharacters(c.text), c.characters) << c.name;
        EXPECT_EQ(Utf16::IsValidUtf8(c.text), c.valid) << c.name;
    }
    EXPECT_EQ(Utf16::CharacterLength("ab", 2), 0u) << "past the end";
}
