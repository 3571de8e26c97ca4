/*
 * Checks a preference store that keeps its values enciphered and under hashed names in the
 * ordinary Prefs. The tests write through CryptoPrefs and look at the raw entry, or plant a raw
 * entry and read it through CryptoPrefs, which covers both the stored format and the fall back to
 * the caller's default. The App is created first in each test, because the entries live in its
 * preferences.
 */
#include "shell/CryptoPrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <regex>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "support/ScratchDir.h"

using engine::Prefs;
using shell::CryptoPrefs;

namespace {
// Raw stored text of a plain key.
std::string Stored(const std::string& key) {
    return Prefs::GetString(CryptoPrefs::HashedName(key), "<absent>");
}
}  // namespace

// Expected bytes from independent tools with the committed build settings (cipherKey
// "iR6BhCQ5EuoiIs6PfxOmgmmdMhkHQdhk", cipherIv "Dv/Nvjht7V9VfMacZelrlw=="):
//   printf %s KEY | md5sum
//   { printf %s VALUE; head -c PAD /dev/zero; } |
//     openssl enc -aes-256-cbc -nopad -K <hex of key text> -iv 0effcdbe386ded5f557cc69c65e96b97 |
//     base64 -w0
TEST(CryptoPrefs, MatchesOpensslAndMd5sum) {
    engine::App app;
    EXPECT_EQ(CryptoPrefs::HashedName("extraData"), "cd8089d9a022cd94af8599bfd1ff5966");
    EXPECT_EQ(CryptoPrefs::HashedName("Vantro_LAUNCH_COUNT"), "14d4ffc02b1a560a0d02021eba62f653");

    CryptoPrefs::SetString("extraData", R"({"LOGSwitch":"on","OnlineEarning":"off"})");
    // The text is 40 bytes long, so zeros fill it up to 48, three cipher blocks, and Base64 turns
    // those into 64 characters.
    EXPECT_EQ(Prefs::GetString("cd8089d9a022cd94af8599bfd1ff5966"),
              "Q/bfBp2iSk/zmrIwgvM7QJqERbG/kCv2tc0xxIrSVuKZK0ptqPxxhaZnp/Sj4M+X");
    // A number is stored as its decimal text: "-42" is 3 bytes, padded to one block of 16, which
    // gives 24 Base64 characters.
    CryptoPrefs::SetInt("Vantro_LAUNCH_COUNT", -42);
    EXPECT_EQ(Prefs::GetString("14d4ffc02b1a560a0d02021eba62f653"), "5vmkFanrJeX0dl2OQE3UfQ==");
    // A text of exactly one block gets no padding block.
    EXPECT_EQ(CryptoPrefs::Encipher("0123456789abcdef"), "aMHMJE81AAi5m1cqpsIDKQ==");
}

TEST(CryptoPrefs, NamesAreStableLowercaseHexAndDistinct) {
    engine::App app;
    const std::regex hex("[0-9a-f]{32}");
    // The hash works on the bytes of the key, so an empty key and one outside ASCII also give 32
    // hex digits.
    for (const char* key : {"", "a", "GetECPMValue", "红包", "Vantro_VideoShowCount"}) {
        EXPECT_TRUE(std::regex_match(CryptoPrefs::HashedName(key), hex)) << key;
        EXPECT_EQ(CryptoPrefs::HashedName(key), CryptoPrefs::HashedName(key));
    }
    CryptoPrefs::SetString("first", "one");
    CryptoPrefs::SetString("second", "two");
    EXPECT_NE(CryptoPrefs::HashedName("first"), CryptoPrefs::HashedName("second"));
    EXPECT_EQ(CryptoPrefs::GetString("first"), "one");
    EXPECT_EQ(CryptoPrefs::GetString("second"), "two");
    // Neither the plain name nor the plain value is in the store.
    EXPECT_FALSE(Prefs::HasKey("first"));
    EXPECT_EQ(Stored("first").find("one"), std::string::npos);
}

TEST(CryptoPrefs, IntegersRoundTrip) {
    engine::App app;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // The default of 77 is not in the list, so a failed read cannot pass for a good one.
    for (int value : {0, -1, 1, -2147483647 - 1, INT_MAX, 123456789, -10000}) {
        CryptoPrefs::SetInt("count", value);
        EXPECT_EQ(CryptoPrefs::GetInt("count", 77), value);
    }
}

