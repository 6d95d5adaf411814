#pragma once
// Game 2, the fire-ball word game ("Game_02"): the monster breathes two, three or five fire balls
// carrying words, a voice says one of them and the child taps that ball before the balls reach Zodo.
// Holds the game's state, the question table, the flow of a question, the two score bars and the
// result screen; the score and the misses are Game02Score's, which the controller is built on.
// Nothing is saved.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game02/Game02Score.hpp"
#include "shell/CSVParser.hpp"

class Game2ButtonCtrl;
class LevelCtrl;
class LimitCheck;
class MonsterActionCtrl;
class StorageSoundAndImage;
class ZodoActionCtrl;

class GameCtrl_02 : public engine::Component, public Game02Score {
public:
    // The balls and stars are UI elements, and the game's distances are world units: the scene's
    // camera sees 450 canvas units as 6 world units.
    static constexpr float kCanvasUnitsPerUnit = 75;

    std::vector<engine::Ref<engine::Object>> Fire;
    std::vector<engine::Ref<engine::Object>> TextList;
    std::vector<engine::Ref<engine::UiText>> TMPBend;
    std::vector<engine::Ref<engine::UiText>> TMPFireScoreBend;
    std::vector<engine::Ref<engine::UiText>> TMPComboBend;
    // The looks of the three ball text families (word, points, combo), given at the first frame.
    engine::Color TmpMaterial{1, 1, 1, 1};
    engine::Color ScoreMaterial{1, 0.9f, 0.2f, 1};
    engine::Color ComboMaterial{1, 0.55f, 0.1f, 1};
    engine::Ref<engine::Object> FireBless;
    bool isArrow = false;
    int correctNum = 0;
    std::string filename;
    std::vector<CSVParser::Row> data;
    int QuestionNum = 0;
    int TotalStageNum = 0;
    int EntireStageNum = 10;
    int ModeNum = 0;
    std::string CurrentAnswer;
    engine::Ref<engine::UiText> ShowAnswer;
    int CorrectIndex = 0;
    std::vector<int> ModeTotalNum{0, 0, 0};
    std::vector<std::string> ModeString;
    bool Notclear = false;
    int FontSizeUp = 0;
    std::string sizeUp;
    std::string sizeClose = "</size>";
    std::vector<engine::Ref<engine::UiRect>> Pos2;
    std::vector<engine::Ref<engine::UiRect>> Pos3;
    std::vector<engine::Ref<engine::UiRect>> Pos5;
    engine::Ref<engine::UiText> StepTMP;
    engine::Ref<engine::Object> ResultBackGround;
    engine::Ref<engine::Object> ResultPlane;
    engine::Ref<engine::UiText> ResultText;
    engine::Ref<engine::Object> ResultTextObj;
    engine::Ref<engine::Object> ResultEffect;
    engine::Ref<Game2ButtonCtrl> ButtonCtrl;
    std::vector<std::shared_ptr<engine::Sprite>> ScoreBarSprite;
    std::vector<engine::Ref<engine::UiImage>> TopScoreObject;
    std::vector<engine::Ref<engine::UiImage>> BottomScoreObject;
    engine::Ref<engine::Object> PausePlane;
    bool isQuestion = false;
    float QuestionTime = 0;
    engine::Ref<ZodoActionCtrl> ZodoCtrl;
    engine::Ref<MonsterActionCtrl> MonCtrl;
    engine::Ref<LimitCheck> LimitCtrl;
    engine::Ref<engine::Object> SelectLevel;
    engine::Ref<engine::Object> QuestionSound;
    engine::Ref<engine::Object> EffectSound;
    engine::Ref<engine::Object> EffectSound2;
    engine::Ref<engine::Object> BGMSound;
    engine::Ref<StorageSoundAndImage> storageObject;
    engine::Ref<engine::Object> Count;
    std::vector<std::shared_ptr<engine::Sprite>> CountImage;
    float ArrowSpeed = 5;
    int BressSpriteNum = 10;
    int BressStartSpriteNum = 0;
    float EventStartDelay = 1;
    float FireStartDelay = 0.3f;
    engine::Ref<engine::Object> VictoryEffect;
    std::vector<engine::Ref<engine::Object>> ResultButton;
    std::vector<engine::Ref<engine::Object>> Shadow;
    engine::Prefab StarPrefab;
    engine::Ref<engine::Object> StarParent;
    engine::Ref<LevelCtrl> LevelManager;
    engine::Ref<engine::Object> LocalizeCtrl;
    engine::Ref<engine::Camera> MCam;
    engine::Ref<engine::Object> CanvasObj;
    engine::Ref<engine::CanvasScaler> CanvasScale;
    // Why the question table cannot be played ("" when it can); the game refuses to start then.
    std::string tableError;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void CorrectUmpire(int i);
    void limitActive();
    void IniStop();
    void EffectPlay(engine::Ref<engine::Object> obj, std::string nameFile);
    void ResultButtonActive(bool bol);
    void QuestionSoundPlay(int num);
    void FirePosSetting(int num);
    void CreatePrefab(engine::Ref<engine::Object> obj1, engine::Ref<engine::Object> obj2);
    static int RandomRange(int min, int max);

    engine::Sequence WalkingEvent();
    engine::Sequence CountEvent();
    engine::Sequence StartDelay();
    engine::Sequence FireBressing();
    engine::Sequence CorrectDelay();
    engine::Sequence FastFire();
    engine::Sequence PungEventStart(int base);
    engine::Sequence Topfillmount(engine::Ref<engine::UiImage> segment);
    engine::Sequence ResultAnimation(int incorrectNum);
    engine::Sequence ScoreEvent(int score);

    // The scene's table checked against what the scene holds: "" when every level and mode can be
    // played, else the first reason it cannot.
    std::string CheckTable() const;

private:
    void FitToScreen();
    void QuestionSetting();
    void QuestionCreate(const std::vector<int>& words);
    void FireMove(int i);
    void AllFireActiveFalse();
    void ZodoShootEvent(int i);
    void FillBar(const std::vector<engine::Ref<engine::UiImage>>& bar, int n, int sprite);
    void GameFinish();
    void ResetBalls();
    void SetBallTouch(int i, bool on);
    engine::Object* Ball(int i) const;
    const std::vector<engine::Ref<engine::UiRect>>& Places() const;
    std::string Word(int row) const;
    int VoiceOffset(int mode) const;

    // The result stars of the last game, replaced by the next game's.
    engine::Ref<engine::Object> starCopy_;
};
