#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // sums of 1/60 land a hair short of round numbers
}

double AudioSource::now() const { return Runtime::current().time().unscaledTime; }

void AudioSource::record(Request r, const std::shared_ptr<AudioClip>& c, float volumeScale) {
    // A mixer given a volume outside 0..1 (or not a number) would clip or go silent unpredictably.
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    // A looping source is music; every other sound (voices, effects) follows the voice volume.
    const Application& app = Runtime::current().app();
    const float level = unit(loop ? app.musicVolume : app.voiceVolume);
    history_.push_back(Record{r, c ? c->name : std::string(), now(), unit(volume) * unit(volumeScale) * level});
    if (r == Request::Play || r == Request::PlayOneShot) ++plays_;
    // Sounds are half of what a child gets from a scene; a headless run shows them in its log.
    if ((r == Request::Play || r == Request::PlayOneShot) && c) log("Sound :: " + object().name() + " plays " + c->name);
}

void AudioSource::onEnable() {
    if (playOnAwake) Play();
}

void AudioSource::onDisable() {
    // A disabled source falls silent, as a device's mixer would do.
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Play() {
    record(Request::Play, clip);
    if (paused_) resumeOneShots();
    playing_ = clip != nullptr;
    startedAt_ = now();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    record(Request::PlayOneShot, oneShot, volumeScale);
    // On a paused source it waits, like everything else on it, for UnPause.
    if (oneShot && oneShot->length > 0) oneShots_.push_back(OneShot{(paused_ ? pausedAt_ : now()) + oneShot->length});
}

void AudioSource::Stop() {
    record(Request::Stop, clip);
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Pause() {
    record(Request::Pause, clip);
    // One-shots pause with the source, so a lone one-shot pauses it too.
    if (paused_ || !isPlaying()) return;
    paused_ = true;
    pausedAt_ = now();
}

void AudioSource::UnPause() {
    record(Request::UnPause, clip);
    if (!paused_) return;
    resumeOneShots();
    startedAt_ += now() - pausedAt_;
}

void AudioSource::resumeOneShots() {
    paused_ = false;
    const double pausedFor = now() - pausedAt_;
    for (auto& s : oneShots_) s.endsAt += pausedFor;
}

double AudioSource::playbackTime() const {
    if (!playing_ || !clip) return 0;
    const double elapsed = (paused_ ? pausedAt_ : now()) - startedAt_;
    if (loop && clip->length > 0) return std::fmod(elapsed, clip->length);
    return std::min(elapsed, clip->length);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double t = now();
    // A clip with no length has nothing to play, looping or not.
    if (playing_ && clip && clip->length > 0 && (loop || t + kTimeEpsilon < startedAt_ + clip->length)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return t + kTimeEpsilon < s.endsAt; });
}

}  // namespace engine

using engine::AudioSource;

HANGUL_REGISTER(AudioSource) {
    type.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .op("Play", &AudioSource::Play)
        .op("PlayOneShot", engine::overload<>(&AudioSource::PlayOneShot))
        .op("PlayOneShot", engine::overload<std::shared_ptr<engine::AudioClip>, float>(&AudioSource::PlayOneShot))
        .op("Stop", &AudioSource::Stop)
        .op("Pause", &AudioSource::Pause)
        .op("UnPause", &AudioSource::UnPause)
        .op("isPlaying", &AudioSource::isPlaying);
}
