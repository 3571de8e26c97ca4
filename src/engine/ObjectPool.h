#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Templates.h"

namespace engine {

class GameObject;
class ObjectPool;

// Back-reference from a pooled instance to its pool.
class PooledObject : public Component {
  public:
    explicit PooledObject(ObjectPool* p) : pool(p) {}
    ObjectPool* pool;
};

// A pool of instances of one template. Instances are created inactive under the pool's
// object; GetObject activates one (creating it when none is free), ReturnObject deactivates it
// and makes it free again.
class ObjectPool : public Behaviour {
  public:
    ObjectPool(Templates::Builder templateBuilder, int initialSize);
    ~ObjectPool() override;
    int initialSize;

    void Awake() override;
    // A free instance, activated; nullptr (and an error line) when the template builds nothing.
    GameObject* GetObject();
    // Returns the object to the pool it came from; an object of no pool is only deactivated.
    static void ReturnObject(GameObject* obj);
    // Returns every active instance.
    void Reset();
    size_t FreeCount() const { return free_.size(); }
    size_t InstanceCount() const { return instances_.size(); }

  private:
    GameObject* CreateInstance();
    void Push(GameObject* obj);
    Templates::Builder builder_;
    std::vector<uint64_t> free_;       // ids of inactive instances, top at the back
    std::vector<uint64_t> instances_;  // every instance made by this pool
};

// Returns its pooled object to its pool `time` seconds after it was activated (effects).
class AutoReturn : public Behaviour {
  public:
    AutoReturn() = default;
    explicit AutoReturn(float t) : time(t) {}
    float time = 2.0f;
    void OnEnable() override;
    void Update() override;

  private:
    double enabledAt_ = 0;
};

}  // namespace engine
