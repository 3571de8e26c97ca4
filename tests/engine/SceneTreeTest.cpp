#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/App.h"
#include "engine/LifecycleRecorder.h"
#include "engine/World.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

// root ─┬─ a ─┬─ shared
//       │     └─ b ── leaf
//       └─ shared
struct Tree {
    GameObject* root = World::Get().Create("root");
    GameObject* a = root->CreateChild("a");
    GameObject* aShared = a->CreateChild("shared");
    GameObject* b = a->CreateChild("b");
    GameObject* leaf = b->CreateChild("leaf");
    GameObject* shared = root->CreateChild("shared");
};

}  // namespace

TEST(SceneTree, FindsByNameAndPath) {
    App app;
    Tree t;
    struct Case {
        const char* query;
        GameObject* expected;
    };
    const Case cases[] = {
        {"a", t.a},
        {"leaf", t.leaf},
        {"a/b/leaf", t.leaf},
        {"b/leaf", t.leaf},
        {"shared", t.shared},  // a direct child wins over a deeper one
        {"a/shared", t.aShared},
        {"missing", nullptr},
        {"a/missing", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.root->Find(c.query), c.expected) << c.query;
    EXPECT_EQ(World::Get().FindByName("leaf"), t.leaf);
    EXPECT_EQ(World::Get().FindByName("root"), t.root);
}

TEST(SceneTree, FindByNameAndTagSkipInactiveUnlessAsked) {
    App app;
    Tree t;
    t.leaf->tag = "Block";
    EXPECT_EQ(World::Get().FindWithTag("Block"), t.leaf);
    EXPECT_EQ(World::Get().FindWithTag("Untagged"), t.root);
    t.b->SetActive(false);
    EXPECT_EQ(World::Get().FindByName("leaf"), nullptr);
    EXPECT_EQ(World::Get().FindByName("leaf", true), t.leaf);
    EXPECT_EQ(World::Get().FindWithTag("Block"), nullptr);
    EXPECT_EQ(t.root->Find("a/b/leaf"), t.leaf);  // a path walks the tree as it is
}

TEST(SceneTree, ActiveFlagPropagatesWithEnableAndDisable) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    Tree t;
    t.a->AddComponent<LifecycleRecorder>(&log);
    t.b->AddComponent<LifecycleRecorder>(&log);
    t.leaf->AddComponent<LifecycleRecorder>(&log);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "leaf.Awake",
                        "leaf.OnEnable"}));
    log.clear();

    t.leaf->SetActive(false);  // inactive itself: the parent's changes pass it by
    t.a->SetActive(false);
    EXPECT_EQ(log, (Log{"leaf.OnDisable", "a.OnDisable", "b.OnDisable"}));
    EXPECT_FALSE(t.b->ActiveInHierarchy());
    EXPECT_TRUE(t.b->ActiveSelf());
    log.clear();

    t.leaf->SetActive(true);  // still under an inactive parent: nothing to tell
    EXPECT_TRUE(log.empty());
    t.a->SetActive(true);
    EXPECT_EQ(log, (Log{"a.OnEnable", "b.OnEnable", "leaf.OnEnable"}));
    log.clear();
    t.a->SetActive(true);  // no change, no call
    EXPECT_TRUE(log.empty());
}

TEST(SceneTree, InactiveObjectsGetNoUpdate) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    Tree t;
    auto* rec = t.b->AddComponent<LifecycleRecorder>(&log);
    app.Step();
    EXPECT_EQ(rec->updates, 1);
    t.a->SetActive(false);
    app.RunFor(0.5);
    EXPECT_EQ(rec->updates, 1);
    t.a->SetActive(true);
    app.Step();
    EXPECT_EQ(rec->updates, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b.Start"), 1);
}

namespace {
// Adds a recorder to `target` in its first Update.
class AddsARecorder : public Behaviour {
  public:
    AddsARecorder(GameObject* target, Log* log) : target_(target), log_(log) {}
    void Update() override {
        if (!added)
            added = target_->AddComponent<LifecycleRecorder>(log_);
    }
    LifecycleRecorder* added = nullptr;

  private:
    GameObject* target_;
    Log* log_;
};
}  // namespace

