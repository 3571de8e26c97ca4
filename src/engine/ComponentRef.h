#pragma once
#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// A checked handle to a component, for callbacks that may arrive after its object is gone (a
// server reply, a finished video): Get() answers the component while its object lives and
// nullptr once the object is destroyed or on its way out.
template <typename T>
class ComponentRef {
  public:
    ComponentRef() = default;
    explicit ComponentRef(T* component)
        : component_(component),
          id_(component && component->gameObject ? component->gameObject->Id() : 0) {}

    T* Get() const {
        if (!id_)
            return nullptr;
        const GameObject* obj = World::Get().FindById(id_);
        return obj && !obj->MarkedForDestroy() ? component_ : nullptr;
    }

  private:
    T* component_ = nullptr;
    uint64_t id_ = 0;
};

// A handler that runs `method` on `owner` while its object lives and does nothing after.
template <typename T, typename Arg>
std::function<void(const Arg&)> WhileAlive(T* owner, void (T::*method)(const Arg&)) {
    return [ref = ComponentRef<T>(owner), method](const Arg& arg) {
        if (T* o = ref.Get())
            (o->*method)(arg);
    };
}

}  // namespace engine
