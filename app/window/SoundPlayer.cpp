/*
 * Replays on mixer channels what the audio sources have recorded. Each update() collects the
 * sources in the tree, lets act() work through their unseen records, and halts the channels of
 * sources that are gone. sources_ holds how far each history was read, and channels_ holds who was
 * last given a channel. That owner counts only while the mixer still plays the channel, so lookups
 * go through channels().
 */
#include "app/window/SoundPlayer.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"

namespace window {

namespace {

// Takes in sources on inactive objects too, so update() can tell a switched-off source from a
// destroyed one.
void eachSource(const engine::Object& o, std::vector<engine::AudioSource*>& out) {
    for (engine::AudioSource* s : o.getAll<engine::AudioSource>()) out.push_back(s);
    for (const engine::Object* child : o.children()) eachSource(*child, out);
}

}  // namespace

SoundPlayer::SoundPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            open_ = true;
            // Must match the size of channels_, which is indexed by the mixer's channel numbers.
            Mix_AllocateChannels(kChannels);
        } else {
            // Released here because the destructor does nothing when the device never opened.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!open_) engine::log("SoundPlayer :: no audio device; running silent");
}

SoundPlayer::~SoundPlayer() {
    if (!open_) return;
    // Sounds stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundPlayer::Key SoundPlayer::keyOf(const engine::AudioSource& source) {
    const engine::HandleId h = source.handle();
    // Index 3 and generation 2 give 0x300000002. A source that reuses an index under a new
    // generation gets a new key and doesn't inherit the old one's state.
    return (Key{h.index} << 32) | h.generation;
}

Mix_Chunk* SoundPlayer::chunk(const engine::AudioClip& clip) {
    const std::string& file = clip.file;
    // A failed load is cached as null too, so it is logged once and not tried again each time.
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    // A content pack's sound is in memory, never in a file.
    Mix_Chunk* c = clip.bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.bytes->data(), static_cast<int>(clip.bytes->size())), 1)
                              : Mix_LoadWAV(file.c_str());
    if (!c) engine::log("SoundPlayer :: cannot load " + file + ": " + Mix_GetError());
    chunks_.emplace(file, c);
    return c;
}

std::shared_ptr<engine::AudioClip> SoundPlayer::clipOf(engine::Runtime& runtime, const engine::AudioSource& source,
                                                       const std::string& clipName) {
    if (clipName.empty()) return {};
    if (source.clip && source.clip->name == clipName) return source.clip;
    // A one-shot's clip is only named in the record; the scene that uses it has it loaded.
    engine::AssetStore& assets = runtime.assets();
    // A clip that isn't loaded stays silent, rather than being loaded in the middle of a frame.
    if (!assets.isLoaded(engine::AudioClip::kKind, clipName)) return {};
    std::string error;
    return assets.load<engine::AudioClip>(clipName, error);
}

// Mix_Playing() also counts paused channels, which lets callers find them again to resume or halt
// them.
std::vector<int> SoundPlayer::channels(Key owner, bool mainOnly) const {
    std::vector<int> out;
    for (int ch = 0; ch < kChannels; ++ch)
        // A channel that finished may since have been taken by another source.
        if (channels_[ch].owner == owner && (!mainOnly || channels_[ch].main) && Mix_Playing(ch)) out.push_back(ch);
    return out;
}

std::vector<int> SoundPlayer::channelsOf(const engine::AudioSource& source) const {
    return open_ ? channels(keyOf(source)) : std::vector<int>{};
}

void SoundPlayer::play(Key owner, const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop, bool main,
                       bool paused) {
    Mix_Chunk* c = clip && (clip->bytes || !clip->file.empty()) ? chunk(*clip) : nullptr;
    if (!c) return;
    // The first -1 takes any free channel; the loop count is -1 for endless and 0 for once
    // through.
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return;  // every channel busy: this sound is dropped
    // A channel keeps the volume of its previous sound, so it is set for each new one: 0.5 of the
    // mixer's 128 gives 64.
    Mix_Volume(ch, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (paused) Mix_Pause(ch);
    channels_[ch] = {owner, main};
}

void SoundPlayer::halt(Key owner) {
    for (int ch : channels(owner)) Mix_HaltChannel(ch);
}

void SoundPlayer::act(engine::Runtime& runtime, engine::AudioSource& source, Source& state) {
    const Key key = keyOf(source);
    const auto& history = source.history();
    // Records older than the source keeps were asked for before this source was last seen, if ever.
    if (state.seen < history.firstIndex()) state.seen = history.firstIndex();
    // Positions count from the source's first request, while the history holds only recent ones:
    // with firstIndex() at 10, position 12 is history[2].
    for (; state.seen < history.total(); ++state.seen) {
        const engine::AudioSource::Record& r = history[state.seen - history.firstIndex()];
        using R = engine::AudioSource::Request;
        switch (r.request) {
            case R::Play:
                // Only the source's own clip is restarted; its one-shots keep sounding.
                for (int ch : channels(key, true)) Mix_HaltChannel(ch);
                // Playing a paused source lets its waiting one-shots go on too.
                if (state.paused)
                    for (int ch : channels(key)) Mix_Resume(ch);
                state.paused = false;
                play(key, clipOf(runtime, source, r.clip), r.volume, source.loop, true, false);
                break;
            case R::PlayOneShot:
                // On a paused source the one-shot starts paused and waits for UnPause or Play.
                play(key, clipOf(runtime, source, r.clip), r.volume, false, false, state.paused);
                break;
            case R::Stop:
                halt(key);
                state.paused = false;
                break;
            case R::Pause:
                for (int ch : channels(key)) {
                    Mix_Pause(ch);
                    // Set only if something was sounding. Pausing a quiet source changes nothing,
                    // so its next one-shot is heard at once.
                    state.paused = true;
                }
                break;
            case R::UnPause:
                for (int ch : channels(key)) Mix_Resume(ch);
                state.paused = false;
                break;
        }
    }
}

void SoundPlayer::update(engine::Runtime& runtime) {
    if (!open_) return;
    std::vector<engine::AudioSource*> all;
    for (const engine::Object* root : runtime.roots()) eachSource(*root, all);

    // Sources not marked again by the loop below have left the tree, and are halted and forgotten
    // at the end.
    for (auto& [key, s] : sources_) s.visited = false;
    for (engine::AudioSource* source : all) {
        Source& state = sources_[keyOf(*source)];
        state.visited = true;
        if (!source->isActiveAndEnabled()) {
            // Switched off, the source's clock stopped; what it asked for before then is done with.
            if (!state.silent) halt(keyOf(*source));
            // Remembered so that the channels are halted once, not on every frame the source stays
            // off.
            state.silent = true;
            state.paused = false;
            // Skips what was asked for while off, so it doesn't sound when the source is switched
            // on again.
            state.seen = source->history().total();
            continue;
        }
        state.silent = false;
        act(runtime, *source, state);
    }
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (it->second.visited) {
            ++it;
        } else {
            halt(it->first);
            it = sources_.erase(it);
        }
    }
}

}  // namespace window
