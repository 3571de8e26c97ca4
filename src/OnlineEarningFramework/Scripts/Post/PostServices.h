#pragma once
#include <string>

#include "engine/Services.h"

namespace engine {
class GameObject;
}

namespace earning {

// A request given up (after its retries, or with an unreadable reply), as the layer above
// learns of it once the locks are released: the one way a caller learns that no reply will
// come.
struct GaveUpRequest {
    std::string path;
    // The request's "X-Request-Id".
    std::string id;
    // The request may have reached the server (it was sent, or a reply came that could not be
    // read): the server may have acted on it.
    bool mayHaveReached = true;
};

// What the reward-server client reaches in the layers above it: the toast, the envelope locks
// and the running level's end check, the anti-fraud flag, the marquee's intervals, the notice
// of a request given up and the parts the host attaches beside its endpoint clients. While one
// is missing the client runs on its own: no toast, no lock to release, no flag stored (an
// error is logged), the marquee untouched, nobody told and the host with its own parts only.
struct PostServices : engine::ServiceTable {
    // This thread's table.
    static PostServices& Get();

    engine::Service<void(const std::string& message)> showToast{*this, "showToast"};
    // Releases the locks a request left held; the running level then checks its end.
    engine::Service<void()> releaseHeldLocks{*this, "releaseHeldLocks"};
    // The running game scene's end-of-level check, asked for again once the locks are free.
    engine::Service<void()> reCheckEndGame{*this, "reCheckEndGame"};
    // Whether the running level waits on a request sent now (an end check or an envelope offer
    // held, a win waiting for a reply): such a request gets the level's wait budget.
    engine::Service<bool()> holdsLevel{*this, "holdsLevel"};
    // Stores the reply's "af_switch"; false when nothing is there to keep it.
    engine::Service<bool(int afSwitch)> storeAFSwitch{*this, "storeAFSwitch"};
    // The marquee intervals of /app/start were stored: the marquee takes the in-game one.
    engine::Service<void()> marqueeIntervalsStored{*this, "marqueeIntervalsStored"};
    // Told of each request given up, after the locks are released.
    engine::Service<void(const GaveUpRequest& gaveUp)> requestGaveUp{*this, "requestGaveUp"};
    // Attach their parts to the host: the first before the request machinery, the second
    // after the endpoint clients.
    engine::Service<void(engine::GameObject& host)> attachBeforeRequests{*this,
                                                                         "attachBeforeRequests"};
    engine::Service<void(engine::GameObject& host)> attachAfterClients{*this, "attachAfterClients"};
};

}  // namespace earning
