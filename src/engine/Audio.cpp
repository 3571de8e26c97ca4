/*
 * Passes this thread's sound calls to the installed backend, or to a silent one while none is set.
 */
#include "engine/Audio.h"

namespace engine {

namespace {
class SilentAudio : public AudioBackend {
  public:
    // Counts from 1, since a voice id of 0 means that nothing plays.
    int Play(const AudioClip&, bool, bool) override { return ++next_; }
    void Stop(int) override {}
    void SetMuted(int, bool) override {}

  private:
    int next_ = 0;
};
thread_local SilentAudio silent;
thread_local AudioBackend* backend = nullptr;
thread_local Audio::Listener listener;
thread_local bool paused = false;
}  // namespace

AudioBackend& Audio::Backend() {
    return backend ? *backend : silent;
}
// Only the pointer is kept, so the backend must stay alive until it is replaced.
void Audio::SetBackend(AudioBackend* b) {
    backend = b;
}
void Audio::SetListener(Listener l) {
    listener = std::move(l);
}
int Audio::Play(const AudioClip& clip, bool loop, bool muted) {
    // Told before the backend is called, for muted clips too.
    if (listener)
        listener(clip, loop, muted);
    return Backend().Play(clip, loop, muted);
}
void Audio::SetPaused(bool p) {
    paused = p;
    Backend().SetPaused(p);
}
bool Audio::Paused() {
    return paused;
}

}  // namespace engine
