/*
 * Plays a whole game as a chain of timed sequences: entrance, countdown, then one round per
 * question. StartDelay draws a question and FireBressing brings out the balls, which drift until a
 * tap reaches CorrectUmpire or limitActive reports one at the line. A right answer continues
 * through CorrectDelay and a miss through FastFire; each starts the next StartDelay or, once
 * IsOver, the result sequences. isQuestion and Notclear keep a question from being judged twice,
 * and IniStop clears everything for a new game.
 */
#include "games/game02/GameCtrl_02.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/ScaleObject.hpp"
#include "common/SimpleMath.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Transform.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Button.hpp"
#include "games/game02/FireAniSetActive.hpp"
#include "games/game02/Game2ButtonCtrl.hpp"
#include "games/game02/LevelCtrl.hpp"
#include "games/game02/LimitCheck.hpp"
#include "games/game02/MonsterActionCtrl.hpp"
#include "games/game02/ZodoActionCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/ProgressRecorder.hpp"
#include "shell/ScreenRatio.hpp"
#include "shell/StorageSoundAndImage.hpp"

using engine::log;

namespace {

// The balls drift at 2 units a second; the rush after a miss, 36 units in one second, is eighteen
// times as fast. Both distances are multiplied by kCanvasUnitsPerUnit before use.
constexpr float kDriftUnits = 6;    // toward Zodo while the child may answer
constexpr float kDriftSeconds = 3;
constexpr float kRushUnits = 36;    // at Zodo after a miss
constexpr float kRushSeconds = 1;
constexpr float kResetX = 11;
constexpr int kLevels = 3;
constexpr int kModes = 3;

void setText(const engine::Ref<engine::UiText>& ref, const std::string& text) {
    if (engine::UiText* t = ref.get()) t->text = text;
}

engine::AudioSource* sourceOf(const engine::Ref<engine::Object>& ref) { return ref.component<engine::AudioSource>(); }

void trigger(engine::Object& o, const std::string& name) {
    if (auto* ani = o.get<engine::Animator>()) ani->SetTrigger(name);
}

// These are the counts that have a layout of their own: Pos2, Pos3 and Pos5.
bool isBallCount(int n) { return n == 2 || n == 3 || n == 5; }

}  // namespace

// ---------------------------------------------------------------- scene start

void GameCtrl_02::onCreate() {
    data = CSVParser::Read(filename);
    if (engine::Object* localize = runtime().findWithTag("LocalizeControl")) LocalizeCtrl = localize->ref();
    if (engine::Object* canvas = runtime().findWithTag("Canvas")) {
        CanvasObj = canvas->ref();
        CanvasScale = engine::Ref<engine::CanvasScaler>(canvas->get<engine::CanvasScaler>());
    }
    FitToScreen();
    // The reason is stored, not acted on here; WalkingEvent and CountEvent read it and refuse to
    // start while it is not empty.
    tableError = CheckTable();
    if (!tableError.empty()) log("GameCtrl_02 :: the question table " + filename + " cannot be played: " + tableError);
}

void GameCtrl_02::FitToScreen() { ScreenRatio::FitScene(runtime().app(), MCam.get(), CanvasScale.get()); }

void GameCtrl_02::onFirstFrame() {
    for (size_t i = 0; i < TextList.size(); ++i) {
        // The three members named Material hold text colours. Each list is checked on its own, as
        // it may be shorter than TextList.
        if (i < TMPBend.size() && TMPBend[i]) TMPBend[i]->color = TmpMaterial;
        if (i < TMPFireScoreBend.size() && TMPFireScoreBend[i]) TMPFireScoreBend[i]->color = ScoreMaterial;
        if (i < TMPComboBend.size() && TMPComboBend[i]) TMPComboBend[i]->color = ComboMaterial;
    }
    if (auto* localize = LocalizeCtrl.component<MainLocalizeControl>())
        localize->ImageSetting();
    else
        log("GameCtrl_02 :: Start - LocalizeCtrl is null........");
    LevelCtrl* levels = LevelManager.get();
    if (!levels) return;
    // The chosen looks of the level buttons are whatever the localisation just gave them.
    auto& looks = levels->LevelSprite;
    // Each of the three buttons has two looks: button i has its chosen one at 2i + 1 and the other
    // at 2i. Six entries must exist before the indexing below.
    if (looks.size() < 6) looks.resize(6);
    auto current = [&](size_t i) -> std::shared_ptr<engine::Sprite> {
        auto* image = i < levels->LevelBackground.size() ? levels->LevelBackground[i].component<engine::UiImage>() : nullptr;
        return image ? image->sprite : nullptr;
    };
    // A button without an image or sprite leaves the look that is already in the list.
    for (size_t i = 0; i < 3; ++i)
        if (auto sprite = current(i)) looks[2 * i + 1] = sprite;
    // The first button starts in its chosen look (1), the others in their plain ones (2 and 4).
    // This must follow the loop above, which reads the very sprites replaced here.
    const size_t shown[3] = {1, 2, 4};
    for (size_t i = 0; i < 3 && i < levels->LevelBackground.size(); ++i)
        if (engine::Object* button = levels->LevelBackground[i].get())
            if (auto* image = button->get<engine::UiImage>()) image->sprite = looks[shown[i]];
}

