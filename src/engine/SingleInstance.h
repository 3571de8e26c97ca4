#pragma once
#include "engine/Component.h"

namespace engine {

// A behaviour of which one is running at a time and reached through `T::instance`: it
// registers itself when attached and clears the registration when its object is destroyed
// (a newer one keeps its own). A subclass that overrides Awake or OnDestroy calls these.
template <typename T>
class SingleInstance : public Behaviour {
  public:
    static inline thread_local T* instance = nullptr;

    void Awake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance == static_cast<T*>(this))
            instance = nullptr;
    }
};

}  // namespace engine
