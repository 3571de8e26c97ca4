#pragma once
#include <span>
#include <string_view>

namespace engine {

// How an entry is kept in the settings store: a typed value, or a value enciphered under a
// hashed name (the enciphered store of the shell).
enum class StoredType { Int, Float, String, EncipheredInt, EncipheredFloat, EncipheredString };

// One key that the game keeps in the settings store, for the catalogue of its layer: the name
// (a family of keys that end in a number or a name is written "level_stars_<id>"), the type its
// owner stores, the value an absent entry reads as (as text; a rule where the owner computes
// it), and the class that owns the key. Stored files of every earlier version rely on these
// names: a key is never renamed.
struct StoredKey {
    std::string_view name;
    StoredType type;
    std::string_view defaultValue;
    std::string_view owner;
};

using StoredKeys = std::span<const StoredKey>;

// The engine's own keys.
StoredKeys EngineStoredKeys();

}  // namespace engine