// Returns the first reason why the game could not be played to its end, or an empty string. It
// walks ten questions on each of three levels, then the words of each mode, so that a bad row
// shows up at the start and not in mid-game.
std::string GameCtrl_02::CheckTable() const {
    if (data.empty()) return "it has no rows";
    if (ModeString.size() < kModes || ModeTotalNum.size() < kModes) return "three modes need three word columns and counts";
    int most = 0;
    for (int level = 0; level < kLevels; ++level) {
        for (int q = 0; q < kQuestionsPerGame; ++q) {
            // Levels follow one another in blocks of EntireStageNum rows: with blocks of 20, the
            // fourth question of level 1 (q = 3) is at index 23. QuestionSetting works out its row
            // the same way.
            const long at = q + static_cast<long>(level) * EntireStageNum;
            if (at < 0 || at >= static_cast<long>(data.size())) return fmt::format("level {} has no row for question {}", level, q + 1);
            const size_t row = static_cast<size_t>(at);
            auto cell = data[row].find("QuestionNum");
            const int* n = cell == data[row].end() ? nullptr : std::get_if<int>(&cell->second);
            if (!n || !isBallCount(*n))
                return fmt::format("row {} asks for {} fire balls (2, 3 or 5)", row + 1,
                                   cell == data[row].end() ? "no number of" : CSVParser::CellText(cell->second));
            const auto& places = *n == 2 ? Pos2 : *n == 3 ? Pos3 : Pos5;
            // A ball needs an entry in each of these lists, so the shortest one sets the limit:
            // five balls with only three places count as three.
            const size_t have = std::min({Fire.size(), TMPBend.size(), TMPFireScoreBend.size(), TMPComboBend.size(), places.size()});
            if (static_cast<size_t>(*n) > have) return fmt::format("row {} asks for {} fire balls, the scene has {}", row + 1, *n, have);
            most = std::max(most, *n);
        }
    }
    int voices = 0;
    for (int mode = 0; mode < kModes; ++mode) {
        const int words = ModeTotalNum[mode];
        // By now most is at least 2, so this also turns away zero and negative counts, and the
        // unsigned cast below cannot wrap.
        if (words < most)
            return fmt::format("mode {} has {} words, a question needs {} different ones", mode, words, most);
        if (static_cast<size_t>(words) > data.size()) return fmt::format("mode {} counts {} words, the table has {} rows", mode, words, data.size());
        for (int w = 0; w < words; ++w) {
            auto cell = data[w].find(ModeString[mode]);
            if (cell == data[w].end() || CSVParser::CellText(cell->second).empty())
                return fmt::format("mode {} has no word in column {} of row {}", mode, ModeString[mode], w + 1);
        }
        // The voices of the modes lie one after another in the store, so the store needs their
        // sum.
        voices += words;
    }
    // A scene without a sound store passes the check; the sounds are then logged as missing and
    // the game goes on without them.
    if (const StorageSoundAndImage* store = storageObject.get())
        if (static_cast<int>(store->soundClip.size()) < voices)
            return fmt::format("the words need {} voices, the sound store has {} clips", voices, store->soundClip.size());
    return "";
}

// ---------------------------------------------------------------- small helpers

engine::Object* GameCtrl_02::Ball(int i) const {
    // Gives null for an index out of range, so callers test the result and not the index.
    return i >= 0 && i < static_cast<int>(Fire.size()) ? Fire[i].get() : nullptr;
}

const std::vector<engine::Ref<engine::UiRect>>& GameCtrl_02::Places() const {
    // Any count besides 2 and 3 falls to Pos5, even 0, so onFrame checks the count before it asks.
    return QuestionNum == 2 ? Pos2 : QuestionNum == 3 ? Pos3 : Pos5;
}

std::string GameCtrl_02::Word(int row) const {
    if (row < 0 || row >= static_cast<int>(data.size()) || ModeNum < 0 || ModeNum >= static_cast<int>(ModeString.size())) return "";
    auto cell = data[row].find(ModeString[ModeNum]);
    return cell == data[row].end() ? "" : CSVParser::CellText(cell->second);
}

// Adds up the word counts of the modes before this one. With counts of 40, 30 and 50, mode 2
// starts at 70, and its word 5 is clip 75.
int GameCtrl_02::VoiceOffset(int mode) const {
    int offset = 0;
    for (int k = 0; k < mode && k < static_cast<int>(ModeTotalNum.size()); ++k) offset += ModeTotalNum[k];
    return offset;
}


void GameCtrl_02::SetBallTouch(int i, bool on) {
    if (engine::Object* ball = Ball(i))
        if (auto* button = ball->get<engine::Button>()) button->interactable = on;
}

// Goes through all the balls and not just the first QuestionNum, since the question before may
// have used more of them.
void GameCtrl_02::ResetBalls() {
    for (auto& ref : Fire)
        if (engine::Object* ball = ref.get())
            if (auto* reset = ball->get<FireAniSetActive>()) {
                reset->SetOff();
                reset->SetTextOff();
            }
}

// The upper bound is left out, so (0, 3) gives 0, 1 or 2. Equal bounds give that value without
// drawing from an empty range.
int GameCtrl_02::RandomRange(int min, int max) { return min == max ? min : engine::Random::shared().range(min, max); }

// ---------------------------------------------------------------- sounds

void GameCtrl_02::EffectPlay(engine::Ref<engine::Object> obj, std::string nameFile) {
    const StorageSoundAndImage* store = storageObject.get();
    // With no store the index is -1, so a missing store and an unknown name end in the same log
    // line.
    if (const int i = store ? store->IndexOf(nameFile) : -1; i >= 0) {
        const auto& clip = store->soundClip[static_cast<size_t>(i)];
        log(fmt::format("SceneCtrl::LoadObject:: {} is there.... storageObject.soundClip[{}].name={}", nameFile, i, clip->name));
        if (engine::AudioSource* source = sourceOf(obj)) {
            source->clip = clip;
            source->Play();
        }
        return;
    }
    log("SceneCtrl::LoadObject:: Sound - " + nameFile + " is not there....");
}

