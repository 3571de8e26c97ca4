#include "shell/Rotate.h"

#include "engine/GameObject.h"

namespace shell {

void Rotate::Update() {
    // A positive angle about the axis out of the screen turns counter-clockwise.
    engine::Vec3 angles = gameObject->LocalEulerAngles();
    angles.z -= static_cast<float>(speed);
    gameObject->SetLocalEulerAngles(angles);
}

}  // namespace shell
