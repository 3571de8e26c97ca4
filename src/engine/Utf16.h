#pragma once
#include <string>
#include <string_view>

namespace engine {

// The game's one handling of UTF-8 text: conversion to and from UTF-16 (Java's strings, JSON's
// \u escapes), where characters outside the Basic Multilingual Plane become surrogate pairs and
// back, and the character-wise reading of UTF-8. Malformed input never fails: each broken UTF-8
// sequence, overlong or surrogate encoding, and each unpaired surrogate becomes U+FFFD, so a bad
// text from outside arrives readable instead of being dropped.
class Utf16 {
  public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);

    // The bytes of the well-formed character that starts at byte `at`; 0 when none starts there
    // (a broken, overlong or surrogate sequence, a continuation byte, or the end of the text).
    static size_t CharacterLength(std::string_view text, size_t at);
    // The number of characters, not bytes; each broken sequence counts as one.
    static size_t CountCharacters(std::string_view text);
    // Whether the text is well-formed UTF-8 throughout.
    static bool IsValidUtf8(std::string_view text);
};

}  // namespace engine