// The number counts clips across all modes; for a word of the current mode the caller must add
// VoiceOffset first.
void GameCtrl_02::QuestionSoundPlay(int num) {
    const StorageSoundAndImage* store = storageObject.get();
    if (!store || num < 0 || num >= static_cast<int>(store->soundClip.size())) {
        log(fmt::format("GameCtrl_02 :: QuestionSoundPlay - no voice clip {}........", num));
        return;
    }
    if (engine::AudioSource* source = sourceOf(QuestionSound)) {
        source->clip = store->soundClip[num];
        source->Play();
    }
}

// ---------------------------------------------------------------- reset and buttons

void GameCtrl_02::IniStop() {
    for (auto& ref : Fire) {
        engine::Object* ball = ref.get();
        if (!ball) continue;
        ball->setActive(false);
        // Only x is put back; the height and depth of the ball stay as they were.
        if (auto* rect = ball->get<engine::UiRect>()) rect->anchoredPosition = {kResetX, rect->anchoredPosition.y, rect->anchoredPosition.z};
        // A drift or rush still under way would otherwise go on moving the hidden ball.
        engine::stopTweens(*ball);
        trigger(*ball, "Idle");
    }
    for (auto* bar : {&TopScoreObject, &BottomScoreObject})
        for (auto& segment : *bar)
            if (engine::UiImage* image = segment.get()) {
                image->object().setActive(false);
                // Topfillmount adds to whatever fill it finds, so a segment must be empty before
                // it is used again.
                image->fillAmount = 0;
            }
    ResultButtonActive(false);
    engine::show(ResultPlane, false);
    engine::show(SelectLevel, false);
    engine::show(VictoryEffect, false);
    // What the last result showed goes with it, or its rays and stars stay over the next game.
    engine::show(ResultEffect, false);
    if (engine::Object* stars = starCopy_.get()) runtime().destroy(*stars);
    // While this is set, onFrame keeps switching the balls of the question back on.
    isArrow = false;
    NewGame();
    QuestionNum = 0;
    setText(ResultText, "00");
    setText(StepTMP, "1");
}

void GameCtrl_02::ResultButtonActive(bool bol) {
    for (auto& ref : ResultButton)
        if (engine::Object* o = ref.get())
            if (auto* button = o->get<engine::Button>()) button->interactable = bol;
}

// The number picks the layout, but QuestionNum limits how many balls are moved, so nothing happens
// between games, when it is 0. The balls jump to their places here, whereas onFrame lets them
// glide.
void GameCtrl_02::FirePosSetting(int num) {
    if (!isBallCount(num)) return;
    const auto& places = num == 2 ? Pos2 : num == 3 ? Pos3 : Pos5;
    for (int i = 0; i < QuestionNum && i < static_cast<int>(places.size()); ++i) {
        engine::Ref<engine::Object> ball = Ball(i);
        engine::UiRect* place = places[i].get();
        auto* rect = ball.component<engine::UiRect>();
        if (!rect || !place) continue;
        rect->anchoredPosition = place->anchoredPosition;
        ball->transform().localScale = place->object().transform().localScale;
    }
}

void GameCtrl_02::CreatePrefab(engine::Ref<engine::Object> obj1, engine::Ref<engine::Object> obj2) {
    engine::Object* original = obj1.get();
    if (!original) return;
    engine::Object& made = runtime().copy(*original, obj2.get());
    // The copy takes the place of its new parent, whatever position, turn and size the original
    // had.
    made.transform().localPosition = {0, 0, 0};
    made.transform().setLocalEulerAngles({0, 0, 0});
    made.transform().localScale = {1, 1, 1};
}

// ---------------------------------------------------------------- entrance and countdown

engine::Sequence GameCtrl_02::WalkingEvent() {
    // A table that failed its check ends the game here, before the entrance shows anything.
    if (!tableError.empty()) {
        log("GameCtrl_02 :: the game cannot start: " + tableError);
        co_return;
    }
    MonsterActionCtrl* monster = MonCtrl.get();
    EffectPlay(EffectSound2, "C-49");
    co_await wait(0.7);
    // The monster and Zodo are looked up again after each wait, because an object may go away
    // while the sequence sleeps. The waits add up to 5.92 s before the countdown starts.
    if ((monster = MonCtrl.get())) monster->MonStateSetting(4);
    co_await wait(1.5);
    EffectPlay(EffectSound2, "C-54");
    if (!Shadow.empty()) engine::show(Shadow[0], true);
    co_await wait(1.12);
    if ((monster = MonCtrl.get())) monster->MonStateSetting(0);
    co_await wait(0.7);
    if (ZodoActionCtrl* zodo = ZodoCtrl.get()) zodo->startSequence("ZodoWalking", zodo->ZodoWalking());
    co_await wait(0.3);
    EffectPlay(EffectSound2, "EffectS5");
    co_await wait(0.2);
    EffectPlay(EffectSound, "Zodo_walksound");
    co_await wait(0.8);
    if (Shadow.size() > 1) engine::show(Shadow[1], true);
    co_await wait(0.6);
    if (ZodoActionCtrl* zodo = ZodoCtrl.get()) zodo->ZodoStateSetting(0);
    startSequence("CountEvent", CountEvent());
}

