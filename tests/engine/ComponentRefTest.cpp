/*
 * Checks the two guards against using a component after its object has been destroyed: a reference
 * that turns null, and a handler that stops calling its member function. Both are tried before and
 * after World::Destroy, with a step to complete the destruction.
 */
#include "engine/ComponentRef.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Component.h"

namespace {
class Marker : public engine::Behaviour {};
}  // namespace

TEST(ComponentRef, AnswersTheComponentOnlyWhileItsObjectLives) {
    engine::App app{engine::AppOptions{"", "", true, 1}};
    engine::GameObject* obj = engine::World::Get().Create("Owner");
    auto* marker = obj->AddComponent<Marker>();
    engine::ComponentRef<Marker> ref(marker);
    EXPECT_EQ(ref.Get(), marker);
    // A reference made without a component answers null as well, so callers need just one check.
    EXPECT_EQ(engine::ComponentRef<Marker>().Get(), nullptr);
    engine::World::Get().Destroy(obj);
    // On its way out already.
    EXPECT_EQ(ref.Get(), nullptr);
    app.Step();
    EXPECT_EQ(ref.Get(), nullptr);
}

namespace {
class Counter : public engine::Behaviour {
  public:
    int total = 0;
    void Add(const int& n) { total += n; }
};
}  // namespace

TEST(ComponentRef, AHandlerWhileAliveDoesNothingOnceItsOwnerIsGone) {
    engine::App app{engine::AppOptions{"", "", true, 1}};
    engine::GameObject* obj = engine::World::Get().Create("Owner");
    auto* counter = obj->AddComponent<Counter>();
    auto handler = engine::WhileAlive(counter, &Counter::Add);
    handler(2);
    handler(3);
    // Both calls made while the owner lived got through: 2 + 3.
    EXPECT_EQ(counter->total, 5);
    engine::World::Get().Destroy(obj);
    app.Step();
    handler(4);  // would write into a destroyed component
}
