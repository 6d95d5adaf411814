#pragma once
// Game 3's controller, the bubble listening game. The child picks a kind of letter, a monster and a
// level; a voice says a letter and waves of bubbles drift across the screen; tapping the bubble that
// matches while it is inside the touch zone hits the monster. The hits, hearts and score follow
// Game03Score, which the controller is built on. The best score of each level is saved as
// "Game03_BestScore1" .. "Game03_BestScore3".
//
// The health bar is MonsterHp's fill amount (1 full). A scene whose lists are too short for the draws
// is refused when it loads: logged, and the child is taken back to the menu.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game03/Game03Score.hpp"

class Game03_MonsterSet;
class Game03_QuestionCtrl;
class Game03_SoundCtrl;

class Game03_MainCtrl : public engine::Component, public Game03Score {
public:
    static constexpr int kSetLength = 10;
    static constexpr int kMostBubbles = 8;

    // --- run-time state ---
    int QuestionNumber = 0;
    int Step = 0;
    bool IsTouch = false;
    bool IsMenuTouch = false;
    std::vector<std::string> StepQuestion = std::vector<std::string>(kSetLength);
    std::string CurrentQuestion;
    std::vector<std::string> CurrentBubbleText;
    std::vector<int> CurrentQuestionNumber = std::vector<int>(kSetLength);
    int BubbleNumber = 0;
    int CorrectNum = 0;
    std::vector<int> ObjstclePosOrder;
    std::vector<std::shared_ptr<engine::AnimatorController>> OctupusBody;
    std::vector<std::shared_ptr<engine::AnimatorController>> OctupusEyes;
    int BestScore = 0;
    int OcTouchNum = 0;
    engine::Ref<engine::Object> Octupus;
    engine::Ref<engine::Object> Body;
    engine::Ref<engine::Object> Eyes;
    std::string Monstername;
    int MonsterNum = 0;
    int LevelNum = 0;
    bool isReduce = false;
    std::vector<engine::Ref<engine::CanvasScaler>> CanvasScale;

    // --- set in the scene ---
    engine::Ref<Game03_QuestionCtrl> QuestionCtrl;
    engine::Ref<Game03_MonsterSet> MonsterCtrl;
    engine::Ref<Game03_SoundCtrl> SoundCtrl;
    engine::Ref<engine::Object> BendParent;
    engine::Ref<engine::Object> Bending;
    std::vector<engine::Ref<engine::Object>> BubbleBend;
    std::vector<engine::Ref<engine::Object>> Objstcle;
    std::vector<engine::Ref<engine::Object>> ObjstclePos;
    engine::Ref<engine::UiText> ScoreText;
    engine::Ref<engine::Object> BestScoreObj;
    std::vector<engine::Ref<engine::UiImage>> LifeHeart;
    engine::Ref<engine::UiImage> MonsterHp;
    engine::Ref<engine::UiImage> MiniHpImage;
    engine::Ref<engine::Object> PopUpObj;
    engine::Ref<engine::Object> SelectPanel;
    engine::Ref<engine::Object> ResultPanel;
    engine::Ref<engine::Object> PausePanel;
    std::vector<engine::Ref<engine::UiImage>> StepBtn;
    std::vector<engine::Ref<engine::UiImage>> MonsterBtn;
    std::vector<engine::Ref<engine::UiImage>> LevelBtn;
    std::vector<std::shared_ptr<engine::Sprite>> StepSprite;
    std::vector<std::shared_ptr<engine::Sprite>> MonsterSprite;
    std::vector<std::shared_ptr<engine::Sprite>> LevelSprite;
    engine::Ref<engine::UiText> ResultScoreText;
    engine::Ref<engine::Object> ResultScoreObj;
    std::vector<engine::Ref<engine::Object>> ClearEffect;
    std::vector<engine::Ref<engine::Camera>> MCam;
    std::vector<engine::Ref<engine::Object>> CanvasObj;
    engine::Ref<engine::Object> LocalizeCtrl;
    std::vector<engine::Ref<engine::UiText>> TMtext;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // --- bound to buttons ---
    void SelectElement(std::string str);
    void Btn_Click(std::string str);
    void Click_SoundBtn();
    void OctupusClick();
    void PauseYes();
    void PauseNo();

    // --- called by the bubbles ---
    void HitSuccess(engine::Vec3 hitpos);
    void HitFail();
    void OctupusPause();
    void OutTouch();
    // Resets the monster's body and eyes animators when asked, then gives both the trigger.
    void MonsterTrigger(const std::string& name, bool reset);
    // The monster's line `Monstername` + suffix on a channel, in the child's language: the clip's
    // name ends in "_en" in English and "_vi" in Vietnamese.
    void MonsterSays(size_t channel, const std::string& suffix);

    void Init();
    // Where a monster waits to rise: at -540, or just below the screen where that is in sight.
    void WaitBelowTheScreen(engine::Object& monster);
    // Both monsters to their waiting places.
    void MonstersWait();
    void GameStart();
    void QuestionCreate();
    void QuestionSubmit(int num);
    void BendSetting(engine::Vec3 CreatePos);
    void LocalTextSetting();
    // The rise tween's end: the first wave and the wandering start.
    void RiseEnd();
    void DefeatedGone();
    // The result's count-up as the endings start it (also for a result shown on its own).
    void StartScoreEvent(int score) { startSequence("ScoreEvent", ScoreEvent(score)); }

    static std::string BestScoreKey(int level) { return "Game03_BestScore" + std::to_string(level); }
    // Bubbles a wave, crossing time and the extra wait before the next wave, by level (any other
    // level plays as level 3).
    static int BubblesOf(int level);
    static float MoveTimeOf(int level);
    static double WaveRestOf(int level);
    // Why the scene cannot be played ("" when it can).
    std::string SceneProblem() const;

private:
    engine::Sequence AppearSound();
    engine::Sequence BubbleParty();
    engine::Sequence OctupusMoving();
    engine::Sequence HPReduce();
    engine::Sequence HeartDecrease(int num);
    engine::Sequence InCorrectEvent();
    engine::Sequence Ending(bool bol);
    engine::Sequence ClearEvent();
    engine::Sequence ScoreEvent(int score);
    engine::Sequence OutTouchEvent();
    engine::Sequence Btn_ClickMethod(std::string str);

    void Play(size_t channel, const std::string& clip);
    void ShowScore();
    void HideBubbles();
    void PlaceObstacle();
    void SetLook(int k);
    void DrawObstacleOrder();
    void SetBodyButton(bool on);
    void PauseSounds(bool pause);
    void StartWave();
    void StartWandering();

    bool refused_ = false;
    int lastHeart_ = -1;  // the heart the running blink fades
};