engine::Sequence GameCtrl_02::CountEvent() {
    if (!tableError.empty()) {
        log("GameCtrl_02 :: the game cannot start: " + tableError);
        co_return;
    }
    EffectPlay(EffectSound2, "C-07");
    if (ZodoActionCtrl* zodo = ZodoCtrl.get()) engine::show(zodo->WaterEffect, false);
    engine::show(ResultBackGround, false);
    engine::show(Count, true);
    // Each picture stands for one second, so the length of CountImage sets the length of the
    // countdown.
    for (size_t i = 0; i < CountImage.size(); ++i) {
        if (engine::Object* count = Count.get()) {
            if (auto* pulse = count->get<ScaleObject>()) pulse->ActiveScale();
            if (auto* image = count->get<engine::UiImage>()) image->sprite = CountImage[i];
        }
        co_await wait(1);
    }
    engine::show(Count, false);
    // StartDelay begins with a wait, and the lines below rely on it: the balls must be cleared and
    // sizeUp built before QuestionSetting writes the words.
    startSequence("StartDelay", StartDelay());
    ResetBalls();
    for (auto& ref : Fire) engine::show(ref, false);
    // A FontSizeUp of 5 gives the rich-text tag <size=+5>; sizeClose is put after each word to end
    // it.
    sizeUp = "<size=+" + std::to_string(FontSizeUp) + ">";
    // From here on the pause, home and back buttons respond; ScoreEvent shuts them off again at
    // the end.
    if (Game2ButtonCtrl* buttons = ButtonCtrl.get()) buttons->isTouchButton = true;
}

// ---------------------------------------------------------------- a question

engine::Sequence GameCtrl_02::StartDelay() {
    co_await wait(EventStartDelay);
    QuestionSetting();
    if (QuestionNum == 0) co_return;  // refused and logged
    // CorrectIndex is the word's place within its mode, so the offset of the mode is added to
    // reach its clip.
    QuestionSoundPlay(CorrectIndex + VoiceOffset(ModeNum));
    co_await wait(1.3);
    EffectPlay(EffectSound, "C-52");
    startSequence("FireBressing", FireBressing());
}

void GameCtrl_02::QuestionSetting() {
    log("QuestionSetting On");
    // QuestionNum still holds the last question's count here, so this loop must run before it is
    // set to 0 below.
    for (int i = 0; i < QuestionNum; ++i) {
        SetBallTouch(i, false);
        if (engine::Object* ball = Ball(i)) engine::stopTweens(*ball);
    }
    if (LimitCheck* limit = LimitCtrl.get()) {
        limit->isDangerChecking = false;
        limit->isChecking = false;
    }
    // Stays 0 unless the whole setup succeeds; StartDelay takes 0 as a refusal and goes no
    // further.
    QuestionNum = 0;
    // CurrentNum rises with each judged question, so the next row comes by itself: after 4
    // questions on level 1 with blocks of 20, the row is 24. A negative sum turns into a huge
    // unsigned number and fails the size test below.
    const size_t row = static_cast<size_t>(CurrentNum + TotalStageNum * EntireStageNum);
    const CSVParser::Cell* cell = nullptr;
    if (row < data.size())
        if (auto it = data[row].find("QuestionNum"); it != data[row].end()) cell = &it->second;
    const int* count = cell ? std::get_if<int>(cell) : nullptr;
    if (!count || !isBallCount(*count) || *count > static_cast<int>(Fire.size())) {
        log(fmt::format("GameCtrl_02 :: QuestionSetting - row {} of {} has no question to set........", row, filename));
        return;
    }
    const int words = ModeNum >= 0 && ModeNum < static_cast<int>(ModeTotalNum.size()) ? ModeTotalNum[ModeNum] : 0;
    // Every word of the mode can be asked: each one has its voice.
    std::optional<std::vector<int>> drawn = SimpleMath::SetRandomValue(0, words, *count);
    // A short draw is refused as a whole, because QuestionCreate reads one word for each ball.
    if (!drawn || static_cast<int>(drawn->size()) != *count) {
        log(fmt::format("GameCtrl_02 :: QuestionSetting - mode {} has too few words for {} fire balls........", ModeNum, *count));
        return;
    }
    // Must be set before QuestionCreate, which uses it to draw the right ball and to limit its
    // loop.
    QuestionNum = *count;
    QuestionCreate(*drawn);
}

void GameCtrl_02::QuestionCreate(const std::vector<int>& words) {
    // The draw picks a ball, not a word: with words 7, 2 and 9 and a draw of 1, the middle ball is
    // right and CorrectIndex becomes 2.
    correctNum = RandomRange(0, QuestionNum);
    CurrentAnswer = Word(words[correctNum]);
    setText(ShowAnswer, CurrentAnswer);
    // This alone does not open the question: taps are refused until FireMove sets isQuestion.
    Notclear = false;
    CorrectIndex = words[correctNum];
    for (int i = 0; i < QuestionNum && i < static_cast<int>(TMPBend.size()); ++i) setText(TMPBend[i], sizeUp + Word(words[i]) + sizeClose);
    setText(StepTMP, std::to_string(CurrentNum + 1));
}

