#pragma once
// The simple animation player (registered as "Animation"): named clips with lengths, one playing at
// a time, on scaled time. Nothing is drawn from it headless; what matters to a scene is which clip
// plays and when it is over, so it keeps no per-frame step: a clip plays until its length has passed
// since Play (or until stopped, when it loops).
//
//   {"type": "Animation", "clips": [{"name": "Wave", "length": 1.5}, {"name": "Bob", "length": 2, "loop": true}],
//    "clip": "Bob", "playAutomatically": true}

#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

struct ClipInfo {
    std::string name;
    double length = 0;  // seconds
    bool loop = false;
};

class ClipPlayer : public Component {
public:
    std::vector<ClipInfo> clips;
    std::string clip;  // the default clip, played at on-enable when playAutomatically
    bool playAutomatically = true;

    enum class Request { Play, Stop };
    struct Record {
        Request request;
        std::string clip;  // "" for Play of no default / Stop of everything
        double time;       // scaled game time of the request
    };

    void onEnable() override;
    void onDisable() override;

    // Starts the clip from its beginning and stops any other; false (logged when the name is unknown)
    // if it cannot play.
    bool Play(const std::string& clipName);
    bool Play();  // the default clip
    void Stop();
    void Stop(const std::string& clipName);
    bool IsPlaying(const std::string& clipName) const;
    bool isPlaying() const;
    // The clip playing now, or "".
    std::string playingClip() const;

    const std::vector<Record>& history() const { return history_; }

private:
    const ClipInfo* find(const std::string& clipName) const;
    double now() const;

    std::string playing_;
    double startedAt_ = 0;
    std::vector<Record> history_;
};

}  // namespace engine
