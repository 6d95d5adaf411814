/*
 * Plays one named clip at a time by remembering when it started and working everything else out
 * from the game clock. Play and Stop only change that state and log the request; the picture moves
 * when animate runs, which fires due events and then poses the objects through a ClipBinding.
 * IsPlaying asks the clock rather than the pose, so entries with only a length work too. Enabling
 * joins the AnimationSystem, and disabling leaves it and forgets the clip. The Codec reads and
 * writes list entries.
 */
#include "engine/anim/ClipPlayer.hpp"

#include <cmath>

#include "engine/anim/EventTrack.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

// A clip in a scene file: {"name": "Wave", "length": 1.5, "loop": false}.
template <>
struct Codec<ClipInfo> {
    static constexpr const char* name = "animation clip";
    static bool decode(const Value& v, ClipInfo& out, DecodeContext& ctx, std::string& err) {
        if (!v.isObject()) {
            err = codec::expected("a clip {\"name\": ..., \"length\": ...}", v);
            return false;
        }
        for (auto& [key, member] : v.asObject())
            if (key != "name" && key != "length" && key != "loop" && key != "clip")
                return fail(err, key + ": unknown key");
        // Filled locally and moved to out at the end, so a failed decode leaves the caller's value
        // as it was.
        ClipInfo c;
        std::string e;
        const Value* n = v.find("name");
        if (!n) return fail(err, "name: missing");
        if (!Codec<std::string>::decode(*n, c.name, ctx, e)) return fail(err, "name: " + e);
        if (c.name.empty()) return fail(err, "name: must not be empty");
        if (const Value* file = v.find("clip")) {
            if (!Codec<std::shared_ptr<AnimationClip>>::decode(*file, c.clip, ctx, e))
                return fail(err, "clip: " + e);
            // Must come before length and loop are read, so that the entry's own keys override the
            // file: a 2 second clip with "length": 1.5 plays for 1.5.
            if (c.clip) c.length = c.clip->length, c.loop = c.clip->loop;
        }
        const Value* len = v.find("length");
        if (!len && !c.clip) return fail(err, "length: missing");
        if (len && !Codec<double>::decode(*len, c.length, ctx, e)) return fail(err, "length: " + e);
        if (c.length < 0) return fail(err, "length: must not be negative");
        if (const Value* loop = v.find("loop"); loop && !Codec<bool>::decode(*loop, c.loop, ctx, e))
            return fail(err, "loop: " + e);
        out = std::move(c);
        return true;
    }
    static bool fail(std::string& err, std::string why) {
        err = std::move(why);
        return false;
    }
    static Value encode(const ClipInfo& c) {
        Value::Object o{{"name", c.name}, {"length", c.length}, {"loop", c.loop}};
        if (c.clip) o.emplace("clip", c.clip->name);
        return o;
    }
    // Clips compare by pointer: two entries are equal only if they share the same loaded clip.
    static bool equal(const ClipInfo& a, const ClipInfo& b) {
        return a.name == b.name && Codec<double>::equal(a.length, b.length) && a.loop == b.loop &&
               a.clip == b.clip;
    }
};

namespace {
constexpr double kTimeEpsilon = 1e-9;  // sums of 1/60 land a hair short of round numbers
}

double ClipPlayer::now() const {
    return runtime().time().time;
}

