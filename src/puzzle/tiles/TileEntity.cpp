#include "puzzle/tiles/TileEntity.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace puzzle {

namespace {

// Listeners may add listeners or return the object to its pool; run a copy.
void Fire(const std::vector<TileEntity::Listener>& listeners) {
    const auto copy = listeners;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& listener : copy)
        if (listener)
            listener();
}

}  // namespace

void TileEntity::OnEnable() {
    ResetLook();
}

void TileEntity::OnDisable() {
    ResetLook();
}

void TileEntity::Spawn() {
    Fire(onSpawn);
}

void TileEntity::Explode() {
    Fire(onExplode);
}

void TileEntity::ResetLook() {
    if (auto* sprite = gameObject->GetComponent<engine::SpriteRenderer>())
        sprite->color.a = 1;
    gameObject->localScale = {1, 1, 1};
    gameObject->localRotation = engine::Quaternion();
}

}  // namespace puzzle
