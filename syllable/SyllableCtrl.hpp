#pragma once
// The syllable scene: letters dragged onto a block make a syllable, in three ways to play.
//   Put together (mode 0): a consonant and a vowel from the two rows; the block shows the syllable as
//     Hangul writes it and says it, with the picture of a word that starts with it where there is one.
//   Add a final (mode 1): the block holds an open syllable; one of the seven final sounds closes it.
//   Listen and build (mode 2): the game says a syllable and the child builds it from a few letters;
//     levels: basic vowels, compound vowels, finals. A wrong letter falls out gently and the syllable is
//     said again; each level is cleared by QuestionsPerLevel right answers.
// The mode, the level and the number of levels cleared are saved ("Syllable_Mode", "Syllable_Level",
// "Syllable_BestLevel").

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "shell/StorageSoundAndImage.hpp"

class SyllableCtrl : public engine::Component {
public:
    static constexpr int kModes = 3, kLevels = 3;

    engine::Ref<engine::Camera> MCam;
    engine::Ref<engine::CanvasScaler> CanvasScale;
    // Every clip the scene says by name (in the device's language where it has one).
    engine::Ref<StorageSoundAndImage> Shelf;
    engine::Ref<engine::AudioSource> VoiceSource;
    engine::Ref<engine::AudioSource> EffectSource;
    // Letter names: LetterVoices[i] says LetterGlyphs[i].
    std::vector<std::string> LetterGlyphs;
    std::vector<std::shared_ptr<engine::AudioClip>> LetterVoices;

    // The block: the whole syllable, or its parts [initial, vowel, final] and their empty slots.
    engine::Ref<engine::Object> BlockText;
    std::vector<engine::Ref<engine::Object>> PartTexts;
    std::vector<engine::Ref<engine::Object>> PartSlots;
    engine::Ref<engine::Object> WordPicture;
    engine::Ref<engine::Object> WordText;
    engine::Ref<engine::Object> Star;

    // The letter rows [initials, vowels, finals] and their tiles, each tile in its row.
    std::vector<engine::Ref<engine::Object>> Rows;
    std::vector<engine::Ref<engine::Object>> Tiles;
    float TileSpacing = 64;
    std::vector<engine::Ref<engine::Object>> ModeMarks;   // under the tab of the mode in play
    engine::Ref<engine::Object> LevelPanel;
    std::vector<engine::Ref<engine::Object>> LevelMarks;  // under the level in play
    std::vector<engine::Ref<engine::Object>> LevelStars;  // on each level cleared
    engine::Ref<engine::Object> ListenButton;
    engine::Ref<engine::Object> NextButton;

    // What the rows offer and what is asked (UTF-8).
    std::vector<std::string> Consonants;
    std::vector<std::string> Vowels;
    std::vector<std::string> Finals;
    std::vector<std::string> OpenSyllables;   // what mode 1 closes, in turn
    std::vector<std::string> LevelSyllables;  // per level, its syllables written one after another
    // Words that start with a syllable: WordSyllables[i] starts WordTexts[i], pictured WordPictures[i].
    std::vector<std::string> WordSyllables;
    std::vector<std::string> WordTexts;
    std::vector<std::shared_ptr<engine::Sprite>> WordPictures;
    int QuestionsPerLevel = 5;

    int Mode = 0;
    int Level = 0;
    int BestLevel = 0;  // levels cleared
    int RightCount = 0;
    int OpenIndex = 0;
    std::string Initial, Medial, Final;
    std::string Answer;
    bool isBusy = false;
    bool isLeaving = false;

    void onCreate() override;
    void onFirstFrame() override;

    void SetMode(int mode);
    void SetLevel(int level);
    void Listen();
    void NextSyllable();
    void OnBack();
    void OnHome();
    void GoBack();
    void GoHome();

    // A letter dropped on the block as the part `role` (SyllableTile's roles).
    void Place(int role, std::string letter);
    void SayLetter(std::string letter);
    bool TakesLetters() const { return !isBusy && !isLeaving; }
    // The block as it stands, when it is whole ("" otherwise).
    std::string Built() const;

    engine::Sequence Speak(std::vector<std::string> clips, float firstDelay);
    engine::Sequence Answered(std::string built);
    engine::Sequence Missed(std::string built);

private:
    bool FinalNeeded() const { return Mode == 1 || (Mode == 2 && Level == 2); }
    void Enter(int mode);
    void ClearParts();
    void UpdateBlock();
    void ShowWord(const std::string& syllable);
    void HideReward();
    void ShowLevels();
    void FillRow(int row, const std::vector<std::string>& letters);
    void NextQuestion(bool withPrompt);
    void StartSpeech(std::vector<std::string> clips, float firstDelay = 0);
    double Say(const std::string& clip);
    void Effect(const std::string& clip);
    void Save(const char* key, int value);
    bool Leave(const char* delayed);
};