const ClipInfo* ClipPlayer::find(const std::string& clipName) const {
    for (auto& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

// Joins the system before playing, so a clip started here can be animated.
void ClipPlayer::onEnable() {
    runtime().system<AnimationSystem>().add(*this);
    if (playAutomatically && !clip.empty()) Play(clip);
}

// Dropping the pose makes the next animate after re-enabling bind afresh, with the rotations the
// objects have by then.
void ClipPlayer::onDisable() {
    runtime().system<AnimationSystem>().remove(*this);
    playing_.clear();
    pose_.clear();
}

void ClipPlayer::animate() {
    if (shown_ || playing_.empty() || playingIndex_ >= clips.size()) return;
    const ClipInfo& c = clips[playingIndex_];
    // The entry Play chose, unless the list has changed under it since.
    if (!c.clip || c.clip.get() != playingClip_) return;
    // Replaying the same clip keeps its binding, and with it the rotations captured at the first
    // bind.
    if (pose_.clip() != c.clip.get()) pose_.bind(object(), c.clip);
    double at = now() - startedAt_;
    // With length 0.5, a time of 0.4999999999 already counts as the end and is set to exactly 0.5.
    // Looping clips pass their growing time on, and ClipBinding wraps it.
    if (!c.loop && at + kTimeEpsilon >= c.length) {
        at = c.length;
        shown_ = true;  // the last pose stays; nothing more to do until the next Play
    }
    // The window is taken and the members updated before events fire, because a receiver may call
    // Play, whose reset values must not be overwritten afterwards.
    const double from = shownAt_;
    const bool inclusive = fresh_;
    fresh_ = false;
    shownAt_ = at;
    if (!c.clip->events.empty()) {
        const unsigned long play = plays_;
        const std::string name = playing_;
        const auto clip = c.clip;  // a receiver may change the list of clips
        // The test needs both parts: plays_ reveals a restart under the same name, while Stop
        // leaves plays_ alone and shows only in playing_.
        EventTrack::fire(object(), clip->events, clip->length, c.loop, from, at, inclusive, "Animation",
                         [&] { return plays_ == play && playing_ == name && isActiveAndEnabled(); });
        if (plays_ != play || playing_ != name || !isActiveAndEnabled()) return;
        // A receiver may have edited clips, so c may no longer be valid; the entry is looked up
        // again, and the pose is dropped if it shows another clip.
        if (playingIndex_ >= clips.size() || clips[playingIndex_].clip != clip) return;
    }
    pose_.apply(at);
}

bool ClipPlayer::Play(const std::string& clipName) {
    // Recorded before any check, so history also holds requests that fail.
    history_.push_back(Record{Request::Play, clipName, now()});
    if (!find(clipName)) {
        log("Animation :: " + object().name() + " has no clip " + clipName);
        return false;
    }
    // A switched-off player plays nothing; on-enable starts the default clip again.
    if (!enabled() || !object().activeInHierarchy()) return false;
    playing_ = clipName;
    // find points into clips, so the difference is an index: the third entry gives 2. With
    // duplicate names the first entry wins.
    playingIndex_ = static_cast<size_t>(find(clipName) - clips.data());
    playingClip_ = clips[playingIndex_].clip.get();
    startedAt_ = now();
    shownAt_ = 0;
    fresh_ = true;
    shown_ = false;
    ++plays_;
    return true;
}

bool ClipPlayer::Play() {
    // Only the empty case is recorded here; otherwise Play(clip) makes the record, so a request
    // isn't listed twice.
    if (clip.empty()) {
        history_.push_back(Record{Request::Play, "", now()});
        return false;
    }
    return Play(clip);
}

void ClipPlayer::Stop() {
    history_.push_back(Record{Request::Stop, "", now()});
    playing_.clear();
}

void ClipPlayer::Stop(const std::string& clipName) {
    // Recorded even if another clip is playing, which then carries on.
    history_.push_back(Record{Request::Stop, clipName, now()});
    if (playing_ == clipName) playing_.clear();
}

bool ClipPlayer::IsPlaying(const std::string& clipName) const {
    // playing_ outlives the end of a clip, so a match alone proves nothing. The empty test makes
    // isPlaying false after Stop, when it passes an empty name.
    if (playing_.empty() || playing_ != clipName) return false;
    const ClipInfo* c = find(playing_);
    if (!c) return false;
    if (c->loop) return c->length > 0;
    // A 2 second clip started at 10 is playing at 11.9 and over at 12, matching the tolerance
    // animate uses.
    return now() + kTimeEpsilon < startedAt_ + c->length;
}

bool ClipPlayer::isPlaying() const {
    return IsPlaying(playing_);
}

std::string ClipPlayer::playingClip() const {
    return isPlaying() ? playing_ : std::string();
}

}  // namespace engine

using engine::ClipPlayer;

// Play and Stop are each registered twice under one name; overload selects the C++ version by its
// argument types.
HANGUL_REGISTER_AS(ClipPlayer, "Animation") {
    type.field("clips", &ClipPlayer::clips)
        .field("clip", &ClipPlayer::clip)
        .field("playAutomatically", &ClipPlayer::playAutomatically)
        .op("Play", engine::overload<const std::string&>(&ClipPlayer::Play))
        .op("Play", engine::overload<>(&ClipPlayer::Play))
        .op("Stop", engine::overload<>(&ClipPlayer::Stop))
        .op("Stop", engine::overload<const std::string&>(&ClipPlayer::Stop))
        .op("IsPlaying", &ClipPlayer::IsPlaying)
        .op("isPlaying", &ClipPlayer::isPlaying);
}
