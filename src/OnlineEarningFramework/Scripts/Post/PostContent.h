#pragma once

namespace earning {

// Registers the reward-server client's template: "WWWManager", the host object.
void RegisterPostContent();

}  // namespace earning
