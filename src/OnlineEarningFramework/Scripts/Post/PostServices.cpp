#include "OnlineEarningFramework/Scripts/Post/PostServices.h"

std::function<void(const std::string& message)> PostServices::showToast;
std::function<void()> PostServices::releaseHeldLocks;
std::function<bool()> PostServices::holdsLevel;
std::function<bool(int afSwitch)> PostServices::storeAFSwitch;
std::function<void()> PostServices::marqueeIntervalsStored;
std::function<void(engine::GameObject& host)> PostServices::attachBeforeRequests;
std::function<void(engine::GameObject& host)> PostServices::attachAfterClients;
