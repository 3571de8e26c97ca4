/*
 * Stores values in the ordinary settings store with a hashed name and an enciphered value. A
 * setter turns its value into text, which is zero-padded, enciphered with AES-256-CBC and written
 * as Base64; a getter goes the same way back and parses the text. All values share one cipher from
 * the build settings, so changing that key makes existing entries unreadable. A getter returns the
 * caller's default when the entry is absent, cannot be deciphered or does not parse.
 */
#include "shell/CryptoPrefs.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/DecimalText.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Utf16.h"
#include "shell/BuildSettings.h"

namespace shell {

namespace {

// The AES block size in bytes, which is also the length of the CBC start vector.
constexpr size_t kBlock = 16;

struct Cipher {
    std::array<unsigned char, 32> key;
    std::array<unsigned char, kBlock> iv;
};

// Strict Base64 (standard alphabet, padded, no line breaks); nothing for anything else.
std::optional<std::vector<unsigned char>> FromBase64(const std::string& text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    size_t pad = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '+' || c == '/';
        // Padding may stand only in the last two places, with nothing but padding after it: "QQ=="
        // passes, "QQ=Q" does not.
        if (c == '=' && i + 2 >= text.size())
            ++pad;
        else if (!alpha || pad > 0)
            return std::nullopt;
    }
    std::vector<unsigned char> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0)
        return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" gives 3 bytes, and taking off the 2 for
    // padding leaves 1.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes: 16 bytes give 24 characters. The
    // encoder also writes a closing zero, which lands on the string's own terminator.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// The cipher of the build settings, read once; nothing (logged) when they are unusable.
const Cipher* TheCipher() {
    // Only a usable cipher is kept, once per thread; with unusable settings each call checks and
    // logs again.
    thread_local std::optional<Cipher> cipher;
    if (cipher)
        return &*cipher;
    std::string key = BuildSettings::Text("cipherKey");
    auto iv = FromBase64(BuildSettings::Text("cipherIv"));
    if (key.size() != 32 || !iv || iv->size() != kBlock) {
        engine::Log::Error(
            "CryptoPrefs: the build settings need a 32-character cipherKey and a cipherIv of 16 "
            "bytes in Base64; the enciphered store is unusable");
        return nullptr;
    }
    Cipher c;
    // The key's 32 characters are used directly as its bytes, while the start vector has been
    // decoded from Base64.
    std::copy(key.begin(), key.end(), c.key.begin());
    std::copy(iv->begin(), iv->end(), c.iv.begin());
    cipher = c;
    return &*cipher;
}

// AES-256-CBC over whole blocks, without the library's padding.
std::optional<std::vector<unsigned char>> RunCipher(const Cipher& c,
                                                    const std::vector<unsigned char>& in,
                                                    bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, c.key.data(), c.iv.data(),
                                  encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Encipher pads with zeros and Decipher strips them, so the library must neither add nor
    // expect padding of its own. In this mode the final step fails unless the input is a whole
    // number of blocks.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // One spare block leaves the library room beyond the input size.
    std::vector<unsigned char> out(in.size() + kBlock);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

// The deciphered text form of the key's entry; nothing when there is none or it is unreadable
// (logged with the stored name only, so the log does not undo the hiding).
std::optional<std::string> ReadPlain(const std::string& key) {
    std::string name = CryptoPrefs::HashedName(key);
    const auto& all = engine::Prefs::All();
    auto entry = all.find(name);
    if (entry == all.end())
        return std::nullopt;
    // An entry can hold other types than text; such a value gives null here and is reported as
    // unreadable.
    const auto* stored = std::get_if<std::string>(&entry->second);
    std::string plain;
    if (!stored || !CryptoPrefs::Decipher(*stored, plain)) {
        engine::Log::Error("CryptoPrefs: entry " + name +
                           " is not enciphered text; it reads as the default");
        return std::nullopt;
    }
    return plain;
}

void WrongType(const std::string& key, const char* type) {
    engine::Log::Error("CryptoPrefs: entry " + CryptoPrefs::HashedName(key) + " does not hold " +
                       type + "; it reads as the default");
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    if constexpr (std::is_floating_point_v<T>) {
        return engine::DecimalText::ParseFloat(text);
    } else {
        T value{};
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // Parsing stops at the first character that does not fit, so the end must have been
        // reached: "12a" is refused, and so are " 5", "+5" and numbers outside the range of T.
        if (text.empty() || ec != std::errc() || ptr != end)
            return std::nullopt;
        return value;
    }
}

void Store(const std::string& key, const std::string& plain) {
    // Without a cipher Encipher returns an empty text, and writing that would replace the existing
    // entry.
    if (!TheCipher())
        return;  // already logged
    engine::Prefs::SetString(CryptoPrefs::HashedName(key), CryptoPrefs::Encipher(plain));
}

}  // namespace

std::string CryptoPrefs::HashedName(const std::string& key) {
    // MD5 gives 16 bytes, so a stored name has 32 hex digits. The hash cannot be turned back into
    // the key, which is why entries are found by hashing the key again.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(key.data(), key.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so the byte 0x3F becomes "3f".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

std::string CryptoPrefs::Encipher(const std::string& plain) {
    const Cipher* c = TheCipher();
    if (!c)
        return {};
    std::vector<unsigned char> bytes(plain.begin(), plain.end());
    // Rounds up to whole blocks: 5 bytes grow to 16 and 17 grow to 32, while 16 stay 16 with no
    // extra block.
    bytes.resize((bytes.size() + kBlock - 1) / kBlock * kBlock, 0);  // zero padding
    auto out = RunCipher(*c, bytes, true);
    return out ? ToBase64(*out) : std::string();
}

bool CryptoPrefs::Decipher(const std::string& stored, std::string& plain) {
    const Cipher* c = TheCipher();
    auto bytes = FromBase64(stored);
    if (!c || !bytes || bytes->size() % kBlock != 0)
        return false;
    auto out = RunCipher(*c, *bytes, false);
    if (!out)
        return false;
    // Zero bytes at the end count as padding and are removed, so a value cannot end in them.
    while (!out->empty() && out->back() == 0)
        out->pop_back();
    plain.assign(out->begin(), out->end());
    return true;
}

void CryptoPrefs::SetInt(const std::string& key, int value) {
    // The type is not stored, only the text: an entry set to 5 here can also be read with
    // GetString, as "5".
    Store(key, std::to_string(value));
}

int CryptoPrefs::GetInt(const std::string& key, int defaultValue) {
    auto plain = ReadPlain(key);
    if (!plain)
        return defaultValue;
    if (auto value = ParseNumber<int>(*plain))
        return *value;
    WrongType(key, "a whole number");
    return defaultValue;
}

void CryptoPrefs::SetFloat(const std::string& key, float value) {
    char buffer[64];
    // Writes the shortest text that reads back as the same float, with a point whatever the
    // locale: 0.1f becomes "0.1".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Store(key, std::string(buffer, ec == std::errc() ? end : buffer));
}

float CryptoPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto plain = ReadPlain(key);
    if (!plain)
        return defaultValue;
    if (auto value = ParseNumber<float>(*plain))
        return *value;
    WrongType(key, "a decimal number");
    return defaultValue;
}

void CryptoPrefs::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

std::string CryptoPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto plain = ReadPlain(key);
    if (!plain)
        return defaultValue;
    // Deciphering without padding accepts whole blocks whatever they contain, so the bytes are
    // checked here before they are returned as text.
    if (engine::Utf16::IsValidUtf8(*plain))
        return *plain;
    WrongType(key, "UTF-8 text");
    return defaultValue;
}

bool CryptoPrefs::HasKey(const std::string& key) {
    // Looks only for the name, so this can be true for an entry whose value the getters cannot
    // read.
    return engine::Prefs::HasKey(HashedName(key));
}

void CryptoPrefs::DeleteKey(const std::string& key) {
    engine::Prefs::DeleteKey(HashedName(key));
}

void CryptoPrefs::DeleteAll() {
    // Hands over to the shared settings store, with nothing that limits it to the entries written
    // here.
    engine::Prefs::DeleteAll();
}

void CryptoPrefs::Save() {
    engine::Prefs::Save();
}

}  // namespace shell
