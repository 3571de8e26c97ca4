#include "engine/DecimalText.h"

#include <fast_float/fast_float.h>

#include <cmath>

namespace engine {

namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fast_float::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    // fast_float rounds a number too large for T to infinity; only "inf" itself means that.
    if (std::isinf(value) && text.find_first_of("iI") == std::string_view::npos)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> DecimalText::ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> DecimalText::ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

}  // namespace engine
