/*
 * Remembers the line last begun in line_: Say replaces it, Hush clears it, and a line that ends by
 * itself stays current until then.
 */
#include "common/Speaker.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void Speaker::Say(engine::AudioSource& line) {
    engine::AudioSource* before = line_.get();
    if (before && before != &line && before->isPlaying()) {
        engine::log("Speaker :: " + object().name() + " stops " + before->object().name() + " for " +
                    line.object().name());
        before->Stop();
    }
    line_ = engine::Ref<engine::AudioSource>(&line);
    line.Play();
}

bool Speaker::IsSaying(const engine::AudioSource& line) const {
    return line_.get() == &line;
}

void Speaker::Hush(const engine::AudioSource& line) {
    if (!IsSaying(line)) return;
    // IsSaying has just matched line_ to a real object, so get() is not null here.
    line_.get()->Stop();
    line_ = {};
}

// Placed on a character by the scene; it has nothing to set.
HANGUL_REGISTER(Speaker) { (void)type; }
