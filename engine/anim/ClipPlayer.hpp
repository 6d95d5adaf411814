#pragma once
// The simple animation player (registered as "Animation"): named clips, one playing at a time, on
// scaled time. A clip plays until its length has passed since Play (or until stopped, when it loops).
// A clip entry either names a clip file, which it then shows and whose events it fires (in the
// animation stage, like an animator), or only gives a length, for scenes that just time something:
//
//   {"type": "Animation", "clips": [{"name": "Pop", "clip": "trace_point_pop"},
//                                   {"name": "Bob", "length": 2, "loop": true}],
//    "clip": "Pop", "playAutomatically": true}
//
// A clip from a file takes its length and looping from the file unless the entry gives them. Stopping
// leaves the picture where the clip had it.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/anim/ClipBinding.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/RecentRecords.hpp"

namespace engine {

struct ClipInfo {
    std::string name;
    double length = 0;  // seconds
    bool loop = false;
    std::shared_ptr<AnimationClip> clip;  // what it shows; none: it only times
};

class ClipPlayer : public Component, public Animated {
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
    void animate() override;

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

    const RecentRecords<Record>& history() const { return history_; }

  private:
    const ClipInfo* find(const std::string& clipName) const;
    double now() const;

    std::string playing_;
    double startedAt_ = 0;
    size_t playingIndex_ = 0;  // into clips, checked against the clip and name before use
    const AnimationClip* playingClip_ = nullptr;
    double shownAt_ = 0;  // clip time last shown
    bool fresh_ = false;  // started since the last frame: events at its start are due
    bool shown_ = true;   // the end of a finished clip has been shown
    unsigned long plays_ = 0;
    ClipBinding pose_;
    RecentRecords<Record> history_;
};

}  // namespace engine
