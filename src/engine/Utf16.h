#pragma once
#include <string>
#include <string_view>

namespace engine {

// Conversion between UTF-8 (the game's text) and UTF-16 (Java's strings). Characters outside
// the Basic Multilingual Plane become surrogate pairs and back. Malformed input never fails:
// each broken UTF-8 sequence, overlong or surrogate encoding, and each unpaired surrogate
// becomes U+FFFD, so a bad text from outside arrives readable instead of being dropped.
class Utf16 {
  public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
};

}  // namespace engine