TEST(CryptoPrefs, FloatsAndTextsRoundTrip) {
    engine::App app;
    // The comparison is exact, so the stored text must carry enough digits to restore the very
    // same float.
    for (float value : {0.0f, -1.5f, 3.14159f, 1e-5f, 123456.78f, -0.0001f}) {
        CryptoPrefs::SetFloat("price", value);
        EXPECT_EQ(CryptoPrefs::GetFloat("price", 9), value);
    }
    // The texts of 16 and 17 bytes lie on either side of a block boundary: the first stays one
    // block, the second grows to two. An empty text that was written must come back empty, not as
    // the default.
    for (const std::string value :
         {"", "x", "0123456789abcdef", "0123456789abcdef0", "{\"a\":\"b\"}", "每日红包 10元"}) {
        CryptoPrefs::SetString("text", value);
        EXPECT_EQ(CryptoPrefs::GetString("text", "default"), value);
    }
}

TEST(CryptoPrefs, NeverWrittenReadsAsTheDefault) {
    engine::App app;
    EXPECT_EQ(CryptoPrefs::GetInt("nothing", -3), -3);
    EXPECT_EQ(CryptoPrefs::GetFloat("nothing", 2.5f), 2.5f);
    EXPECT_EQ(CryptoPrefs::GetString("nothing", "d"), "d");
    EXPECT_FALSE(CryptoPrefs::HasKey("nothing"));
}

TEST(CryptoPrefs, CorruptEntriesReadAsTheDefault) {
    engine::App app;
    const std::string name = CryptoPrefs::HashedName("balance");
    struct Case {
        const char* what;
        std::string stored;
        // Tells whether the entry is still readable as a float although it is no valid int.
        bool validFloat;
    };
    // "QUJD" decodes to 3 bytes, which is no whole block of 16. 99999999999 is above the int range
    // but within that of a float, so for that entry only the int read must give the default.
    const Case cases[] = {
        {"not Base64", "not base64!", false},
        {"bad padding", "QU=J", false},
        {"not a whole block", "QUJD", false},
        {"a text that is no number", CryptoPrefs::Encipher("12abc"), false},
        {"a whole number out of range", CryptoPrefs::Encipher("99999999999"), true},
        {"empty text", CryptoPrefs::Encipher(""), false},
    };
    for (const Case& c : cases) {
        Prefs::SetString(name, c.stored);
        EXPECT_EQ(CryptoPrefs::GetInt("balance", 5), 5) << c.what;
        if (!c.validFloat) {
            EXPECT_EQ(CryptoPrefs::GetFloat("balance", 0.5f), 0.5f) << c.what;
        }
    }
    // Invalid UTF-8 once deciphered is no text.
    Prefs::SetString(name, CryptoPrefs::Encipher("\xff\xfe"));
    EXPECT_EQ(CryptoPrefs::GetString("balance", "dflt"), "dflt");
    // An entry of another type under the stored name.
    Prefs::SetInt(name, 12);
    EXPECT_EQ(CryptoPrefs::GetString("balance", "dflt"), "dflt");
    EXPECT_EQ(CryptoPrefs::GetInt("balance", 5), 5);
}

TEST(CryptoPrefs, KeysAreDeletedAndEntriesSurviveARestart) {
    ScratchDir dir;
    engine::AppOptions options;
    options.dataDir = dir.Str();
    {
        // Each App lives in its own block over the same directory, so the first is gone before the
        // second starts and the second knows "kept" only from what was saved there.
        engine::App app(options);
        CryptoPrefs::SetInt("kept", 42);
        CryptoPrefs::SetInt("dropped", 1);
        CryptoPrefs::DeleteKey("dropped");
        EXPECT_FALSE(CryptoPrefs::HasKey("dropped"));
        EXPECT_TRUE(CryptoPrefs::HasKey("kept"));
        CryptoPrefs::Save();
    }
    {
        engine::App app(options);
        EXPECT_EQ(CryptoPrefs::GetInt("kept"), 42);
        CryptoPrefs::DeleteAll();
        EXPECT_FALSE(CryptoPrefs::HasKey("kept"));
        EXPECT_TRUE(Prefs::All().empty());
    }
}
