#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), id_(World::Get().NextId()) {
    World::Get().Register(this);
}

GameObject::~GameObject() {
    Scheduler::Get().StopOwnedBy(id_);
    Tweens::Get().CancelOwnedBy(id_);
    // An object dropped without the world's teardown still tells its behaviours, so that none
    // stays registered (an `instance`) after it is gone; they are told before the children go,
    // so that they may still reach them.
    for (auto& c : components_)
        if (auto* b = c->AsBehaviour())
            b->NotifyDestroy();
    children_.clear();
    components_.clear();
    World::Get().Unregister(this);
}

GameObject* GameObject::Child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

namespace {
Vec3 RotateZByAngle(Vec3 v, Quaternion q) {
    float a = q.EulerAngles().z * 3.14159265358979f / 180.f;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Most objects are not rotated: the check stays inline and the trigonometry, whose result
// would be v, is skipped.
inline Vec3 RotateZ(Vec3 v, Quaternion q) {
    return q == Quaternion{} ? v : RotateZByAngle(v, q);
}
}  // namespace

GameObject::WorldTransform GameObject::InWorld() const {
    return parent_ ? Below(parent_->InWorld())
                   : WorldTransform{localPosition, localScale, localRotation};
}

GameObject::WorldTransform GameObject::Below(const WorldTransform& p) const {
    WorldTransform w;
    w.scale = {p.scale.x * localScale.x, p.scale.y * localScale.y, p.scale.z * localScale.z};
    // An unrotated object below unrotated parents, the common case, stays unrotated without
    // the round trip through Euler angles.
    w.rotation = p.rotation == Quaternion{} && localRotation == Quaternion{}
                     ? localRotation
                     : Quaternion::Euler(p.rotation.EulerAngles() + localRotation.EulerAngles());
    // The parent's scale applies before its rotation, then its position is added. Below a parent
    // at (10, 0) with scale 2 turned 90 degrees, a local (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    const Vec3 scaled{localPosition.x * p.scale.x, localPosition.y * p.scale.y,
                      localPosition.z * p.scale.z};
    w.position = p.position + RotateZ(scaled, p.rotation);
    return w;
}

Vec3 GameObject::Position() const {
    return InWorld().position;
}

// Undoes Below in reverse order: subtract the parent's position, turn back, divide by its scale.
// Under an unrotated parent at (10, 0) with scale 2, world (14, 6) gives local (2, 3).
void GameObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const WorldTransform p = parent_->InWorld();
    Quaternion inv{-p.rotation.x, -p.rotation.y, -p.rotation.z, p.rotation.w};
    Vec3 d = RotateZ(world - p.position, inv);
    Vec3 ps = p.scale;
    // A zero scale cannot be divided by: x and y then become 0, while z keeps its offset.
    localPosition = {ps.x ? d.x / ps.x : 0, ps.y ? d.y / ps.y : 0, ps.z ? d.z / ps.z : d.z};
}

Vec3 GameObject::LossyScale() const {
    return InWorld().scale;
}

Quaternion GameObject::Rotation() const {
    return InWorld().rotation;
}

void GameObject::SetRotation(Quaternion world) {
    if (!parent_) {
        localRotation = world;
        return;
    }
    // Below adds Euler angles, so this subtracts them: world 90 under a parent at 30 gives 60.
    localRotation = Quaternion::Euler(world.EulerAngles() - parent_->Rotation().EulerAngles());
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active)
        return;
    bool before = ActiveInHierarchy();
    active_ = active;
    // Only the parents' totals change; this object keeps its own count. Switching off an object
    // that counts 3 takes 3 from its parent, and switching on adds back whatever it counts by
    // then.
    if (parent_)
        parent_->CountFrameLoopBehaviours(active ? frameLoopBehaviours_ : -frameLoopBehaviours_);
    World::Get().TreeChanged();
    bool after = ActiveInHierarchy();
    if (before != after)
        PropagateActive(after);
}

void GameObject::PropagateActive(bool nowActive) {
    if (!nowActive)
        StopAllTasks();
    // A callback may flip the state back (a popup that closes itself in OnEnable); the rest of
    // the tree then hears nothing of the state that no longer holds. Callbacks may also add
    // components or children, so both lists are walked by index.
    for (size_t i = 0; i < components_.size() && ActiveInHierarchy() == nowActive; ++i)
        if (auto* b = components_[i]->AsBehaviour())
            b->NotifyActive(nowActive);
    for (size_t i = 0; i < children_.size() && ActiveInHierarchy() == nowActive; ++i)
        if (children_[i]->active_)
            children_[i]->PropagateActive(nowActive);
}

GameObject* GameObject::CreateChild(const std::string& childName) {
    auto child = std::make_unique<GameObject>(childName);
    return World::Get().Adopt(std::move(child), this);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this)
        return;
    for (const GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: " + name + " cannot move under its own descendant " +
                       newParent->name);
            return;
        }
    // Activity is compared across the whole move, so going from one active parent to another does
    // not run PropagateActive, and callbacks that do run see the new parent.
    bool before = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = World::Get().Release(this);
    if (!self)
        return;
    World::Get().Insert(std::move(self), newParent);
    bool after = ActiveInHierarchy();
    if (before != after)
        PropagateActive(after);
}

size_t GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::Get().Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : World::Get().roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& o) { return o.get() == this; });
    if (it == list.end())
        return;  // not placed in the tree (built or released)
    // The list holds at least this object, so size() - 1 cannot wrap. The index counts positions
    // after removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    index = std::min(index, list.size() - 1);
    World::Get().TreeChanged();
    auto self = std::move(*it);
    list.erase(it);
    list.insert(list.begin() + static_cast<long>(index), std::move(self));
}

// Each part of a path is looked up at any depth below the match for the part before it, so "A/B"
// also finds a B nested deeper under A.
GameObject* GameObject::Find(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        GameObject* first = Find(nameOrPath.substr(0, slash));
        return first ? first->Find(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (auto& c : children_)
        if (c->name == nameOrPath)
            return c.get();
    for (auto& c : children_)
        if (GameObject* found = c->Find(nameOrPath))
            return found;
    return nullptr;
}

// The owner is set and the behaviour counted before Awake, which runs even on an inactive object.
// Activity is read after Awake, so an Awake that switches the object off gets no OnEnable from
// here.
void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    World::Get().TreeChanged();
    if (auto* b = raw->AsBehaviour()) {
        CountFrameLoopBehaviours(1);
        b->Awake();
        if (ActiveInHierarchy())
            b->NotifyActive(true);
    }
}

void GameObject::CountFrameLoopBehaviours(int delta) {
    // An inactive object's count is not part of its parent's.
    for (GameObject* o = this; o; o = o->active_ ? o->parent_ : nullptr)
        o->frameLoopBehaviours_ += delta;
}

TaskHandle GameObject::StartTask(Task task) {
    return Scheduler::Get().Start(std::move(task), id_);
}

void GameObject::StopAllTasks() {
    Scheduler::Get().StopOwnedBy(id_);
}

void GameObject::StopTasksInTree() {
    StopAllTasks();
    for (auto& c : children_)
        c->StopTasksInTree();
}

}  // namespace engine