// The frame loop keeps its list of behaviours from frame to frame while the tree stays as it
// is; every change of the tree's shape, activity or components shows from the next frame on.
TEST(SceneTree, UpdatesFollowTheTreeFromFrameToFrame) {
    Log log;
    App app;
    Tree t;
    auto* first = t.leaf->AddComponent<LifecycleRecorder>(&log);
    app.Step();
    EXPECT_EQ(first->updates, 1);

    GameObject* parked = World::Get().Create("parked");
    parked->SetActive(false);
    t.leaf->SetParent(parked);
    app.Step();
    EXPECT_EQ(first->updates, 1);
    t.leaf->SetParent(t.shared);
    app.Step();
    EXPECT_EQ(first->updates, 2);

    // A behaviour added during an Update starts and updates from the next frame.
    auto* adder = t.a->AddComponent<AddsARecorder>(t.shared, &log);
    app.Step();
    ASSERT_NE(adder->added, nullptr);
    EXPECT_EQ(adder->added->updates, 0);
    app.Step();
    EXPECT_EQ(adder->added->updates, 1);
    EXPECT_EQ(first->updates, 4);

    // A destroyed object's behaviours are gone from the next frame, without being touched.
    World::Get().Destroy(t.shared);
    app.Step();
    app.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "leaf.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "shared.OnDestroy"), 1);
}

namespace {
// In its first Update, deactivates one object and destroys another.
class StopsOthers : public Behaviour {
  public:
    StopsOthers(GameObject* deactivate, GameObject* destroy)
        : deactivate_(deactivate), destroy_(destroy) {}
    void Update() override {
        if (done_)
            return;
        done_ = true;
        deactivate_->SetActive(false);
        World::Get().Destroy(destroy_);
    }

  private:
    GameObject* deactivate_;
    GameObject* destroy_;
    bool done_ = false;
};

// Counts its updates into a number that outlives it.
class CountsUpdates : public Behaviour {
  public:
    explicit CountsUpdates(int* updates) : updates_(updates) {}
    void Update() override { ++*updates_; }

  private:
    int* updates_;
};

// Only starts: the frame loop drops it after its first frame.
class StartsOnly : public Behaviour {
  public:
    void Start() override { ++starts; }
    int starts = 0;
};
}  // namespace

// What an Update changes reaches the behaviours after it in the same frame.
TEST(SceneTree, AnUpdateThatStopsLaterObjectsSparesThemThatFrame) {
    Log log;
    App app;
    Tree t;
    auto* startsOnly = t.root->AddComponent<StartsOnly>();
    t.root->AddComponent<StopsOthers>(t.b, t.shared);
    auto* inB = t.leaf->AddComponent<LifecycleRecorder>(&log);
    int inShared = 0;
    t.shared->AddComponent<CountsUpdates>(&inShared);
    t.shared->AddComponent<LifecycleRecorder>(&log);
    app.Step();
    EXPECT_EQ(inB->updates, 0);
    EXPECT_EQ(inShared, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "shared.OnDestroy"), 1);
    t.b->SetActive(true);
    app.RunFor(0.1);
    EXPECT_EQ(inB->updates, 6);
    EXPECT_EQ(startsOnly->starts, 1);
}

// A behaviour disabled before its first frame starts when it is enabled, however much later.
TEST(SceneTree, ADisabledBehaviourStartsWhenEnabled) {
    Log log;
    App app;
    Tree t;
    auto* late = t.leaf->AddComponent<LifecycleRecorder>(&log);
    late->enabled = false;
    t.b->AddComponent<StartsOnly>();
    app.RunFor(0.1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "leaf.Start"), 0);
    late->enabled = true;
    app.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "leaf.Start"), 1);
    EXPECT_EQ(late->updates, 1);
}

// The frame loop passes by subtrees where nothing starts or updates: behaviours that arrive
// there later, by a new component, a move or an object built elsewhere, are still found.
TEST(SceneTree, BehavioursArrivingInQuietSubtreesAreFound) {
    Log log;
    App app;
    Tree t;
    t.b->AddComponent<StartsOnly>();
    app.RunFor(0.05);
    EXPECT_EQ(t.root->FrameLoopBehaviours(), 0);

    auto* inLeaf = t.leaf->AddComponent<LifecycleRecorder>(&log);
    app.Step();
    EXPECT_EQ(inLeaf->updates, 1);
    t.b->SetParent(t.shared);
    app.Step();
    EXPECT_EQ(inLeaf->updates, 2);

    auto built = std::make_unique<GameObject>("built");
    auto* inBuilt = built->CreateChild("inner")->AddComponent<LifecycleRecorder>(&log);
    World::Get().Adopt(std::move(built), t.aShared);
    app.Step();
    EXPECT_EQ(inBuilt->updates, 1);
    EXPECT_EQ(t.root->FrameLoopBehaviours(), 2);
    EXPECT_EQ(t.shared->FrameLoopBehaviours(), 1);
    // An inactive subtree does not count towards its parents, nor updates.
    t.a->SetActive(false);
    EXPECT_EQ(t.root->FrameLoopBehaviours(), 1);
    app.Step();
    EXPECT_EQ(inBuilt->updates, 1);
    t.a->SetActive(true);
    EXPECT_EQ(t.root->FrameLoopBehaviours(), 2);

    World::Get().Destroy(t.b);
    app.Step();
    EXPECT_EQ(t.root->FrameLoopBehaviours(), 1);
    EXPECT_EQ(inBuilt->updates, 2);
}