engine::Sequence GameCtrl_02::FireBressing() {
    if (MonsterActionCtrl* monster = MonCtrl.get()) monster->MonStateSetting(1);
    co_await wait(0.4);
    EffectPlay(EffectSound2, "Game2_fire");
    co_await wait(0.2);
    engine::show(FireBless, true);
    for (int i = 0; i < QuestionNum; ++i) engine::show(i < static_cast<int>(Fire.size()) ? Fire[i] : engine::Ref<engine::Object>(), true);
    const int first = BressStartSpriteNum;
    // Start 3 and count 6 give steps 3 to 8, or 0.6 s of breath. The count must be at least 1:
    // with no step, the glide would not start and FireBless would stay on.
    const int last = BressStartSpriteNum + BressSpriteNum - 1;
    for (int k = first; k <= last; ++k) {
        co_await wait(0.1);
        // From the end of the first step, onFrame lets the balls glide to their places while the
        // breath goes on.
        if (k == first) isArrow = true;
        if (k == last) {
            engine::show(FireBless, false);
            if (MonsterActionCtrl* monster = MonCtrl.get()) {
                monster->stopSequence("MonFireAni");
                // The monster shakes the soot off after the first, third and seventh breath.
                monster->MonStateSetting(CurrentNum == 0 || CurrentNum == 2 || CurrentNum == 6 ? 5 : 0);
            }
        }
    }
    co_await wait(FireStartDelay);
    // The glide must end before FireMove, as both change the anchored position and the glide would
    // pull the balls back from their drift.
    isArrow = false;
    for (int i = 0; i < QuestionNum; ++i) FireMove(i);
}

void GameCtrl_02::onFrame() {
    const float dt = runtime().time().deltaTime;
    if (isArrow && isBallCount(QuestionNum)) {
        const auto& places = Places();
        // This is the share of the remaining way covered in one frame: speed 5 and 0.02 s give
        // 0.1, so 100 units shrink to 90, then 81. The clamp keeps a long frame from overshooting,
        // as 5 × 0.3 s would give 1.5.
        const float t = std::clamp(ArrowSpeed * dt, 0.0f, 1.0f);
        for (int i = 0; i < QuestionNum && i < static_cast<int>(places.size()); ++i) {
            engine::Ref<engine::Object> ball = Ball(i);
            engine::UiRect* place = places[i].get();
            auto* rect = ball.component<engine::UiRect>();
            if (!rect || !place) continue;
            ball->setActive(true);
            rect->anchoredPosition += (place->anchoredPosition - rect->anchoredPosition) * t;
            engine::Vec3& scale = ball->transform().localScale;
            scale += (place->object().transform().localScale - scale) * t;
        }
    }
    // Counts only while the question is open; this is the time that RightAnswer turns into points.
    if (isQuestion) QuestionTime += dt;
}

// Called once for each ball, right after the other; the first call that finds its ball opens the
// question. QuestionTime is not reset here, because both ways of closing a question leave it at 0.
void GameCtrl_02::FireMove(int i) {
    EffectPlay(EffectSound2, "Game2_buring");
    engine::Object* ball = Ball(i);
    if (!ball) return;
    engine::moveAnchoredBy(*ball, {kDriftUnits * kCanvasUnitsPerUnit, 0, 0}, kDriftSeconds).ease(engine::Ease::Linear);
    SetBallTouch(i, true);
    if (Game2ButtonCtrl* buttons = ButtonCtrl.get()) buttons->isFireTouch = true;
    isQuestion = true;
}

// ---------------------------------------------------------------- judging

void GameCtrl_02::AllFireActiveFalse() {
    // The balls stay visible where they stopped; just their taps and movement end.
    for (int i = 0; i < QuestionNum; ++i) {
        SetBallTouch(i, false);
        if (engine::Object* ball = Ball(i)) engine::stopTweens(*ball);
    }
    if (Game2ButtonCtrl* buttons = ButtonCtrl.get()) buttons->isFireTouch = false;
}

void GameCtrl_02::CorrectUmpire(int i) {
    // A question is judged once: a second tap in the same frame, or one after the balls stopped, is
    // not another answer.
    if (!isQuestion || Notclear || i < 0 || i >= QuestionNum) {
        log(fmt::format("GameCtrl_02 :: CorrectUmpire - no open question for ball {}........", i));
        return;
    }
    AllFireActiveFalse();
    if (i == correctNum) {
        log("Correct");
        // Must come before FillBar, which needs the raised TotalCorrectNum, and before the next
        // question, which takes its row from CurrentNum.
        const std::optional<int> base = RightAnswer(QuestionTime);
        // The first right answer uses sprite 0, the second to ninth sprite 1 and the tenth sprite
        // 2.
        FillBar(TopScoreObject, TotalCorrectNum, TotalCorrectNum == 1 ? 0 : TotalCorrectNum >= 10 ? 2 : 1);
        // An answer after 3 s or more has no base points: it still fills the bar and counts as
        // right, but the burst and Zodo's shot are left out.
        if (base) startSequence("PungEventStart", PungEventStart(*base));
        isQuestion = false;
        QuestionTime = 0;
        startSequence("CorrectDelay", CorrectDelay());
    } else {
        log("Oh no.....");
        ProgressRecorder::current().AnswerMissed("Game_02", CurrentAnswer);
        // isQuestion stays true until FastFire has sent off the balls, so this flag is what makes
        // limitActive ignore them as they rush over the line.
        Notclear = true;
        Missed();
        AllFireActiveFalse();
        startSequence("FastFire", FastFire());
    }
}

// Judges a question that nobody answered in time. It costs the same miss as a wrong tap and goes
// on through FastFire, but no AnswerMissed is recorded.
void GameCtrl_02::limitActive() {
    // Ignored after a wrong tap and once the question has been answered: a ball stopped on the line
    // by a right tap must not cost a miss.
    if (Notclear || !isQuestion) return;
    Notclear = true;
    Missed();
    startSequence("FastFire", FastFire());
    for (int i = 0; i < QuestionNum; ++i) SetBallTouch(i, false);
    if (Game2ButtonCtrl* buttons = ButtonCtrl.get()) buttons->isFireTouch = false;
}

