#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Decimal numbers read from text the game stores or receives ("0.3", "12.5", "-1e-3"): the
// whole text in the C locale's form, whatever the process locale, and on every C++ library the
// game is built with (the floating-point std::from_chars is missing from older libc++ builds,
// which Android's NDK ships). No leading '+' or spaces; a number too large for the type is no
// number; "inf" and "nan" read as such, and the caller rejects them where they make no sense.
class DecimalText {
  public:
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace engine
