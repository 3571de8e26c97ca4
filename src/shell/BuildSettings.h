#pragma once
#include <cstdint>
#include <string>

namespace shell {

// The build settings of the game: fixed values that differ per build but never between runs
// (the cipher key of the enciphered store, page addresses, service keys and tokens). They are
// read from the resource "Settings/build_settings", a JSON object, on first use.
class BuildSettings {
  public:
    static constexpr const char* kResource = "Settings/build_settings";

    // The text setting, or "" (logged) when it is missing or not text.
    static std::string Text(const std::string& key);
    // The whole-number setting, or 0 (logged) when it is missing or not a whole number.
    static int64_t Int64(const std::string& key);
    // The yes/no setting, or false (logged) when it is missing or not a yes/no.
    static bool Flag(const std::string& key);
};

}  // namespace shell