engine::Sequence GameCtrl_02::PungEventStart(int base) {
    // Copied because the waits add up to 1.77 s with five balls, while CorrectDelay moves on after
    // 1 s; the next question may already have drawn another correctNum.
    const int answer = correctNum;
    for (int i = 0; i < QuestionNum; ++i) SetBallTouch(i, false);
    if (engine::Object* ball = Ball(answer))
        if (auto* pulse = ball->get<ScaleObject>()) {
            pulse->setEnabled(true);
            pulse->ActiveScale();
        }
    co_await wait(0.07);
    for (int i = 0; i < QuestionNum; ++i) {
        // The wrong balls burst first, 0.05 s apart; the right one is left for Zodo's shot.
        if (i == answer) continue;
        if (engine::Object* ball = Ball(i)) {
            engine::stopTweens(*ball);
            trigger(*ball, "Pung");
        }
        co_await wait(0.05);
    }
    co_await wait(0.4);
    ZodoShootEvent(answer);
    co_await wait(0.1);
    // Shows the base points alone; the combo bonus is in CurScore but not in this text. The combo
    // caption appears from the second right answer in a row.
    if (answer < static_cast<int>(TMPFireScoreBend.size())) setText(TMPFireScoreBend[answer], sizeUp + "+" + std::to_string(base) + sizeClose);
    if (Combo >= 2 && answer < static_cast<int>(TMPComboBend.size())) setText(TMPComboBend[answer], std::to_string(Combo) + "Combo!");
    if (engine::Object* ball = Ball(answer)) {
        engine::stopTweens(*ball);
        trigger(*ball, "Pung");
        if (auto* pulse = ball->get<ScaleObject>()) pulse->setEnabled(false);
    }
    EffectPlay(EffectSound2, "water_effect");
    static const char* const kCheers[] = {"B-49", "B-57", "B-53", "B-55", "B-51"};
    if (Combo == 1) {
        if (engine::AudioSource* e1 = sourceOf(EffectSound)) e1->Stop();
    } else if (Combo >= 2) {
        // A combo of 2 takes the first cheer and 4 the third; from 6 on it stays at the fifth, so
        // the index does not run past the list.
        EffectPlay(EffectSound, kCheers[std::min(Combo, 6) - 2]);
    }
    co_await wait(1);
    if (ZodoActionCtrl* zodo = ZodoCtrl.get()) zodo->ZodoStateSetting(0);
    // Emptied here so that the points and combo do not show on this ball in a later question.
    if (answer < static_cast<int>(TMPFireScoreBend.size())) setText(TMPFireScoreBend[answer], "");
    if (answer < static_cast<int>(TMPComboBend.size())) setText(TMPComboBend[answer], "");
}

void GameCtrl_02::ZodoShootEvent(int i) {
    // Direction 0 is up, 1 the middle and 2 down. With five balls, 0 and 1 go up, 2 to the middle,
    // 3 and 4 down; with two balls there is no middle, so ball 1 gives 2. The name is used for the
    // log only.
    int direction = 1;
    std::string name = "Mid";
    if (QuestionNum == 5) {
        direction = i <= 1 ? 0 : i == 2 ? 1 : 2;
        name = i <= 1 ? "up" : i == 2 ? "Mid" : "down";
    } else if (QuestionNum == 3) {
        direction = i;
        name = i == 0 ? "up" : i == 1 ? "Mid" : "Down";
    } else if (QuestionNum == 2) {
        direction = i == 0 ? 0 : 2;
        name = i == 0 ? "up" : "down";
    }
    log(name);
    if (ZodoActionCtrl* zodo = ZodoCtrl.get()) zodo->startSequence("ZodoShoot", zodo->ZodoShoot(direction));
}

engine::Sequence GameCtrl_02::FastFire() {
    // The balls set off 0.05 s apart, so five of them take 0.25 s before the miss is counted.
    for (int i = 0; i < QuestionNum; ++i) {
        if (engine::Object* ball = Ball(i))
            engine::moveAnchoredBy(*ball, {kRushUnits * kCanvasUnitsPerUnit, 0, 0}, kRushSeconds).ease(engine::Ease::Linear);
        co_await wait(0.05);
    }
    // The judging step has already called Missed for the question and the combo; the lost life is
    // added here, as the balls strike. The bar, the damage and IsOver below all read the new
    // count.
    CountMiss();
    // The misses use the sprites after those of the right answers: 3, 4 and 5 for the first,
    // second and third.
    FillBar(BottomScoreObject, InCorrectNum, 2 + std::min(InCorrectNum, kMaxMisses));
    EffectPlay(EffectSound2, "event_firecracker045");
    isQuestion = false;
    QuestionTime = 0;
    EffectPlay(EffectSound, "C-33");
    if (ZodoActionCtrl* zodo = ZodoCtrl.get()) zodo->startSequence("ZodoDamage", zodo->ZodoDamage(InCorrectNum));
    co_await wait(0.2);
    // True after the tenth question as well as the third miss, so a last wrong answer can end a
    // game that is still won.
    if (IsOver()) {
        startSequence("ResultAnimation", ResultAnimation(InCorrectNum));
    } else {
        ResetBalls();
        startSequence("StartDelay", StartDelay());
    }
}

