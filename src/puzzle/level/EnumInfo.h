#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace puzzle {

// What the data files know of an enumeration: its own name (for messages) and the names of its
// values in value order, the values running 0, 1, … Each enumeration header specialises it with
// `typeName` and `names`.
template <typename E>
struct EnumInfo;

// Number of values of the enumeration.
template <typename E>
constexpr std::size_t EnumCount() {
    return EnumInfo<E>::names.size();
}

// The name of a value as the data files write it; empty for a value outside the enumeration.
template <typename E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumCount<E>() ? EnumInfo<E>::names[index] : std::string_view{};
}

// The value with that exact name, or nothing.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumCount<E>(); ++i)
        if (EnumInfo<E>::names[i] == name)
            return static_cast<E>(i);
    return std::nullopt;
}

// Every value in value order.
template <typename E>
constexpr std::array<E, EnumCount<E>()> EnumValues() {
    std::array<E, EnumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(i);
    return values;
}

}  // namespace puzzle
