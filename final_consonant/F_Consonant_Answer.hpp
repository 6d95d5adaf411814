#pragma once
// The example words of the seven final sounds (six letters once; ㄷ joined them for the two sets): for letter k, entry r of EasyWordk (the word
// written out), EasyWordImagek (its picture card) and EasyWordkSound (its voice) belong together.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

class F_Consonant_Answer : public engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;
    Sprites EasyWord1, EasyWord2, EasyWord3, EasyWord4, EasyWord5, EasyWord6, EasyWord7;
    Sprites EasyWordImage1, EasyWordImage2, EasyWordImage3, EasyWordImage4, EasyWordImage5, EasyWordImage6,
        EasyWordImage7;
    Clips EasyWord1Sound, EasyWord2Sound, EasyWord3Sound, EasyWord4Sound, EasyWord5Sound, EasyWord6Sound, EasyWord7Sound;

    // Kept for the scenes that bind it; the words are chosen by the controller.
    void SelectLetter(int type, int num);

    struct Lists {
        const Sprites* words = nullptr;
        const Sprites* cards = nullptr;
        const Clips* voices = nullptr;
    };
    // The three lists of bottom letter num (0..6); all null for another number.
    Lists ForLetter(int num) const;
};
