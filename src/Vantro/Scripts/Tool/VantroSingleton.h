#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace vantro {

// The run-wide singleton base of the SDK layer's managers. `Instance()` returns the registered
// component; when there is none it creates a scene object named after the class, adds the
// component (which registers itself in Awake) and keeps the object across scene loads. The
// registration is cleared when the object is destroyed.
template <typename T>
class VantroSingleton : public engine::Behaviour {
  public:
    static T* Instance() {
        if (!instance_) {
            engine::GameObject* obj = engine::World::Get().Create(T::kObjectName);
            obj->AddComponent<T>();
            engine::World::Get().DontDestroyOnLoad(obj);
        }
        return instance_;
    }
    // The registered component, or nullptr (never creates one).
    static T* Existing() { return instance_; }

    // A second one is a mistake of the scene set-up: it is reported and left unregistered.
    void Awake() override {
        if (instance_) {
            engine::Log::Warn(std::string("A ") + T::kObjectName +
                              " object already exists in this scene - you should never have "
                              "more than one per scene!");
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_ == this)
            instance_ = nullptr;
    }

  private:
    static inline thread_local T* instance_ = nullptr;
};

}  // namespace vantro
