/*
 * Hands out one analytics client per service and thread, creating a recording client the first
 * time a slot is found empty. A build installs its own clients through the Use overloads, which
 * replace the slot's owner.
 */
#include "Vantro/Scripts/AnalyticsClients.h"

#include "Vantro/Scripts/RecordingAdjust.h"
#include "Vantro/Scripts/RecordingGameAnalytics.h"
#include "Vantro/Scripts/RecordingUmeng.h"

namespace vantro {

namespace {
// One set of slots per thread: a client installed on one thread isn't seen by another, which gets
// its own recording client.
thread_local std::unique_ptr<IGameAnalyticsClient> gameAnalytics;
thread_local std::unique_ptr<IAdjustClient> adjust;
thread_local std::unique_ptr<IUmengClient> umeng;

// The installed client, or a recording one made on first use.
template <typename Interface, typename Recording>
Interface& OrRecording(std::unique_ptr<Interface>& slot) {
    if (!slot)
        slot = std::make_unique<Recording>();
    return *slot;
}
}  // namespace

IGameAnalyticsClient& AnalyticsClients::GameAnalytics() {
    return OrRecording<IGameAnalyticsClient, RecordingGameAnalytics>(gameAnalytics);
}
IAdjustClient& AnalyticsClients::Adjust() {
    return OrRecording<IAdjustClient, RecordingAdjust>(adjust);
}
IUmengClient& AnalyticsClients::Umeng() {
    return OrRecording<IUmengClient, RecordingUmeng>(umeng);
}
// The overload is picked by the pointer's interface type. Replacing destroys the previous client,
// so a reference from GameAnalytics() mustn't be kept across this call.
void AnalyticsClients::Use(std::unique_ptr<IGameAnalyticsClient> client) {
    gameAnalytics = std::move(client);
}
void AnalyticsClients::Use(std::unique_ptr<IAdjustClient> client) {
    adjust = std::move(client);
}
void AnalyticsClients::Use(std::unique_ptr<IUmengClient> client) {
    umeng = std::move(client);
}

}  // namespace vantro
