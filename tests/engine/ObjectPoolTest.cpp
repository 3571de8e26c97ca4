/*
 * Checks how a pool hands out, takes back and grows its instances, and how it copes with double
 * returns, a reset and its own destruction. MakePool puts a pool on a new world object and fills
 * it from a builder, by default Effect. Instances leave through GetObject and come back through
 * the static ReturnObject or, all together, through Reset. The App's frames drive the timed return
 * and the deferred destruction.
 */
#include "engine/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/LifecycleRecorder.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::unique_ptr<GameObject> Effect() {
    auto obj = std::make_unique<GameObject>("effect");
    obj->AddComponent<AutoReturn>();
    return obj;
}

// The world owns the "pool" object, so the returned pointer is borrowed and ends with that object.
ObjectPool* MakePool(int initialSize, Templates::Builder builder = Effect) {
    return World::Get().Create("pool")->AddComponent<ObjectPool>(std::move(builder), initialSize);
}

}  // namespace

TEST(ObjectPool, CreatesItsInitialInstancesInactive) {
    App app;
    ObjectPool* pool = MakePool(3);
    EXPECT_EQ(pool->InstanceCount(), 3u);
    EXPECT_EQ(pool->FreeCount(), 3u);
    for (auto& child : pool->gameObject->Children())
        EXPECT_FALSE(child->ActiveSelf());
}

TEST(ObjectPool, GetObjectReusesFreeInstancesThenGrows) {
    App app;
    ObjectPool* pool = MakePool(2);
    GameObject* a = pool->GetObject();
    GameObject* b = pool->GetObject();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(pool->FreeCount(), 0u);
    GameObject* c = pool->GetObject();
    EXPECT_EQ(pool->InstanceCount(), 3u);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(c->Parent(), pool->gameObject);

    ObjectPool::ReturnObject(b);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(pool->GetObject(), b);  // the last returned comes back first
}

TEST(ObjectPool, AnObjectReturnedTwiceIsFreeOnce) {
    App app;
    ObjectPool* pool = MakePool(1);
    GameObject* a = pool->GetObject();
    ObjectPool::ReturnObject(a);
    // A second free entry for the same object would make the next two GetObject calls both return
    // it.
    ObjectPool::ReturnObject(a);
    EXPECT_EQ(pool->FreeCount(), 1u);
    GameObject* first = pool->GetObject();
    GameObject* second = pool->GetObject();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a) << "one instance handed out twice";
}

TEST(ObjectPool, ResetReturnsEveryActiveInstance) {
    App app;
    ObjectPool* pool = MakePool(2);
    std::vector<GameObject*> taken;
    for (int i = 0; i < 4; ++i)
        taken.push_back(pool->GetObject());
    // One instance is already free when Reset runs, so the count must end at 4 (2 initial, 2
    // grown), not 5.
    ObjectPool::ReturnObject(taken[1]);
    pool->Reset();
    EXPECT_EQ(pool->FreeCount(), 4u);
    for (GameObject* o : taken)
        EXPECT_FALSE(o->ActiveSelf());
}

TEST(ObjectPool, ResetSurvivesAnInstanceThatTakesAnotherOnDisable) {
    App app;
    struct TakesAnother : Behaviour {
        void OnDisable() override {
            // The null check covers calls made before the test sets the pool; the other limits
            // each instance to one extra object.
            if (pool && !taken)
                taken = pool->GetObject();
        }
        ObjectPool* pool = nullptr;
        GameObject* taken = nullptr;
    };
    ObjectPool* pool = MakePool(0, [] {
        auto obj = std::make_unique<GameObject>("greedy");
        obj->AddComponent<TakesAnother>();
        return obj;
    });
    GameObject* first = pool->GetObject();
    auto* greedy = first->GetComponent<TakesAnother>();
    // Only the first instance gets a pool. The one it takes during Reset keeps a null pool, so the
    // chain ends there.
    greedy->pool = pool;
    greedy->taken = nullptr;
    pool->Reset();
    EXPECT_FALSE(first->ActiveSelf());
    ASSERT_NE(greedy->taken, nullptr);
    EXPECT_TRUE(greedy->taken->ActiveSelf());  // taken after the walk began: stays out
}

TEST(ObjectPool, AutoReturnGivesTheObjectBackAfterTwoSeconds) {
    App app;
    ObjectPool* pool = MakePool(1);
    app.RunFor(0.25);
    GameObject* fx = pool->GetObject();
    // Runs 119 frames of 1/60 s, one short of two seconds; the next Step is frame 120.
    app.RunFor(2.0 - 1.0 / 60);
    EXPECT_TRUE(fx->ActiveSelf()) << "returned before two seconds";
    app.Step();
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(pool->FreeCount(), 1u);
    // Taken again, it counts anew.
    EXPECT_EQ(pool->GetObject(), fx);
    // Had the earlier two seconds still counted, the object would already be gone here.
    app.RunFor(1.0);
    EXPECT_TRUE(fx->ActiveSelf());
    app.RunFor(1.0);
    EXPECT_FALSE(fx->ActiveSelf());
}

TEST(ObjectPool, ATemplateThatBuildsNothingGivesNothing) {
    App app;
    ObjectPool* pool = MakePool(2, [] { return Templates::Build("Missing/Template"); });
    EXPECT_EQ(pool->InstanceCount(), 0u);
    EXPECT_EQ(pool->GetObject(), nullptr);
}

TEST(ObjectPool, InstancesOutliveTheirPoolSafely) {
    App app;
    ObjectPool* pool = MakePool(1);
    GameObject* fx = pool->GetObject();
    GameObject* board = World::Get().Create("board");
    // Moved out of the pool's subtree, the instance is not destroyed along with the pool's object.
    fx->SetParent(board);
    World::Get().Destroy(pool->gameObject);
    // Destroy waits for the end of the frame, so the pool goes only in this step.
    app.Step();
    ObjectPool::ReturnObject(fx);  // no pool any more: only deactivated
    EXPECT_FALSE(fx->ActiveSelf());
}
