#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

// The tween engine: value and move tweens advanced once per frame, with an easing curve, an
// update and a completion callback, cancelled by id. A tween bound to an object ends silently
// when the object is destroyed.
class Tweens {
  public:
    Tweens();
    ~Tweens();
    static Tweens& Get();

    // Tweens a float from `from` to `to`; `onUpdate` gets each eased value. Returns its id.
    int Value(float from, float to, float duration, std::function<void(float)> onUpdate,
              Ease ease = Ease::Linear, uint64_t owner = 0);
    // Moves the object's world position to `to`.
    int Move(GameObject* obj, Vec3 to, float duration, Ease ease = Ease::Linear);
    // Called once when the tween reaches its end (not when cancelled).
    void OnComplete(int id, std::function<void()> onComplete);
    void Cancel(int id);
    bool IsTweening(int id) const;
    void CancelOwnedBy(uint64_t owner);
    void Tick(float dt);
    size_t Count() const { return tweens_.size(); }

  private:
    struct Tween {
        int id;
        uint64_t owner;
        float from, to, duration;
        double elapsed = 0;  // summed in double so that n steps of 1/60 s reach n/60
        Ease ease;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
        bool dead = false;
    };
    std::vector<Tween> tweens_;
    int nextId_ = 1;
};

}  // namespace engine
