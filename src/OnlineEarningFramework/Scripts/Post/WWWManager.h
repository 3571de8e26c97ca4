#pragma once
#include "engine/Component.h"

namespace earning {

// The host object of the reward-server client: it keeps itself across scene loads and, when it
// starts, attaches the request machinery, the endpoint clients and the managers they use, each
// of which registers its own `instance`.
class WWWManager : public engine::Behaviour {
  public:
    static thread_local WWWManager* instance;
    static constexpr const char* kTemplate = "WWWManager";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace earning
