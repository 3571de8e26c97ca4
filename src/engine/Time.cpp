#include "engine/Time.h"

namespace engine {

namespace {
struct TimeState {
    double now = 0;
    uint64_t frames = 0;
};
thread_local TimeState state;
}  // namespace

float Time::DeltaTime() {
    return kStep;
}
double Time::Now() {
    return state.now;
}
uint64_t Time::FrameCount() {
    return state.frames;
}
void Time::Advance() {
    ++state.frames;
    // Frame count times the step, so that long runs do not drift.
    state.now = static_cast<double>(state.frames) / 60.0;
}
void Time::Reset() {
    state = {};
}

}  // namespace engine
