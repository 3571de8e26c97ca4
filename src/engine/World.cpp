#include "engine/World.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Log.h"

namespace engine {

namespace {
thread_local World* current = nullptr;

// Scene builders are registered once at start-up, like templates, and shared by every app.
std::map<std::string, World::SceneBuilder>& SceneRegistry() {
    static std::map<std::string, World::SceneBuilder> registry;
    return registry;
}

// Whether the frame loop still has to start or update the behaviour.
bool InFrameLoop(const Behaviour* b) {
    return !b->started || b->Updates();
}

// The behaviours of the active tree in frame order; for the frame loop only those that still
// need a Start or an Update.
void CollectBehaviours(GameObject* obj, std::vector<World::FrameBehaviour>& out, bool frameLoop) {
    if (!obj->ActiveSelf() || (frameLoop && obj->FrameLoopBehaviours() == 0))
        return;
    for (auto& c : obj->Components())
        if (auto* b = c->AsBehaviour(); b && (!frameLoop || InFrameLoop(b)))
            out.push_back({obj->Id(), obj, b});
    for (auto& ch : obj->Children())
        CollectBehaviours(ch.get(), out, frameLoop);
}

// OnDisable/OnDestroy of a tree about to be deleted. Callbacks may add components or children
// or move children away: components are walked by index, children by a list of ids taken first,
// and a child that left the tree is spared.
void TeardownTree(GameObject* obj) {
    for (size_t i = 0; i < obj->Components().size(); ++i)
        if (auto* b = obj->Components()[i]->AsBehaviour()) {
            b->NotifyActive(false);
            b->NotifyDestroy();
        }
    std::vector<uint64_t> children;
    for (auto& ch : obj->Children())
        children.push_back(ch->Id());
    for (uint64_t id : children)
        if (GameObject* ch = World::Get().FindById(id); ch && ch->Parent() == obj)
            TeardownTree(ch);
}

// Depth first, skipping inactive subtrees unless asked otherwise.
template <typename Match>
GameObject* FindIn(GameObject* obj, const Match& match, bool includeInactive) {
    if (!includeInactive && !obj->ActiveSelf())
        return nullptr;
    if (match(*obj))
        return obj;
    for (auto& ch : obj->Children())
        if (GameObject* f = FindIn(ch.get(), match, includeInactive))
            return f;
    return nullptr;
}

// `parentInWorld` is the transform of the object's parent (unused for a root). Objects with
// neither a box nor children are passed by without working out where they are.
void RaycastIn(GameObject* obj, Vec2 p, const GameObject::WorldTransform& parentInWorld,
               GameObject*& hit) {
    if (!obj->ActiveSelf())
        return;
    auto* box = obj->GetComponent<BoxCollider>();
    if (box && !box->enabled)
        box = nullptr;
    if (!box && obj->Children().empty())
        return;
    const GameObject::WorldTransform inWorld =
        obj->Parent() ? obj->Below(parentInWorld) : obj->InWorld();
    if (box) {
        const Vec3 c = inWorld.position;
        const Vec3 s = inWorld.scale;
        float hw = box->size.x * std::abs(s.x) / 2, hh = box->size.y * std::abs(s.y) / 2;
        float cx = c.x + box->offset.x * s.x, cy = c.y + box->offset.y * s.y;
        if (p.x >= cx - hw && p.x <= cx + hw && p.y >= cy - hh && p.y <= cy + hh)
            hit = obj;
    }
    for (auto& ch : obj->Children())
        RaycastIn(ch.get(), p, inWorld, hit);
}
}  // namespace

World::World() {
    current = this;
}
World::~World() {
    Clear();
    if (current == this)
        current = nullptr;
}
World& World::Get() {
    return *current;
}

void World::Register(GameObject* obj) {
    live_[obj->Id()] = obj;
    TreeChanged();
}
void World::Unregister(GameObject* obj) {
    live_.erase(obj->Id());
    TreeChanged();
}

GameObject* World::Create(const std::string& name) {
    return Adopt(std::make_unique<GameObject>(name), nullptr);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> obj, GameObject* parent) {
    if (!obj)
        return nullptr;
    const bool before = obj->ActiveInHierarchy();
    GameObject* raw = Insert(std::move(obj), parent);
    if (raw->ActiveInHierarchy() != before)
        raw->PropagateActive(!before);
    return raw;
}

GameObject* World::Insert(std::unique_ptr<GameObject> obj, GameObject* parent) {
    GameObject* raw = obj.get();
    TreeChanged();
    raw->parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(obj));
        if (raw->active_)
            parent->CountFrameLoopBehaviours(raw->frameLoopBehaviours_);
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

std::unique_ptr<GameObject> World::Release(GameObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == obj; });
    if (it == list.end())
        return nullptr;
    TreeChanged();
    auto self = std::move(*it);
    list.erase(it);
    if (obj->parent_ && obj->active_)
        obj->parent_->CountFrameLoopBehaviours(-obj->frameLoopBehaviours_);
    obj->parent_ = nullptr;
    return self;
}

void World::Destroy(GameObject* obj, double delay) {
    if (!obj)
        return;
    if (delay <= 0)
        obj->markedForDestroy_ = true;
    pendingDestroy_.emplace(now_ + std::max(0.0, delay), obj->Id());
}