engine::Sequence GameCtrl_02::CorrectDelay() {
    // Leaves a second for the burst to be seen; PungEventStart runs beside this sequence and is
    // not waited for.
    co_await wait(1);
    if (IsOver())
        startSequence("ResultAnimation", ResultAnimation(InCorrectNum));
    else
        startSequence("StartDelay", StartDelay());
}

// ---------------------------------------------------------------- score bars

void GameCtrl_02::FillBar(const std::vector<engine::Ref<engine::UiImage>>& bar, int n, int sprite) {
    // n counts from 1, so the third answer fills bar[2]. Zero, or more answers than segments,
    // changes nothing.
    if (n < 1 || n > static_cast<int>(bar.size())) return;
    engine::UiImage* segment = bar[n - 1].get();
    if (!segment) return;
    segment->object().setActive(true);
    // A sprite number without a picture keeps the one the segment has.
    if (sprite >= 0 && sprite < static_cast<int>(ScoreBarSprite.size()) && ScoreBarSprite[sprite]) segment->sprite = ScoreBarSprite[sprite];
    startSequence("Topfillmount", Topfillmount(bar[n - 1]));
}

engine::Sequence GameCtrl_02::Topfillmount(engine::Ref<engine::UiImage> segment) {
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.1 fill the segment in 0.3 s; the limit catches rounding in the sum and a
        // segment that was not empty.
        if (engine::UiImage* image = segment.get()) image->fillAmount = std::min(1.0f, image->fillAmount + 0.1f);
        co_await wait(0.03);
    }
}

// ---------------------------------------------------------------- the end

engine::Sequence GameCtrl_02::ResultAnimation(int incorrectNum) {
    co_await wait(2);
    if (engine::AudioSource* music = sourceOf(BGMSound)) music->Stop();
    EffectPlay(EffectSound, "event_awards_ceremony_1s");
    co_await wait(1.5);
    // Only the misses decide the ending: ten questions with two misses are a win, whatever the
    // score. Both endings take 8.5 s in all.
    if (incorrectNum >= kMaxMisses) {
        EffectPlay(EffectSound2, "C-37");
        EffectPlay(EffectSound, "defeat");
        if (ZodoActionCtrl* zodo = ZodoCtrl.get()) zodo->ZodoStateSetting(2);
        co_await wait(2);
        if (MonsterActionCtrl* monster = MonCtrl.get()) monster->MonStateSetting(2);
        EffectPlay(EffectSound2, "C-43");
        co_await wait(3);
    } else {
        if (MonsterActionCtrl* monster = MonCtrl.get()) monster->MonStateSetting(3);
        EffectPlay(EffectSound2, "C-51");
        co_await wait(2);
        if (ZodoActionCtrl* zodo = ZodoCtrl.get()) zodo->ZodoStateSetting(1);
        EffectPlay(EffectSound, "event_NewEpisode");
        EffectPlay(EffectSound2, "C-32");
        co_await wait(3);
    }
    GameFinish();
}

void GameCtrl_02::GameFinish() {
    // Reported before the count-up starts, so leaving during the result screen does not skip it.
    ProgressRecorder::current().GamePlayed("Game_02", TotalStageNum, CurScore);
    engine::show(ResultPlane, true);
    engine::show(ResultBackGround, true);
    startSequence("ScoreEvent", ScoreEvent(CurScore));
}

engine::Sequence GameCtrl_02::ScoreEvent(int score) {
    setText(StepTMP, "");
    if (engine::AudioSource* music = sourceOf(BGMSound)) music->Stop();
    // The count-up sound repeats for as long as the numbers run. The loop is turned off again
    // before the same source plays the closing effects.
    if (engine::AudioSource* e2 = sourceOf(EffectSound2)) e2->loop = true;
    EffectPlay(EffectSound2, "event_magic01");
    // The last ten points slow down: a score of 50 runs 40 steps at 0.01 s and 10 at 0.1 s, about
    // 1.4 s. A score of 0 skips the loop and leaves the "00" set by IniStop.
    for (int v = 1; v <= score; ++v) {
        setText(ResultText, std::to_string(v));
        co_await wait(v > score - 10 ? 0.1 : 0.01);
    }
    // The pause, home and back buttons stop responding here; the result's own buttons open at the
    // end of this sequence.
    if (Game2ButtonCtrl* buttons = ButtonCtrl.get()) buttons->isTouchButton = false;
    engine::show(ResultEffect, true);
    if (engine::AudioSource* e2 = sourceOf(EffectSound2)) e2->loop = false;
    if (engine::Object* caption = ResultTextObj.get())
        if (auto* clip = caption->get<engine::ClipPlayer>()) clip->Play();
    EffectPlay(EffectSound2, score <= 50 ? "event_sillysound" : "event_appear_003");
    engine::show(VictoryEffect, true);
    if (StarPrefab) {
        // The stars of an earlier result are removed first, so that no two copies stand at once.
        // The new copy is remembered for IniStop to clear.
        if (engine::Object* old = starCopy_.get()) runtime().destroy(*old);
        if (engine::Object* made = runtime().instantiate(StarPrefab, StarParent.get())) {
            made->transform().localPosition = {0, 0, 0};
            made->transform().setLocalEulerAngles({0, 0, 0});
            made->transform().localScale = {1, 1, 1};
            starCopy_ = made->ref();
        }
    }
    co_await wait(1);
    // Up to 50 points gives the first voice, 51 to 120 the second, and 121 or more the third.
    EffectPlay(EffectSound2, score <= 50 ? "B-68" : score <= 120 ? "B-53" : "B-51");
    co_await wait(1);
    // The result buttons open only after the effects and voice have had their time; IniStop closes
    // them for the next game.
    ResultButtonActive(true);
    if (engine::AudioSource* music = sourceOf(BGMSound)) music->Play();
}

