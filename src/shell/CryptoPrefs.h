#pragma once
#include <string>

namespace shell {

// The enciphered variant of the settings store: both the key name and the value are hidden.
// An entry is stored as text under the MD5 digest of the key name (32 lowercase hex digits);
// its text is the value's text form enciphered with AES-256-CBC and zero padding, in Base64.
// The 32-character key text and the 16-byte IV (24 Base64 characters) are the build settings
// "cipherKey" and "cipherIv". A stored entry that cannot be read back into the asked type reads
// as the caller's default (logged), as does everything when the cipher settings are unusable.
class CryptoPrefs {
  public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Pass through to the settings store.
    static void DeleteAll();
    static void Save();

    // The stored name of a key: the MD5 of its UTF-8 bytes in lowercase hex.
    static std::string HashedName(const std::string& key);
    // The stored text of a value's text form; empty when the cipher settings are unusable.
    static std::string Encipher(const std::string& plain);
    // The text form back from stored text; false when it is not valid Base64, not a whole
    // number of blocks, or the cipher settings are unusable.
    static bool Decipher(const std::string& stored, std::string& plain);
};

}  // namespace shell
