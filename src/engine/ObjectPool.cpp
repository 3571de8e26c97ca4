/*
 * Reuses objects built from a template instead of building one for each request. GetObject takes
 * an id from the free list or builds a new instance; ReturnObject finds the owning pool through
 * the instance's PooledObject, and AutoReturn takes the same route on a timer. Instances are held
 * by id and looked up in the World at each use, so one destroyed elsewhere is skipped.
 */
#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

ObjectPool::ObjectPool(Templates::Builder b, int size)
    : initialSize(size), builder_(std::move(b)) {}

// With the pointer cleared, a later ReturnObject only deactivates the instance instead of
// following it to a pool that is gone.
ObjectPool::~ObjectPool() {
    // Instances placed elsewhere in the tree forget their pool.
    for (uint64_t id : instances_)
        if (GameObject* o = World::Get().FindById(id))
            if (auto* p = o->GetComponent<PooledObject>())
                p->pool = nullptr;
}

void ObjectPool::Awake() {
    for (int i = 0; i < initialSize; ++i) {
        GameObject* obj = CreateInstance();
        // One failed build ends the prefill, which avoids repeating the error line; GetObject will
        // still try the template again.
        if (!obj)
            return;
        obj->SetActive(false);
        free_.push_back(obj->Id());
    }
}

GameObject* ObjectPool::CreateInstance() {
    auto built = builder_ ? builder_() : nullptr;
    if (!built) {
        Log::Error("object pool " + (gameObject ? gameObject->name : std::string()) +
                   ": its template built nothing");
        return nullptr;
    }
    built->AddComponent<PooledObject>(this);
    GameObject* obj = World::Get().Adopt(std::move(built), gameObject);
    instances_.push_back(obj->Id());
    return obj;
}

GameObject* ObjectPool::GetObject() {
    // Ids of destroyed objects are dropped on the way: with 7 and 9 free and 9 destroyed, 9 is
    // discarded and 7 is answered.
    while (!free_.empty()) {
        uint64_t id = free_.back();
        free_.pop_back();
        if (GameObject* obj = World::Get().FindById(id); obj && !obj->MarkedForDestroy()) {
            obj->SetActive(true);
            return obj;
        }
    }
    GameObject* obj = CreateInstance();
    // The template may build its object inactive, but callers expect an active one.
    if (obj && !obj->ActiveSelf())
        obj->SetActive(true);
    return obj;
}

void ObjectPool::Push(GameObject* obj) {
    obj->SetActive(false);
    // An object returned twice must be listed once, or two GetObject calls would hand out the same
    // instance.
    if (std::find(free_.begin(), free_.end(), obj->Id()) == free_.end())
        free_.push_back(obj->Id());
}

void ObjectPool::ReturnObject(GameObject* obj) {
    if (!obj)
        return;
    auto* pooled = obj->GetComponent<PooledObject>();
    if (pooled && pooled->pool)
        pooled->pool->Push(obj);
    else
        obj->SetActive(false);
}

void ObjectPool::Reset() {
    // Destroyed instances leave the list only here, so InstanceCount still includes them until the
    // next Reset.
    std::erase_if(instances_, [](uint64_t id) { return !World::Get().FindById(id); });
    // OnDisable may take objects from this pool again: walk the instances present now, by id.
    const std::vector<uint64_t> present = instances_;
    for (uint64_t id : present)
        if (GameObject* obj = World::Get().FindById(id); obj && obj->ActiveSelf())
            Push(obj);
}

void AutoReturn::OnEnable() {
    // Restarts the wait at each activation, since a pooled object is used many times.
    enabledAt_ = Time::Now();
}

void AutoReturn::Update() {
    // Measured on the frame clock: summing float frame steps would end a frame late.
    if (Time::Now() - enabledAt_ >= time - 1e-6)
        ObjectPool::ReturnObject(gameObject);
}

}  // namespace engine
