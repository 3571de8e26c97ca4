#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// What the reward-server client reaches in the layer above it: the toast, the release of the
// envelope locks, the anti-fraud flag, the marquee's intervals and the managers the host
// attaches beside its endpoint clients. The app installs the functions once at start-up; while
// one is missing the client runs on its own: no toast, no lock to release, no flag stored (an
// error is logged), the marquee untouched and the host with its own parts only.
class PostServices {
  public:
    static std::function<void(const std::string& message)> showToast;
    // Releases the locks a request left held; the running level then checks its end.
    static std::function<void()> releaseHeldLocks;
    // Whether the running level waits on a request sent now (an end check or an envelope offer
    // held, a win waiting for a reply): such a request gets the level's wait budget.
    static std::function<bool()> holdsLevel;
    // Stores the reply's "af_switch"; false when nothing is there to keep it.
    static std::function<bool(int afSwitch)> storeAFSwitch;
    // The marquee intervals of /app/start were stored: the marquee takes the in-game one.
    static std::function<void()> marqueeIntervalsStored;
    // Attach their parts to the host: the first before the request machinery, the second
    // after the endpoint clients.
    static std::function<void(engine::GameObject& host)> attachBeforeRequests;
    static std::function<void(engine::GameObject& host)> attachAfterClients;

    static void ShowToast(const std::string& message) {
        if (showToast)
            showToast(message);
    }
    static bool HoldsLevel() { return holdsLevel && holdsLevel(); }
    static bool StoreAFSwitch(int afSwitch) { return storeAFSwitch && storeAFSwitch(afSwitch); }
    static void Run(const std::function<void()>& service) {
        if (service)
            service();
    }
    static void Attach(const std::function<void(engine::GameObject&)>& parts,
                       engine::GameObject& host) {
        if (parts)
            parts(host);
    }
};
