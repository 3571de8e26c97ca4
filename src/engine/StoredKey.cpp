/*
 * Catalogues the engine's single settings key.
 */
#include "engine/StoredKey.h"

#include "engine/Texts.h"

namespace engine {

StoredKeys EngineStoredKeys() {
    static constexpr StoredKey kKeys[] = {
        {Texts::kLanguageKey, StoredType::String, Texts::kDefaultLanguage, "Texts"},
    };
    // Static storage keeps the returned span valid.
    return kKeys;
}

}  // namespace engine
