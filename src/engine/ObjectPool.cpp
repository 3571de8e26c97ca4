#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

ObjectPool::ObjectPool(Templates::Builder b, int size)
    : initialSize(size), builder_(std::move(b)) {}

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
        obj->SetActive(false);
        free_.push_back(obj->Id());
    }
}

GameObject* ObjectPool::CreateInstance() {
    auto built = builder_();
    built->AddComponent<PooledObject>(this);
    GameObject* obj = World::Get().Adopt(std::move(built), gameObject);
    instances_.push_back(obj->Id());
    return obj;
}

GameObject* ObjectPool::GetObject() {
    while (!free_.empty()) {
        uint64_t id = free_.back();
        free_.pop_back();
        if (GameObject* obj = World::Get().FindById(id); obj && !obj->MarkedForDestroy()) {
            obj->SetActive(true);
            return obj;
        }
    }
    GameObject* obj = CreateInstance();
    if (!obj->ActiveSelf())
        obj->SetActive(true);
    return obj;
}

void ObjectPool::Push(GameObject* obj) {
    obj->SetActive(false);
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
    std::erase_if(instances_, [](uint64_t id) { return !World::Get().FindById(id); });
    for (uint64_t id : instances_) {
        GameObject* obj = World::Get().FindById(id);
        if (obj->ActiveSelf())
            Push(obj);
    }
}

void AutoReturn::Update() {
    elapsed_ += Time::DeltaTime();
    if (elapsed_ >= time)
        ObjectPool::ReturnObject(gameObject);
}

}  // namespace engine
