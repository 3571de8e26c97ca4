// Fuzzes the reading of the enciphered store's entries: each input is stored once as it is (a
// stored text that may not be Base64, whole blocks or anything the key enciphered) and once
// enciphered (so that the text form inside is arbitrary), and read back as every type. A bad
// entry must read as the default.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "shell/CryptoPrefs.h"

using shell::CryptoPrefs;

namespace {

constexpr const char* kKey = "fuzzEntry";

void ReadEveryType() {
    CryptoPrefs::GetInt(kKey, 7);
    CryptoPrefs::GetFloat(kKey, 7);
    CryptoPrefs::GetString(kKey, "default");
    CryptoPrefs::HasKey(kKey);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A headless app on the shipped resources with its store in memory; never destroyed, since at
    // exit the thread's own objects go before it would.
    new engine::App();
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    // The cipher of the shipped build settings must be usable, or nothing below deciphers.
    if (CryptoPrefs::Encipher("x").empty())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string name = CryptoPrefs::HashedName(kKey);
    engine::Prefs::SetString(name, input);
    ReadEveryType();
    engine::Prefs::SetString(name, CryptoPrefs::Encipher(input));
    ReadEveryType();
    std::string plain;
    if (CryptoPrefs::Decipher(CryptoPrefs::Encipher(input), plain) &&
        plain != input.substr(0, input.find_last_not_of('\0') + 1))
        std::abort();  // the zero padding is the only thing a round trip may drop
    return 0;
}
