#pragma once

namespace app {

// Gives the reward-server client its services (Post/PostServices.h) from the cash layer: the
// toast, the envelope locks, the anti-fraud flag, the marquee and the coin and marquee
// managers on the host. Each service acts on the calling thread's objects.
void InstallPostServices();

}  // namespace app
