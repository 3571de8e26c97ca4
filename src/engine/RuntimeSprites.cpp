/*
 * Holds pictures and a name counter per thread, so a picture is found only on the thread that put
 * it.
 */
#include "engine/RuntimeSprites.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

struct Store {
    std::unordered_map<std::string, Picture> pictures;
    uint64_t nextName = 1;
};

Store& S() {
    thread_local Store store;
    return store;
}

}  // namespace

void RuntimeSprites::Put(const std::string& name, Picture picture) {
    S().pictures[name] = std::move(picture);
}

// The pointer survives later insertions but ends with Remove of that name; a Put under the same
// name replaces the picture it points to.
const Picture* RuntimeSprites::Find(const std::string& name) {
    auto it = S().pictures.find(name);
    return it == S().pictures.end() ? nullptr : &it->second;
}

void RuntimeSprites::Remove(const std::string& name) {
    S().pictures.erase(name);
}

std::string RuntimeSprites::NewName(const std::string& prefix) {
    return prefix + std::to_string(S().nextName++);
}

}  // namespace engine