// A component asked for by its own class, a base class or an unrelated class, on objects of
// different component classes: each object answers for itself.
TEST(SceneTree, GetComponentAnswersByClassAndBaseClass) {
    App app;
    Tree t;
    int updates = 0;
    auto* counter = t.a->AddComponent<CountsUpdates>(&updates);
    auto* startsOnly = t.b->AddComponent<StartsOnly>();
    for (int round = 0; round < 2; ++round) {  // the second round asks again
        EXPECT_EQ(t.a->GetComponent<CountsUpdates>(), counter);
        EXPECT_EQ(t.a->GetComponent<Behaviour>(), counter);
        EXPECT_EQ(t.a->GetComponent<StartsOnly>(), nullptr);
        EXPECT_EQ(t.b->GetComponent<CountsUpdates>(), nullptr);
        EXPECT_EQ(t.b->GetComponent<Behaviour>(), startsOnly);
        EXPECT_EQ(t.leaf->GetComponent<Behaviour>(), nullptr);
    }
    std::vector<Behaviour*> all;
    t.root->GetComponentsInChildren(all);
    EXPECT_EQ(all, (std::vector<Behaviour*>{counter, startsOnly}));
}

namespace {
// Closes itself as soon as it opens, as a popup that finds nothing to show does.
class ClosesOnEnable : public Behaviour {
  public:
    void OnEnable() override { gameObject->SetActive(false); }
};
}  // namespace

TEST(SceneTree, ObjectDeactivatedByItsOwnOnEnableLeavesChildrenDisabled) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    GameObject* popup = World::Get().Create("popup");
    popup->SetActive(false);
    popup->AddComponent<ClosesOnEnable>();
    popup->CreateChild("content")->AddComponent<LifecycleRecorder>(&log);
    log.clear();
    popup->SetActive(true);
    EXPECT_FALSE(popup->ActiveSelf());
    // The content never hears of an activation that did not hold.
    EXPECT_TRUE(log.empty());
}

TEST(SceneTree, AdoptingUnderAnInactiveParentDisables) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    GameObject* hidden = World::Get().Create("hidden");
    hidden->SetActive(false);
    auto built = std::make_unique<GameObject>("built");
    built->AddComponent<LifecycleRecorder>(&log);
    World::Get().Adopt(std::move(built), hidden);
    EXPECT_EQ(log, (Log{"built.Awake", "built.OnEnable", "built.OnDisable"}));
}

TEST(SceneTree, SetParentMovesAndPropagatesActiveState) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    Tree t;
    GameObject* hidden = World::Get().Create("hidden");
    hidden->SetActive(false);
    t.leaf->AddComponent<LifecycleRecorder>(&log);
    log.clear();
    t.leaf->localPosition = {1, 2, 0};
    t.leaf->SetParent(hidden);
    EXPECT_EQ(t.leaf->Parent(), hidden);
    EXPECT_TRUE(t.b->Children().empty());
    EXPECT_EQ(t.leaf->localPosition, (Vec3{1, 2, 0}));
    EXPECT_EQ(log, (Log{"leaf.OnDisable"}));
    t.leaf->SetParent(nullptr);
    EXPECT_EQ(World::Get().Roots().back().get(), t.leaf);
    EXPECT_EQ(log.back(), "leaf.OnEnable");
}

TEST(SceneTree, SetParentUnderOwnDescendantIsRefused) {
    App app;
    Tree t;
    t.a->SetParent(t.leaf);
    t.a->SetParent(t.a);
    EXPECT_EQ(t.a->Parent(), t.root);
    EXPECT_EQ(t.leaf->Parent(), t.b);
    EXPECT_EQ(World::Get().FindByName("leaf"), t.leaf);
}

