#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace engine {

// A node of the scene tree: name, tag, active flag, local transform, children and components.
// Objects are created through World::Create (roots) or CreateChild, and destroyed through
// World::Destroy; a parent owns its children.
class GameObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Quaternion localRotation;

    uint64_t Id() const { return id_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* Child(size_t index) const;

    // World transform through the parents (2-D: scale and rotation about z).
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { localRotation = Quaternion::Euler(deg); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Creates a child object at the end of the child list.
    GameObject* CreateChild(const std::string& name);
    // Moves this object under `newParent` (nullptr: a root of the world), keeping its local
    // transform. Moving an object under itself or its own descendant is refused.
    void SetParent(GameObject* newParent);
    void SetSiblingIndex(size_t index);
    size_t SiblingIndex() const;
    // The first descendant (depth first) with that name, or a path "A/B".
    GameObject* Find(const std::string& nameOrPath) const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()))
                return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& ch : children_)
            if (includeInactive || ch->active_)
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive))
                    return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()))
                out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->active_)
                ch->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Starts a task owned by this object; it stops when the object is deactivated or destroyed.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    bool MarkedForDestroy() const { return markedForDestroy_; }
    // The behaviours of this object and its active subtree that the frame loop still has to
    // start or update: the loop passes by subtrees where there are none.
    int FrameLoopBehaviours() const { return frameLoopBehaviours_; }

    // Position, scale and rotation in the world, found in one walk up the parents; Below gives
    // this object's from its parent's, for walks down the tree.
    struct WorldTransform {
        Vec3 position;
        Vec3 scale;
        Quaternion rotation;
    };
    WorldTransform InWorld() const;
    WorldTransform Below(const WorldTransform& parentInWorld) const;

  private:
    friend class World;
    void Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool nowActive);
    void StopTasksInTree();
    // Adds to the count of this object and every parent.
    void CountFrameLoopBehaviours(int delta);

    uint64_t id_;
    bool active_ = true;
    bool markedForDestroy_ = false;
    int frameLoopBehaviours_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
