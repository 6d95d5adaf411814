#pragma once
// Plays the game's sounds through SDL_mixer. Sources only record requests (AudioSource::history());
// once a frame the player reads the records it has not seen on every source and acts on them. A
// source that is switched off or destroyed falls silent, as it does in the runtime's own clock.
//
// Without an audio device (CI, Xvfb) it logs once and does nothing else.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Runtime;
}  // namespace engine

namespace window {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool hasDevice() const { return open_; }
    // Plays, stops, pauses and resumes what the sources asked for since the last call.
    void update(engine::Runtime& runtime);

    // The mixer channels now sounding (or paused) for a source.
    std::vector<int> channelsOf(const engine::AudioSource& source) const;

    static constexpr int kChannels = 32;

private:
    using Key = std::uint64_t;
    static Key keyOf(const engine::AudioSource& source);

    struct Source {
        std::uint64_t seen = 0;  // history records already acted on (of the source's total())
        bool paused = false;
        bool silent = false;  // switched off: its channels were halted
        bool visited = false;
    };
    struct Channel {
        Key owner = 0;
        bool main = false;    // the source's own clip, as opposed to a one-shot
    };

    void act(engine::Runtime& runtime, engine::AudioSource& source, Source& state);
    Mix_Chunk* chunk(const engine::AudioClip& clip);
    std::shared_ptr<engine::AudioClip> clipOf(engine::Runtime& runtime, const engine::AudioSource& source,
                                              const std::string& clipName);
    std::vector<int> channels(Key owner, bool mainOnly = false) const;
    void play(Key owner, const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop, bool main, bool paused);
    void halt(Key owner);

    bool open_ = false;
    std::map<Key, Source> sources_;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr for files that failed
    Channel channels_[kChannels];
};

}  // namespace window
