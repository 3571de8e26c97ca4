#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// The scene tree of this thread's app: the root objects of the loaded scene and those kept
// across scene loads, scene loading by name, deferred destruction and the pointer ray cast.
class World {
  public:
    using SceneBuilder = std::function<void()>;

    World();
    ~World();
    static World& Get();

    // Creates a root object in the loaded scene.
    GameObject* Create(const std::string& name);
    // Places a built object under `parent` (nullptr: a root); templates build objects before
    // placing them. Its behaviours are told when the placement changes whether it is active.
    GameObject* Adopt(std::unique_ptr<GameObject> obj, GameObject* parent);
    // Takes the object out of its parent or the root list; the caller owns it then.
    std::unique_ptr<GameObject> Release(GameObject* obj);
    // Destroys the object (and its children) at the end of this frame, or `delay` seconds of
    // game time later.
    void Destroy(GameObject* obj, double delay = 0);
    // Keeps a root object across scene loads.
    void DontDestroyOnLoad(GameObject* obj);

    // Scenes are built by a registered builder, which creates their root objects. Builders are
    // registered once per process (with the templates) and serve every app.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Loads a scene at the end of this frame: the roots that are not kept are destroyed, then
    // the builder runs. Returns false for an unknown scene.
    bool LoadScene(const std::string& name);
    // Loads at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveScene() const { return activeScene_; }

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // The first active object with that name anywhere in the tree (roots in order, depth first).
    GameObject* FindByName(const std::string& name, bool includeInactive = false) const;
    // The first active object with that tag, in the same order.
    GameObject* FindWithTag(const std::string& tag) const;
    // The live object with that id, or nullptr when it was destroyed.
    GameObject* FindById(uint64_t id) const;
    // The top object whose box collider contains the world point (active objects only).
    GameObject* Raycast(Vec2 worldPoint) const;

    // Frame loop steps. BeginFrame sets the game time that delayed destroys count from.
    void BeginFrame(double now) { now_ = now; }
    void UpdateBehaviours();
    void EndOfFrame(double now);
    void BroadcastQuit();
    void BroadcastPause(bool paused);
    // Destroys every object at once (app shutdown).
    void Clear();

    // A behaviour of the active tree and its object, as gathered for a frame.
    struct FrameBehaviour {
        uint64_t id;
        GameObject* object;
        Behaviour* behaviour;
    };

    // Registry kept by GameObject.
    void Register(GameObject* obj);
    void Unregister(GameObject* obj);
    uint64_t NextId() { return nextId_++; }
    double Now() const { return now_; }

  private:
    friend class GameObject;
    void DestroyNow(GameObject* obj);
    GameObject* Insert(std::unique_ptr<GameObject> obj, GameObject* parent);
    void RemoveRoot(GameObject* obj, std::vector<std::unique_ptr<GameObject>>& out);
    void ApplySceneLoad();
    // Called on every change of the tree's shape, activity or components.
    void TreeChanged() { ++treeVersion_; }
    // Whether a gathered behaviour is still alive, active and enabled. While the tree is as it
    // was gathered, its objects are known to be alive and active without looking them up.
    bool Runnable(const FrameBehaviour& entry) const;
    std::vector<FrameBehaviour> AllBehaviours() const;
    // Whether a behaviour of the gathered list has not started (the list must be current).
    bool AnyUnstarted() const;
    // After a behaviour's Start or Update: once it neither starts nor updates any more, its
    // object's subtree counts drop, so that gathering passes it by.
    void LeaveFrameLoopIfDone(const FrameBehaviour& entry);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<uint64_t> persistent_;
    std::unordered_map<uint64_t, GameObject*> live_;
    std::multimap<double, uint64_t> pendingDestroy_;
    std::string activeScene_;
    std::string pendingScene_;
    uint64_t nextId_ = 1;
    double now_ = 0;
    // The behaviours of the active tree in frame order that still need a Start or an Update,
    // gathered again after the tree changed: most frames only move things.
    std::vector<FrameBehaviour> behaviours_;
    uint64_t treeVersion_ = 1;
    uint64_t behavioursVersion_ = 0;
    bool unstarted_ = false;  // some gathered behaviour has not started yet
};

}  // namespace engine
