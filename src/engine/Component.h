#pragma once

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
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool started = false;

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
};

}  // namespace engine
