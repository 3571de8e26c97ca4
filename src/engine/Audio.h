#pragma once
#include <functional>
#include <string>

namespace engine {

// A sound clip by name; the audio backend knows how to play it.
struct AudioClip {
    std::string name;
    float length = 0.5f;  // seconds
};

// The audio output. The headless backend plays nothing; the desktop one mixes real sound.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Starts a clip on a voice and returns the voice id (0 when nothing plays).
    virtual int Play(const AudioClip& clip, bool loop, bool muted) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetMuted(int voice, bool muted) = 0;
    // Pauses or resumes every voice (a full-screen advert takes the sound over).
    virtual void SetPaused(bool /*paused*/) {}
};

// The audio backend of this thread's app, and a listener told about every clip started.
class Audio {
  public:
    using Listener = std::function<void(const AudioClip&, bool loop, bool muted)>;
    static AudioBackend& Backend();
    static void SetBackend(AudioBackend* backend);  // nullptr: the silent one
    static void SetListener(Listener listener);
    static int Play(const AudioClip& clip, bool loop, bool muted);
    // Pauses or resumes all sound of the app.
    static void SetPaused(bool paused);
    static bool Paused();
};

}  // namespace engine
