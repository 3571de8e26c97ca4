#pragma once
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// A checked handle to a scene object, safe to hold across frames: it answers the object while
// it lives and nullptr once it was destroyed (ids are never reused).
class ObjectHandle {
  public:
    ObjectHandle() = default;
    explicit ObjectHandle(const GameObject* obj) : id_(obj ? obj->Id() : 0) {}

    // The live object, or nullptr.
    GameObject* Get() const { return id_ ? World::Get().FindById(id_) : nullptr; }
    uint64_t Id() const { return id_; }
    bool Refers(const GameObject* obj) const { return obj && obj->Id() == id_; }

  private:
    uint64_t id_ = 0;
};

}  // namespace engine
