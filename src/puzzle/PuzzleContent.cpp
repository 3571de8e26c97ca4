/*
 * Fills the engine's scene and template registries, so it must run before the first lookup.
 */
#include "puzzle/PuzzleContent.h"

#include "engine/World.h"
#include "puzzle/GameSceneBuilder.h"
#include "puzzle/PopupTemplates.h"

void RegisterPuzzleContent() {
    engine::World::RegisterScene("GameScene", puzzle::GameSceneBuilder::Build);
    puzzle::PopupTemplates::Register();
}