TEST(SceneTree, SetSiblingIndexMovesWithinTheParent) {
    App app;
    GameObject* p = World::Get().Create("p");
    std::vector<GameObject*> kids;
    for (const char* n : {"0", "1", "2", "3"})
        kids.push_back(p->CreateChild(n));
    auto order = [p] {
        std::string s;
        for (auto& c : p->Children())
            s += c->name;
        return s;
    };
    struct Case {
        int child;
        size_t index;
        const char* expected;
    };
    const Case cases[] = {{0, 3, "1230"}, {0, 0, "0123"}, {3, 1, "0312"}, {1, 99, "0321"}};
    for (const auto& c : cases) {
        kids[c.child]->SetSiblingIndex(c.index);
        EXPECT_EQ(order(), c.expected);
        EXPECT_EQ(kids[c.child]->SiblingIndex(), std::min<size_t>(c.index, 3));
    }
    // An object outside the tree moves nothing.
    auto released = World::Get().Release(kids[1]);
    released->SetSiblingIndex(0);
    EXPECT_EQ(order(), "032");
}

TEST(SceneTree, DestroyIsDeferredToTheEndOfTheFrame) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    Tree t;
    t.a->AddComponent<LifecycleRecorder>(&log);
    t.leaf->AddComponent<LifecycleRecorder>(&log);
    const uint64_t leafId = t.leaf->Id();
    app.Step();
    log.clear();
    World::Get().Destroy(t.a);
    EXPECT_TRUE(t.a->MarkedForDestroy());
    EXPECT_EQ(World::Get().FindById(leafId), t.leaf);
    EXPECT_TRUE(log.empty());
    app.Step();
    EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnDestroy", "leaf.OnDisable", "leaf.OnDestroy"}));
    EXPECT_EQ(World::Get().FindById(leafId), nullptr);
    EXPECT_EQ(t.root->Children().size(), 1u);
}

TEST(SceneTree, DestroyWithDelayWaitsThatLongFromTheFrameItWasAskedIn) {
    App app;
    app.RunFor(0.5);
    GameObject* o = World::Get().Create("o");
    const uint64_t id = o->Id();
    // Asked from inside a frame, before the frame's end.
    struct Asker : Behaviour {
        void Update() override {
            if (!asked)
                World::Get().Destroy(gameObject, 1.0);
            asked = true;
        }
        bool asked = false;
    };
    o->AddComponent<Asker>();
    app.Step();  // the frame at 31/60 s asks
    app.RunFor(59.0 / 60);
    EXPECT_NE(World::Get().FindById(id), nullptr) << "destroyed before a second had passed";
    app.Step();
    EXPECT_EQ(World::Get().FindById(id), nullptr);
}

namespace {
// Reparents its sibling into the world and adds a child to its own object while being torn down.
class MessyOnDestroy : public Behaviour {
  public:
    explicit MessyOnDestroy(GameObject* rescue) : rescue_(rescue) {}
    void OnDestroy() override {
        rescue_->SetParent(nullptr);
        gameObject->CreateChild("late");
        gameObject->AddComponent<Behaviour>();
    }

  private:
    GameObject* rescue_;
};
}  // namespace

TEST(SceneTree, TeardownSurvivesCallbacksThatChangeTheTree) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    GameObject* doomed = World::Get().Create("doomed");
    GameObject* rescued = doomed->CreateChild("rescued");
    rescued->AddComponent<LifecycleRecorder>(&log);
    doomed->AddComponent<MessyOnDestroy>(rescued);
    for (int i = 0; i < 8; ++i)
        doomed->CreateChild("filler" + std::to_string(i));
    log.clear();
    World::Get().Destroy(doomed);
    app.Step();
    EXPECT_EQ(World::Get().FindByName("doomed"), nullptr);
    EXPECT_EQ(World::Get().FindByName("rescued"), rescued);
    EXPECT_EQ(log, (Log{"rescued.Start"}));  // it left before its turn to be torn down came
}

