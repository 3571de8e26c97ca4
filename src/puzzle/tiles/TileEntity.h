#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace puzzle {

// The behaviour of every pooled tile object on the board (blocks, ice, boosters). A reused
// object never keeps the look of its previous life: activation and deactivation both reset its
// sprite alpha, scale and rotation.
class TileEntity : public engine::Behaviour {
  public:
    using Listener = std::function<void()>;

    // Called by Spawn and Explode; templates bind animations and effects here.
    std::vector<Listener> onSpawn;
    std::vector<Listener> onExplode;

    void OnEnable() override;
    void OnDisable() override;
    // The tile enters the board.
    virtual void Spawn();
    // The tile is destroyed.
    virtual void Explode();

  private:
    void ResetLook();
};

}  // namespace puzzle
