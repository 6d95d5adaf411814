#pragma once
// Game 1's controller: the level and mode, the ready countdown, each question (its letters, its
// voice, its tiles), the clock's hand, the grape meter and the bonus heart, pause and leaving, and
// the result window with its count-up. Nothing is saved. The rules themselves (score, grapes, hunger,
// question count and clock) are Game01Rules, which the controller is built on: the drop zone asks it
// to judge (RightAnswer, WrongAnswer, TimeOut) rather than writing its numbers.
//
// Stage kinds: 0 consonants, 1 vowels, 2 consonant-vowel syllables; a letter is its index in the
// stage kind's lists.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game01/Game01Rules.hpp"

class MonsterFish;
class SoundManager;

class GameManager : public engine::Component, public Game01Rules {
public:
    // The drop zone's object (the fish): its touches go off while paused.
    engine::Ref<engine::Object> Drop;
    engine::Ref<SoundManager> Sound_Manager;
    engine::Ref<MonsterFish> Fish;
    int AnswerNum = 0;
    std::vector<engine::Ref<engine::Object>> TouchObj;
    int TotalStageNum = 0;
    int EntireStageNum = 0;
    std::string filename;
    std::vector<std::string> consonant;
    std::vector<std::string> vowel;
    std::vector<std::string> consonant_vowel;
    engine::Ref<engine::Object> EventSystem;
    engine::Ref<engine::UiText> Score_Text;
    engine::Ref<engine::Object> Score_obj;
    engine::Ref<engine::UiText> Time_Text;
    engine::Ref<engine::UiText> Question_Count_Text;
    int hangul_Word_ArrCount = 3;
    std::vector<std::shared_ptr<engine::Sprite>> consonant_Sprite;
    std::vector<std::shared_ptr<engine::Sprite>> vowel_Sprite;
    std::vector<std::shared_ptr<engine::Sprite>> consonant_vowel_Sprite;
    bool isGameOver = false;
    engine::Ref<engine::Object> Result_Window;
    std::vector<engine::Ref<engine::UiImage>> Result_Check;
    std::vector<std::shared_ptr<engine::Sprite>> Result_Check_Image;
    engine::Ref<engine::UiText> Result_Score;
    engine::Ref<engine::Object> Level_Window;
    std::vector<engine::Ref<engine::Object>> Check_Image;
    engine::Ref<engine::Object> Ready;
    engine::Ref<engine::UiImage> Ready_Count;
    std::vector<std::shared_ptr<engine::Sprite>> ReadyImage;
    engine::Ref<engine::Object> Quit_Panel;
    int Quitnum = 0;
    std::vector<engine::Ref<engine::Object>> Waterdrop;
    std::vector<engine::Ref<engine::Object>> Touchobj_list;
    // The question's letters by slot: the tile TouchObj[i] shows SlotLetters[i].
    std::vector<int> SlotLetters;
    // The bonus heart was taken this question: the one tile left stands still in the middle.
    bool HeartUsed = false;
    // The tile a finger holds, if any.
    engine::Ref<engine::Object> HeldTile;
    engine::Ref<engine::Object> Second_hand;
    float Second_Time = 0;
    bool Is_pause = false;
    std::vector<std::shared_ptr<engine::Sprite>> PauseImage;
    engine::Ref<engine::UiImage> PauseObj;
    std::vector<engine::Ref<engine::Object>> Star_eff;
    std::vector<engine::Ref<engine::Animator>> Star_Ani;
    std::vector<engine::Vec2> S_effPos;
    bool EmergencyTime = true;
    std::vector<engine::Vec2> HeartPos;
    engine::Ref<engine::Object> Heart;
    engine::Ref<engine::UiImage> Heart_Grape;
    std::vector<std::shared_ptr<engine::Sprite>> Grape_Image;
    engine::Ref<engine::UiText> Quit_Text;
    engine::Ref<engine::Object> LocalizeCtrl;
    std::vector<std::string> Quit_String{"", ""};
    // The two questions said aloud in the device's language: going home, going back.
    std::vector<engine::Ref<engine::AudioSource>> Quit_Sound;
    std::vector<engine::Ref<engine::UiText>> TMtext;
    std::vector<engine::Vec3> TMPosition;
    std::vector<engine::Vec3> Vit_TMPosition;
    std::vector<engine::Vec3> En_TMPosition;
    std::vector<engine::Ref<engine::Object>> SelectCheck;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;

    // Bound to the scene's buttons.
    void Level(int difficulty);
    void difficulty(int gamemode);
    void ReStart();
    void Pause();
    void Quit(int num);
    void Quit_Yes();
    void QuitPanel_Off();
    void HeartSkill();
    void Back();
    void goHome();

    void StageRead();
    // Started by the level choice, the drop zone and replay.
    void StartReady();
    void StartQuestion();
    void StartGameOver();
    void StopTwinkle();

    // The stage kind's letter count (its letter list's length), 0 outside 0..2.
    int LetterCount() const;
    // Sprite `letter` of the current stage kind, or nullptr (logged) when the list has none.
    std::shared_ptr<engine::Sprite> LetterSprite(int letter) const;
    // The letter the fish asks for now ("" before a question).
    std::string AskedLetter() const;
    // The tiles ask these: the letter of a slot (-1 for none), a tile's slot (-1 for an object that is
    // no tile), and whether a tile carries the answer.
    int LetterIn(int slot) const;
    int SlotOf(const engine::Object& tile) const;
    bool IsAnswer(const engine::Object& tile) const;
    // A tile left the question (popped, cleared, or the question ended).
    void TileLeft(const engine::Object& tile);
    // A finger takes a tile, or lets it go.
    void TileHeld(engine::Object& tile, bool held);
    // The answer goes to the tile last in Touchobj_list (the answer's tile popped).
    void PassAnswerOn();
    bool AnyTileHeld() const;
    void RefreshGrapes();
    void ShowNumber(const engine::Ref<engine::UiText>& text, int value);
    void PlayClick();

private:
    engine::Sequence Water_On();
    engine::Sequence Ready_Window();
    engine::Sequence Question_Sound();
    engine::Sequence GameOver();
    engine::Sequence Eff_On();
    engine::Sequence Grape_Twinkle();

    void Init();
    void Stage_Init();
    void Question_Random();
    void HungryMode();
    void Text_Init();
    void ShowResultMode(bool hard);
    void LocalTextSetting();
    void LocalImageSetting();
    void SetTilesTouchable(bool on);
    // Slot `slot` shows `letter`: its letter and its tile's picture.
    void SetSlotLetter(int slot, int letter);
    // The letter count this question uses for its tiles: the mode's, or fewer when the stage kind has
    // fewer letters (logged).
    int TilesInPlay() const;
};
