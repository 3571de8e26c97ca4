#include "OnlineEarningFramework/Scripts/Post/PostStoredKeys.h"

#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"

using engine::StoredKey;
using engine::StoredType;

namespace earning {

engine::StoredKeys PostStoredKeys() {
    static constexpr StoredKey kKeys[] = {
        {PostRequset::kTokenKey, StoredType::String, "0", "PostRequset"},
    };
    return kKeys;
}

}  // namespace earning
