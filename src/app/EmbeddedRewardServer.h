#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "server/RewardServer.h"

namespace engine {
class App;
}

namespace app {

// The reward server the game runs in-process when nothing else is configured: started when
// the game's base address is a loopback address and no --server is given (the window), or for
// --server embedded (the window and the driver). It listens on the base address's port, or on
// a free one when that is taken, points the client at itself, keeps its database in the data
// dir and its request log in reward_server.log beside it. One per process. When it cannot run
// (its database cannot be opened, no port is free) the game runs without it and logs why.
class EmbeddedRewardServer {
  public:
    // Applies --server: a base address points the client there; "embedded" starts the server;
    // absent starts it only when `byDefault` and the configured base address is on loopback.
    // Returns a clear error for a bad option, or empty text (also when the server could not
    // start: then the error is logged and the game plays without it).
    static std::string ApplyServerOption(const CommandLine& cl, const std::string& dataDir,
                                         bool byDefault);
    // While the game's clock is fixed (--now, the driver's clock command), holds the running
    // server's clock at the game's local time, now and after every frame of `app`, so that game
    // time crossing midnight takes the server's day along.
    static void FollowGameClock(engine::App& app);
    // Stops the running server, if any.
    static void Stop();
    // The running server, or nullptr.
    static server::RewardServer* Running();

  private:
    static std::string Start(const CommandLine& cl, const std::string& dataDir, int port);
};

}  // namespace app
