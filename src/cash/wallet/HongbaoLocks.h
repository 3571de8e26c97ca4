#pragma once

namespace cash {

// The two stored locks shared by the goal hook, the envelope popups, the request machinery and
// the end-of-level check: the end-check gate "CanICheckEndGame" (while 0 the check returns at
// once) and the offer lock "CanIPopupSomeHOngbao" (1 while an envelope offered at a goal's
// completion is pending or open). Every way out of an offer releases them.
class HongbaoLocks {
  public:
    static constexpr const char* kGate = "CanICheckEndGame";
    static constexpr const char* kOffer = "CanIPopupSomeHOngbao";

    // "CanICheckEndGame" is 1 (default 1).
    static bool GateOpen();
    // "CanIPopupSomeHOngbao" is not 0 (default 0).
    static bool OfferPending();
    // Takes both for an offer: the offer lock 1, the gate 0.
    static void Take();
    // Releases both: gate 1, offer lock 0; with `recheck` the running level then checks its end.
    static void Release(bool recheck);
    // Releases what is held: the gate when it is 0 (then the running level checks its end), the
    // offer lock when it is 1.
    static void ReleaseHeld();
    // Both back to their free values without a re-check (scene start, app quit), so that a lock
    // left by an earlier level cannot hold the next one.
    static void Reset();
};

}  // namespace cash
