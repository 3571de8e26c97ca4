#include "engine/Component.h"

#include <mutex>
#include <unordered_map>

namespace engine {

int Component::IndexOfClass(const std::type_info& type) {
    // Numbered once for the process, so that a component may be asked about on any thread;
    // each thread remembers the numbers it used, and takes the lock once per class. Keyed by
    // the type's address: should a class have two, each gets its own number, which is harmless.
    thread_local std::unordered_map<const std::type_info*, int> known;
    if (auto it = known.find(&type); it != known.end())
        return it->second;
    static std::mutex mutex;
    static std::unordered_map<const std::type_info*, int> numbers;
    int index = 0;
    {
        std::lock_guard lock(mutex);
        index = numbers.emplace(&type, static_cast<int>(numbers.size())).first->second;
    }
    known.emplace(&type, index);
    return index;
}

}  // namespace engine