TEST(SceneTree, DontDestroyOnLoadKeepsRootsAcrossSceneLoads) {
    Log log;  // outlives the app, whose shutdown still reports
    App app;
    int built = 0;
    World::Get().RegisterScene("Game", [&] {
        ++built;
        World::Get().Create("sceneObject")->AddComponent<LifecycleRecorder>(&log);
    });
    ASSERT_TRUE(World::Get().LoadSceneNow("Game"));
    GameObject* manager = World::Get().Create("manager");
    GameObject* managerChild = manager->CreateChild("child");
    World::Get().DontDestroyOnLoad(managerChild);  // keeps the whole root
    GameObject* scene = World::Get().FindByName("sceneObject");
    const uint64_t sceneId = scene->Id();
    app.Step();
    log.clear();

    EXPECT_FALSE(World::Get().LoadScene("Nowhere"));
    ASSERT_TRUE(World::Get().LoadScene("Game"));
    EXPECT_EQ(World::Get().FindById(sceneId), scene) << "a load waits for the end of the frame";
    app.Step();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(World::Get().FindById(sceneId), nullptr);
    EXPECT_EQ(World::Get().FindByName("manager"), manager);
    EXPECT_EQ(manager->Find("child"), managerChild);
    EXPECT_NE(World::Get().FindByName("sceneObject"), nullptr);
    EXPECT_EQ(log, (Log{"sceneObject.OnDisable", "sceneObject.OnDestroy", "sceneObject.Awake",
                        "sceneObject.OnEnable"}));
    EXPECT_EQ(World::Get().ActiveScene(), "Game");
}

TEST(SceneTree, SceneLoadStopsTasksOfTheObjectsItDestroys) {
    App app;
    World::Get().RegisterScene("Empty", [] {});
    int kept = 0, lost = 0;
    struct Counter {
        static Task Run(int* n) {
            while (true) {
                ++*n;
                co_await NextFrame();
            }
        }
    };
    GameObject* keeper = World::Get().Create("keeper");
    World::Get().DontDestroyOnLoad(keeper);
    keeper->StartTask(Counter::Run(&kept));
    World::Get().Create("scene")->StartTask(Counter::Run(&lost));
    World::Get().LoadScene("Empty");
    app.RunFor(0.5);
    EXPECT_EQ(lost, 2);  // the start and the frame of the load
    EXPECT_EQ(kept, 31);
}

// Classes are numbered for the whole process: a component asked about on another thread, where
// other classes were seen first, still answers for its own class.
TEST(SceneTree, GetComponentAnswersTheSameOnAnyThread) {
    App app;
    Tree t;
    int updates = 0;
    auto* counter = t.a->AddComponent<CountsUpdates>(&updates);
    EXPECT_EQ(t.a->GetComponent<CountsUpdates>(), counter);
    std::thread([&t, counter] {
        StartsOnly other;  // first seen on this thread
        EXPECT_EQ(ComponentCast<StartsOnly>(&other), &other);
        EXPECT_EQ(t.a->GetComponent<StartsOnly>(), nullptr);
        EXPECT_EQ(t.a->GetComponent<CountsUpdates>(), counter);
    }).join();
}

namespace {

// Registers itself in Awake and unregisters in OnDestroy, as the game's managers do.
struct Registered : Behaviour {
    static inline Registered* instance = nullptr;
    static inline int destroyed = 0;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        ++destroyed;
        if (instance == this)
            instance = nullptr;
    }
};

}  // namespace

// However an object goes, its behaviours are told once, so that no registration outlives it.
TEST(SceneTree, EveryWayAnObjectGoesTellsItsBehavioursOnce) {
    struct Case {
        const char* name;
        std::function<void(App&)> removeIt;
    };
    const Case cases[] = {
        {"built and dropped before placing",
         [](App&) {
             auto obj = std::make_unique<GameObject>("Manager");
             obj->AddComponent<Registered>();
         }},
        {"released from the world and dropped",
         [](App&) {
             GameObject* obj = World::Get().Create("Manager");
             obj->AddComponent<Registered>();
             World::Get().Release(obj).reset();
         }},
        {"destroyed through the world",
         [](App& app) {
             GameObject* obj = World::Get().Create("Manager");
             obj->AddComponent<Registered>();
             World::Get().Destroy(obj);
             app.Step();
         }},
        {"child of a dropped object",
         [](App&) {
             auto obj = std::make_unique<GameObject>("Parent");
             obj->CreateChild("Manager")->AddComponent<Registered>();
         }},
    };
    for (const auto& c : cases) {
        App app;
        Registered::destroyed = 0;
        c.removeIt(app);
        EXPECT_EQ(Registered::instance, nullptr) << c.name;
        EXPECT_EQ(Registered::destroyed, 1) << c.name;
    }
}
