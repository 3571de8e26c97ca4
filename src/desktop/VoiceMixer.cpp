#include "desktop/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "desktop/SoundSynth.h"

namespace desktop {

namespace {
// Effects at a third of full scale and the music under them: a few blasts at once still sum
// below full scale.
constexpr double kEffectLevel = 0.34;
constexpr double kMusicLevel = 0.5;
// The limiter keeps the sum under this and lets go over about a tenth of a second.
constexpr double kCeiling = 0.95;
constexpr double kReleaseSeconds = 0.1;
// A sound started again within this time of its last start does not get a voice of its own, and
// no sound has more voices than this at once.
constexpr double kRestartSeconds = 0.06;
constexpr int kVoicesPerSound = 3;
}  // namespace

VoiceMixer::VoiceMixer(int sampleRate) : rate_(std::max(8000, sampleRate)) {}

VoiceMixer::~VoiceMixer() {
    stopping_ = true;
    if (preparer_.joinable())
        preparer_.join();
}

void VoiceMixer::PrepareInBackground(std::vector<std::string> names) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (preparer_.joinable())
            return;
        for (const std::string& name : names)
            if (sounds_.try_emplace(name).second)
                pending_.insert(name);
    }
    preparer_ = std::thread([this, names = std::move(names)] {
        for (const std::string& name : names) {
            {
                std::lock_guard<std::mutex> hold(lock_);
                if (stopping_ || !pending_.count(name))
                    continue;
            }
            std::vector<int16_t> samples = SoundSynth::Render(name, rate_);
            std::lock_guard<std::mutex> hold(lock_);
            sounds_[name] = std::move(samples);
            pending_.erase(name);
        }
    });
}

double VoiceMixer::LevelOf(const std::string& name) {
    return name == "Music" ? kMusicLevel : kEffectLevel;
}

const std::vector<int16_t>& VoiceMixer::SamplesOf(const std::string& name) {
    // (A sound the background thread is making is its entry, empty until then.)
    auto it = sounds_.find(name);
    if (it != sounds_.end())
        return it->second;
    return sounds_.emplace(name, SoundSynth::Render(name, rate_)).first->second;
}

void VoiceMixer::Prepare(const std::string& name) {
    std::lock_guard<std::mutex> hold(lock_);
    SamplesOf(name);
}

int VoiceMixer::Play(const std::string& name, bool loop, bool muted) {
    std::lock_guard<std::mutex> hold(lock_);
    const std::vector<int16_t>* samples = &SamplesOf(name);
    const bool waiting = pending_.count(name) > 0;
    // A chain of blasts starts the same effect many times in one frame: copies in step only add
    // up to a louder copy, so one that has only just started takes the new start, and the
    // oldest of too many gives way.
    const auto restartWindow = static_cast<uint64_t>(kRestartSeconds * rate_);
    int sameSound = 0;
    auto oldest = voices_.end();
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (it->second.samples != samples || it->second.loop || loop)
            continue;
        if (clock_ - it->second.startedAt < restartWindow && it->second.muted == muted)
            return it->first;
        ++sameSound;
        if (oldest == voices_.end() || it->second.startedAt < oldest->second.startedAt)
            oldest = it;
    }
    if (sameSound >= kVoicesPerSound)
        voices_.erase(oldest);
    const int voice = ++nextVoice_;
    voices_[voice] = Voice{samples, 0, LevelOf(name), loop, muted, clock_, waiting};
    return voice;
}

void VoiceMixer::Stop(int voice) {
    std::lock_guard<std::mutex> hold(lock_);
    voices_.erase(voice);
}

void VoiceMixer::SetMuted(int voice, bool muted) {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = voices_.find(voice);
    if (it != voices_.end())
        it->second.muted = muted;
}

void VoiceMixer::SetPaused(bool paused) {
    std::lock_guard<std::mutex> hold(lock_);
    paused_ = paused;
}

bool VoiceMixer::Playing(int voice) const {
    std::lock_guard<std::mutex> hold(lock_);
    return voices_.count(voice) > 0;
}

int VoiceMixer::PlayingVoices() const {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(voices_.size());
}

void VoiceMixer::Mix(int16_t* out, size_t frames, int channels) {
    std::lock_guard<std::mutex> hold(lock_);
    const size_t width = static_cast<size_t>(std::max(1, channels));
    std::fill(out, out + frames * width, int16_t{0});
    if (paused_)
        return;
    std::vector<double> sum(frames, 0.0);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const std::vector<int16_t>& s = *v.samples;
        if (v.waiting) {
            // Silent until its sound is made, then from its start.
            v.waiting = s.empty();
            v.startedAt = clock_;
            if (v.waiting) {
                ++it;
                continue;
            }
        }
        for (size_t i = 0; i < frames && !s.empty(); ++i) {
            if (v.position >= s.size()) {
                if (!v.loop)
                    break;
                v.position = 0;
            }
            // Kept as the synthesiser's words, half the memory of floats; the same values.
            const float sample = static_cast<float>(s[v.position++]) / 32768.0f;
            if (!v.muted)
                sum[i] += sample * v.level;
        }
        const bool over = !v.loop && v.position >= s.size();
        it = over ? voices_.erase(it) : std::next(it);
    }
    clock_ += frames;
    const double release = 1.0 / (kReleaseSeconds * rate_);
    for (size_t i = 0; i < frames; ++i) {
        const double level = std::fabs(sum[i]);
        peakBeforeLimiter_ = std::max(peakBeforeLimiter_, level);
        // Back up slowly; down at once to what keeps this sample under the ceiling.
        gain_ += (1.0 - gain_) * release;
        if (level * gain_ > kCeiling)
            gain_ = kCeiling / level;
        const double shown = sum[i] * gain_ * 32767.0;
        if (std::fabs(shown) > 32767.0)
            ++clipped_;
        const auto value = static_cast<int16_t>(std::clamp(shown, -32768.0, 32767.0));
        for (size_t c = 0; c < width; ++c)
            out[i * width + c] = value;
    }
}

double VoiceMixer::PeakBeforeLimiter() const {
    std::lock_guard<std::mutex> hold(lock_);
    return peakBeforeLimiter_;
}

long VoiceMixer::ClippedSamples() const {
    std::lock_guard<std::mutex> hold(lock_);
    return clipped_;
}

}  // namespace desktop
