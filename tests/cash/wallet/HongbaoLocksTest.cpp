#include "cash/wallet/HongbaoLocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "engine/App.h"
#include "engine/Prefs.h"

using cash::HongbaoLocks;
using earning::PostServices;
using engine::Prefs;

namespace {

struct Locks {
    int gate;
    int offer;
};

void Store(Locks locks) {
    Prefs::SetInt(HongbaoLocks::kGate, locks.gate);
    Prefs::SetInt(HongbaoLocks::kOffer, locks.offer);
}

Locks Stored() {
    return {Prefs::GetInt(HongbaoLocks::kGate, 1), Prefs::GetInt(HongbaoLocks::kOffer, 0)};
}

}  // namespace

// Every release of the locks, from each state they can be in: what is left stored and whether
// the waiting level was asked to check its end again.
TEST(HongbaoLocks, EachReleaseLeavesTheLocksFreeAndReChecksWhereItShould) {
    struct Case {
        const char* release;
        std::function<void()> run;
        Locks before;
        Locks after;
        int rechecks;
    };
    const Case cases[] = {
        {"take", [] { HongbaoLocks::Take(); }, {1, 0}, {0, 1}, 0},
        {"release (declined)", [] { HongbaoLocks::Release(false); }, {0, 1}, {1, 0}, 0},
        {"release (popup closed)", [] { HongbaoLocks::Release(true); }, {0, 1}, {1, 0}, 1},
        {"release held, both held", [] { HongbaoLocks::ReleaseHeld(); }, {0, 1}, {1, 0}, 1},
        {"release held, gate open", [] { HongbaoLocks::ReleaseHeld(); }, {1, 1}, {1, 0}, 0},
        {"release held, nothing held", [] { HongbaoLocks::ReleaseHeld(); }, {1, 0}, {1, 0}, 0},
        {"reset (scene start, quit)", [] { HongbaoLocks::Reset(); }, {0, 1}, {1, 0}, 0},
    };
    engine::App app;
    int rechecks = 0;
    PostServices::Get().reCheckEndGame = [&rechecks] { ++rechecks; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        rechecks = 0;
        Store(c.before);
        c.run();
        EXPECT_EQ(Stored().gate, c.after.gate);
        EXPECT_EQ(Stored().offer, c.after.offer);
        EXPECT_EQ(rechecks, c.rechecks);
    }
    PostServices::Get().reCheckEndGame = nullptr;
}

// The re-check runs once both locks are free, so that the level it ends sees no pending offer.
TEST(HongbaoLocks, TheReCheckSeesBothLocksFree) {
    engine::App app;
    Store({0, 1});
    Locks seen{-1, -1};
    PostServices::Get().reCheckEndGame = [&seen] { seen = Stored(); };
    HongbaoLocks::ReleaseHeld();
    EXPECT_EQ(seen.gate, 1);
    EXPECT_EQ(seen.offer, 0);
    PostServices::Get().reCheckEndGame = nullptr;
}
