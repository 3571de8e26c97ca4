#include "engine/Component.h"

#include <unordered_map>

namespace engine {

int Component::IndexOfClass(const std::type_info& type) {
    // Per thread, as the components that ask live in this thread's world. Keyed by the type's
    // address: should a class have two, each gets its own index, which only costs a lookup.
    thread_local std::unordered_map<const std::type_info*, int> indexes;
    return indexes.emplace(&type, static_cast<int>(indexes.size())).first->second;
}

}  // namespace engine
