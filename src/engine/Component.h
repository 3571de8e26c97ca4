#pragma once
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;
class Behaviour;

// Something attached to a scene object. Components are owned by their object.
class Component {
  public:
    virtual ~Component() = default;
    // This component as a behaviour, or null. The frame loop asks of every component each
    // frame; a virtual call is far cheaper there than a dynamic_cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    GameObject* gameObject = nullptr;

    // A small number for the component's concrete class, the same for every component of that
    // class; given the first time it is asked for.
    int ClassIndex() {
        if (classIndex_ < 0)
            classIndex_ = IndexOfClass(typeid(*this));
        return classIndex_;
    }

  private:
    static int IndexOfClass(const std::type_info& type);
    int classIndex_ = -1;
};

// A component with a life cycle, called by the frame loop like the platform's scripts:
// Awake when attached, OnEnable/OnDisable when its object becomes active or inactive in the
// tree, Start before its first Update, Update once per frame while active, OnDestroy when its
// object is destroyed; OnApplicationQuit and OnApplicationPause from the app.
class Behaviour : public Component {
  public:
    Behaviour* AsBehaviour() final { return this; }
    bool enabled = true;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Behaviours that do not override Update are left out of the frame loop after their first
    // frame; an override must not call this one.
    virtual void Update() { updates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool started = false;
    // Calls OnDestroy once, however the object goes: destroyed through the world, or dropped
    // without ever being placed in it (a template whose building failed).
    void NotifyDestroy() {
        if (destroyNotified_)
            return;
        destroyNotified_ = true;
        OnDestroy();
    }
    // False once the frame loop found that Update does nothing.
    bool Updates() const { return updates_; }

    // Calls OnEnable or OnDisable unless the behaviour was last told that already, so that the
    // two stay paired even when a callback changes the activity of the tree it is told about.
    void NotifyActive(bool active) {
        if (active == activeNotified_)
            return;
        activeNotified_ = active;
        if (active)
            OnEnable();
        else
            OnDisable();
    }

  private:
    bool activeNotified_ = false;
    bool destroyNotified_ = false;
    bool updates_ = true;
};

// The component as a T, or null: what dynamic_cast answers, remembered per concrete class of
// component. Scene code asks objects for their components many times a frame, and a
// dynamic_cast walks the class tree comparing type names each time.
template <typename T>
T* ComponentCast(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        enum Answer : signed char { kUnknown = -1, kNo = 0, kYes = 1 };
        thread_local std::vector<Answer> answers;  // by class index
        const auto index = static_cast<size_t>(c->ClassIndex());
        if (index >= answers.size())
            answers.resize(index + 1, kUnknown);
        if (answers[index] == kUnknown)
            answers[index] = dynamic_cast<T*>(c) ? kYes : kNo;
        return answers[index] == kYes ? static_cast<T*>(c) : nullptr;
    }
}

}  // namespace engine