HANGUL_REGISTER(GameCtrl_02) {
    using T = GameCtrl_02;
    // Fields and ops are registered under these strings, odd spellings included; a renamed C++
    // member keeps its old registered name until the string is changed too.
    type.field("Fire", &T::Fire)
        .field("TextList", &T::TextList)
        .field("TMPBend", &T::TMPBend)
        .field("TMPFireScoreBend", &T::TMPFireScoreBend)
        .field("TMPComboBend", &T::TMPComboBend)
        .field("TmpMaterial", &T::TmpMaterial)
        .field("ScoreMaterial", &T::ScoreMaterial)
        .field("ComboMaterial", &T::ComboMaterial)
        .field("FireBless", &T::FireBless)
        .field("isArrow", &T::isArrow)
        .field("correctNum", &T::correctNum)
        .field("filename", &T::filename)
        .field("QuestionNum", &T::QuestionNum)
        .field("TotalStageNum", &T::TotalStageNum)
        .field("EntireStageNum", &T::EntireStageNum)
        .field("ModeNum", &T::ModeNum)
        .field("CurrentNum", &T::CurrentNum)
        .field("CurrentAnswer", &T::CurrentAnswer)
        .field("ShowAnswer", &T::ShowAnswer)
        .field("CorrectIndex", &T::CorrectIndex)
        .field("ModeTotalNum", &T::ModeTotalNum)
        .field("ModeString", &T::ModeString)
        .field("Notclear", &T::Notclear)
        .field("InCorrectNum", &T::InCorrectNum)
        .field("TotalCorrectNum", &T::TotalCorrectNum)
        .field("FontSizeUp", &T::FontSizeUp)
        .field("sizeUp", &T::sizeUp)
        .field("sizeClose", &T::sizeClose)
        .field("Pos2", &T::Pos2)
        .field("Pos3", &T::Pos3)
        .field("Pos5", &T::Pos5)
        .field("StepTMP", &T::StepTMP)
        .field("ResultBackGround", &T::ResultBackGround)
        .field("ResultPlane", &T::ResultPlane)
        .field("ResultText", &T::ResultText)
        .field("ResultTextObj", &T::ResultTextObj)
        .field("ResultEffect", &T::ResultEffect)
        .field("ButtonCtrl", &T::ButtonCtrl)
        .field("ScoreBarSprite", &T::ScoreBarSprite)
        .field("TopScoreObject", &T::TopScoreObject)
        .field("BottomScoreObject", &T::BottomScoreObject)
        .field("PausePlane", &T::PausePlane)
        .field("isQuestion", &T::isQuestion)
        .field("QuestionTime", &T::QuestionTime)
        .field("CurScore", &T::CurScore)
        .field("Combo", &T::Combo)
        .field("ScoreUp1", &T::ScoreUp1)
        .field("ScoreUp2", &T::ScoreUp2)
        .field("ScoreUp3", &T::ScoreUp3)
        .field("ZodoCtrl", &T::ZodoCtrl)
        .field("MonCtrl", &T::MonCtrl)
        .field("LimitCtrl", &T::LimitCtrl)
        .field("SelectLevel", &T::SelectLevel)
        .field("QuestionSound", &T::QuestionSound)
        .field("EffectSound", &T::EffectSound)
        .field("EffectSound2", &T::EffectSound2)
        .field("BGMSound", &T::BGMSound)
        .field("storageObject", &T::storageObject)
        .field("Count", &T::Count)
        .field("CountImage", &T::CountImage)
        .field("ArrowSpeed", &T::ArrowSpeed)
        .field("BressSpriteNum", &T::BressSpriteNum)
        .field("BressStartSpriteNum", &T::BressStartSpriteNum)
        .field("EventStartDelay", &T::EventStartDelay)
        .field("FireStartDelay", &T::FireStartDelay)
        .field("VictoryEffect", &T::VictoryEffect)
        .field("ResultButton", &T::ResultButton)
        .field("Shadow", &T::Shadow)
        .field("StarPrefab", &T::StarPrefab)
        .field("StarParent", &T::StarParent)
        .field("LevelManager", &T::LevelManager)
        .field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("MCam", &T::MCam)
        .field("CanvasObj", &T::CanvasObj)
        .field("CanvasScale", &T::CanvasScale)
        .field("tableError", &T::tableError)
        .op("CorrectUmpire", &T::CorrectUmpire)
        .op("limitActive", &T::limitActive)
        .op("IniStop", &T::IniStop)
        .op("EffectPlay", &T::EffectPlay)
        .op("ResultButtonActive", &T::ResultButtonActive)
        .op("QuestionSoundPlay", &T::QuestionSoundPlay)
        .op("FirePosSetting", &T::FirePosSetting)
        .op("CreatePrefab", &T::CreatePrefab)
        .op("WalkingEvent", &T::WalkingEvent)
        .op("CountEvent", &T::CountEvent)
        .op("StartDelay", &T::StartDelay)
        .op("FireBressing", &T::FireBressing)
        .op("CorrectDelay", &T::CorrectDelay)
        .op("FastFire", &T::FastFire)
        .op("PungEventStart", &T::PungEventStart)
        .op("ResultAnimation", &T::ResultAnimation)
        .op("ScoreEvent", &T::ScoreEvent);
}
