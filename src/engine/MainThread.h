#pragma once
#include <functional>

namespace engine {

// Work handed to the main thread from elsewhere (native SDK messages, finished downloads):
// posted from any thread, run by the frame loop at the start of the next frame, in order.
class MainThread {
  public:
    static void Post(std::function<void()> work);
    // Runs what was posted so far (frame loop side).
    static void Drain();
};

}  // namespace engine
