#pragma once
// A sound source. It keeps its own clock (unscaled game time, so a paused game's voices still end),
// and records every request, which the window's mixer plays and tests read (the newest of them: see
// RecentRecords).

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/RecentRecords.hpp"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    enum class Request { Play, PlayOneShot, Stop, Pause, UnPause };
    struct Record {
        Request request;
        std::string clip;  // "" when there was none
        double time;       // unscaled game time of the request
        float volume = 1;  // what the mixer plays it at: the source's volume (times the one-shot's scale)
    };

    void onEnable() override;
    void onDisable() override;

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void PlayOneShot() { PlayOneShot(clip); }
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the main clip.
    double playbackTime() const;

    const RecentRecords<Record>& history() const { return history_; }
    int playCount() const { return plays_; }  // Play and PlayOneShot requests so far

private:
    double now() const;
    void record(Request r, const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
    // Ends a pause for the one-shots: they pick up where they were.
    void resumeOneShots();

    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;   // clock value when the main clip (re)started
    double pausedAt_ = 0;
    struct OneShot {
        double endsAt;
    };
    std::vector<OneShot> oneShots_;
    RecentRecords<Record> history_;
    int plays_ = 0;
};

}  // namespace engine