void World::DontDestroyOnLoad(GameObject* obj) {
    while (obj && obj->Parent())
        obj = obj->Parent();
    if (obj && std::find(persistent_.begin(), persistent_.end(), obj->Id()) == persistent_.end())
        persistent_.push_back(obj->Id());
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    SceneRegistry()[name] = std::move(builder);
}
bool World::HasScene(const std::string& name) {
    return SceneRegistry().count(name) > 0;
}

bool World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("unknown scene: " + name);
        return false;
    }
    pendingScene_ = name;
    return true;
}

bool World::LoadSceneNow(const std::string& name) {
    if (!LoadScene(name))
        return false;
    ApplySceneLoad();
    return true;
}

void World::ApplySceneLoad() {
    if (pendingScene_.empty())
        return;
    std::string name = std::exchange(pendingScene_, {});
    // By id: an OnDestroy may destroy or move other roots.
    std::vector<uint64_t> doomed;
    for (auto& r : roots_)
        if (std::find(persistent_.begin(), persistent_.end(), r->Id()) == persistent_.end())
            doomed.push_back(r->Id());
    for (uint64_t id : doomed)
        if (GameObject* obj = FindById(id))
            DestroyNow(obj);
    activeScene_ = name;
    // A copy: the builder may register scenes itself.
    SceneBuilder builder = SceneRegistry().at(name);
    builder();
}

void World::DestroyNow(GameObject* obj) {
    TeardownTree(obj);
    std::erase(persistent_, obj->Id());
    std::unique_ptr<GameObject> owned = Release(obj);
    owned.reset();
}

GameObject* World::FindByName(const std::string& name, bool includeInactive) const {
    auto match = [&name](const GameObject& o) { return o.name == name; };
    for (auto& r : roots_)
        if (GameObject* f = FindIn(r.get(), match, includeInactive))
            return f;
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    auto match = [&tag](const GameObject& o) { return o.tag == tag; };
    for (auto& r : roots_)
        if (GameObject* f = FindIn(r.get(), match, false))
            return f;
    return nullptr;
}

GameObject* World::FindById(uint64_t id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

GameObject* World::Raycast(Vec2 p) const {
    GameObject* hit = nullptr;
    for (auto& r : roots_)
        RaycastIn(r.get(), p, {}, hit);
    return hit;
}

bool World::Runnable(const FrameBehaviour& entry) const {
    if (behavioursVersion_ != treeVersion_ &&
        (FindById(entry.id) != entry.object || !entry.object->ActiveInHierarchy()))
        return false;
    return !entry.object->MarkedForDestroy() && entry.behaviour->enabled;
}

void World::LeaveFrameLoopIfDone(const FrameBehaviour& entry) {
    // The call may have changed the tree: the object is looked up again then. A destroyed one
    // took its count with it.
    GameObject* obj = behavioursVersion_ == treeVersion_ ? entry.object : FindById(entry.id);
    if (obj && !InFrameLoop(entry.behaviour))
        obj->CountFrameLoopBehaviours(-1);
}

bool World::AnyUnstarted() const {
    return std::any_of(behaviours_.begin(), behaviours_.end(),
                       [](const FrameBehaviour& e) { return !e.behaviour->started; });
}

void World::UpdateBehaviours() {
    if (behavioursVersion_ != treeVersion_) {
        behaviours_.clear();
        for (auto& r : roots_)
            CollectBehaviours(r.get(), behaviours_, true);
        behavioursVersion_ = treeVersion_;
        unstarted_ = AnyUnstarted();
    }
    // Changes made by Start and Update count from the next frame on, as if the list had been
    // gathered at the start of this one; walked by index so that nothing here invalidates it.
    const size_t count = behaviours_.size();
    if (unstarted_) {
        for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
            const FrameBehaviour& entry = behaviours_[i];
            if (Runnable(entry) && !entry.behaviour->started) {
                entry.behaviour->started = true;
                entry.behaviour->Start();
                LeaveFrameLoopIfDone(entry);
            }
        }
        // Disabled behaviours are left to start later; a tree that changed is gathered anew.
        unstarted_ = behavioursVersion_ != treeVersion_ || AnyUnstarted();
    }
    for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        const FrameBehaviour& entry = behaviours_[i];
        if (Runnable(entry) && entry.behaviour->Updates()) {
            entry.behaviour->Update();
            LeaveFrameLoopIfDone(entry);
        }
    }
}

void World::EndOfFrame(double now) {
    now_ = now;
    while (!pendingDestroy_.empty() && pendingDestroy_.begin()->first <= now_ + 1e-6) {
        uint64_t id = pendingDestroy_.begin()->second;
        pendingDestroy_.erase(pendingDestroy_.begin());
        if (GameObject* obj = FindById(id))
            DestroyNow(obj);
    }
    ApplySceneLoad();
}

std::vector<World::FrameBehaviour> World::AllBehaviours() const {
    std::vector<FrameBehaviour> all;
    for (auto& r : roots_)
        CollectBehaviours(r.get(), all, false);
    return all;
}

void World::BroadcastQuit() {
    for (const FrameBehaviour& entry : AllBehaviours())
        if (FindById(entry.id))
            entry.behaviour->OnApplicationQuit();
}

void World::BroadcastPause(bool paused) {
    for (const FrameBehaviour& entry : AllBehaviours())
        if (FindById(entry.id))
            entry.behaviour->OnApplicationPause(paused);
}

void World::Clear() {
    while (!roots_.empty())
        DestroyNow(roots_.back().get());
    pendingDestroy_.clear();
    persistent_.clear();
}

}  // namespace engine
