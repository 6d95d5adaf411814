#include "games/game03/Game03_MainCtrl.hpp"

#include <algorithm>

#include "common/SimpleMath.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/app/Application.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiRect.hpp"
#include "games/game03/BubbleMoving.hpp"
#include "games/game03/Game03_MonsterSet.hpp"
#include "games/game03/Game03_QuestionCtrl.hpp"
#include "games/game03/Game03_SoundCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/MainTouchControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/ScreenRatio.hpp"

using engine::log;

namespace {

// Names the wandering tweens alone, so they can be stopped without touching the monster's other
// tweens, such as its growth after a miss.
constexpr const char* kMonsterMove = "OctupusMove";

// An object with a UiRect is moved by its anchored position, another by its local position. The
// builder is returned so the caller can add easing, a name or a callback.
engine::TweenBuilder moveMonster(engine::Object& o, engine::Vec3 p, float seconds) {
    return o.get<engine::UiRect>() ? engine::moveAnchoredTo(o, p, seconds) : engine::moveLocalTo(o, p, seconds);
}

// Gives null for a negative or too large index as well as for an empty reference. HeartDecrease
// and PlaceObstacle count on this when they pass indices that may lie outside the list.
template <typename T>
T* at(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

void setText(const engine::Ref<engine::UiText>& text, const std::string& value) {
    if (engine::UiText* t = text.get()) t->text = value;
}

engine::UiText* textOf(const engine::Ref<engine::Object>& ref) {
    engine::Object* o = ref.get();
    return o ? o->get<engine::UiText>() : nullptr;
}

engine::Animator* animatorOf(const engine::Ref<engine::Object>& ref) {
    engine::Object* o = ref.get();
    return o ? o->get<engine::Animator>() : nullptr;
}

}  // namespace

// --------------------------------------------------------------- levels

int Game03_MainCtrl::BubblesOf(int level) { return level == 1 ? 4 : level == 2 ? 6 : 8; }
// Seconds one bubble needs to cross the screen; a level other than 1 or 2 gets the fastest time.
float Game03_MainCtrl::MoveTimeOf(int level) { return level == 1 ? 7.0f : level == 2 ? 5.5f : 4.5f; }
// Rest after a wave's last 0.6 s launch gap, matched to the flight time. On level 1 the last
// bubble flies for 7 s, and the next wave's first bubble leaves 0.6 + 6.3 + 0.2 = 7.1 s after it.
// Levels 2 and 3 keep the same 0.1 s margin, so changing MoveTimeOf calls for a change here too.
double Game03_MainCtrl::WaveRestOf(int level) { return level == 1 ? 6.3 : level == 2 ? 4.8 : 3.8; }

// --------------------------------------------------------------- scene start

std::string Game03_MainCtrl::SceneProblem() const {
    // Problems are collected into one string joined by "; ", and an empty string means the scene
    // can be played.
    std::string why;
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) why += (why.empty() ? "" : "; ") + what;
    };
    const Game03_QuestionCtrl* q = QuestionCtrl.get();
    const Game03_SoundCtrl* s = SoundCtrl.get();
    need(q != nullptr, "no question lists");
    need(s != nullptr, "no sound player");
    need(MonsterCtrl.get() != nullptr, "no monsters");
    // A set draws ten different letters and a wave up to eight: shorter lists could never be drawn.
    const size_t least = static_cast<size_t>(std::max(kSetLength, kMostBubbles));
    if (q) {
        const char* names[] = {"ConsonantQuestion", "VowelQuestion", "Consonant_VowelQuestion"};
        for (int step = 1; step <= 3; ++step) {
            const size_t n = q->StepList(step)->size();
            need(n >= least, std::string(names[step - 1]) + " holds " + std::to_string(n) + " texts, fewer than " +
                                 std::to_string(least));
            if (s) {
                const auto& voices = step == 1 ? s->ConsonantSound : step == 2 ? s->VowelSound : s->Vowel_ConsonantSound;
                // Texts and voices are matched by index, so a list of 14 texts needs at least 14
                // voices. Click_SoundBtn looks the voice up with the text's own index.
                need(voices.size() >= n, std::string(names[step - 1]) + " has " + std::to_string(voices.size()) +
                                             " voices for " + std::to_string(n) + " texts");
            }
        }
    }
    // Checked against the largest wave, since the level is not chosen until later.
    need(BubbleBend.size() >= static_cast<size_t>(kMostBubbles),
         std::to_string(BubbleBend.size()) + " bubbles, fewer than " + std::to_string(kMostBubbles));
    // One obstacle is used up per lost heart and each needs its own place, hence the same minimum
    // for both lists.
    need(Objstcle.size() >= kHearts && ObjstclePos.size() >= kHearts, "fewer than 3 obstacles or obstacle places");
    need(LifeHeart.size() >= kHearts, "fewer than 3 hearts");
    return why;
}

void Game03_MainCtrl::onCreate() {
    // A canvas without a scaler still adds an empty reference, so CanvasScale keeps the order and
    // length of CanvasObj.
    CanvasScale.clear();
    for (const auto& c : CanvasObj)
        CanvasScale.push_back(engine::Ref<engine::CanvasScaler>(c.get() ? c->get<engine::CanvasScaler>() : nullptr));
    // The scene's camera is the scene's own, outside the pack's object.
    if (MCam.empty())
        if (engine::Camera* main = engine::Camera::main()) MCam.push_back(engine::Ref<engine::Camera>(main));
    // The rate lives in MainTouchControl, and a value already there is kept; 0 means it has not
    // been worked out yet.
    if (MainTouchControl::screenRate == 0) MainTouchControl::screenRate = ScreenRatio::Rate(runtime().app(), 0);
    std::vector<engine::Camera*> cams;
    for (const auto& c : MCam) cams.push_back(c.get());
    std::vector<engine::CanvasScaler*> scalers;
    for (const auto& s : CanvasScale) scalers.push_back(s.get());
    const engine::Application& app = runtime().app();
    // Portrait is decided from the current width and height, before the rate is looked at. If
    // Classify finds no class for the rate, cameras and scalers stay as the scene has them.
    if (app.screenWidth < app.screenHeight) ScreenRatio::Portrait(app, cams, scalers);
    else if (const AspectClass* c = ScreenRatio::Classify(MainTouchControl::screenRate)) ScreenRatio::Apply(*c, cams, scalers);
    RemainHeart = kHearts;

    // The result is kept in refused_, which makes onFirstFrame go back and GameStart decline.
    const std::string problem = SceneProblem();
    if (!problem.empty()) {
        refused_ = true;
        log("Game03_MainCtrl :: the scene cannot be played: " + problem + "........");
    }
}

void Game03_MainCtrl::onFirstFrame() {
    if (refused_) {
        // Nothing here could be played; the menu is better than a game that would stall.
        PlayerPrefsDataControl::GoBack();
        return;
    }
    engine::Object* holder = LocalizeCtrl.get();
    if (auto* localize = holder ? holder->get<MainLocalizeControl>() : nullptr) localize->ImageSetting();
    LocalTextSetting();
    MonstersWait();
}

void Game03_MainCtrl::MonstersWait() {
    Game03_MonsterSet* m = MonsterCtrl.get();
    if (!m) return;
    for (const auto* objs : {&m->Monster1Obj, &m->Monster2Obj})
        if (!objs->empty())
            if (engine::Object* monster = (*objs)[0].get()) WaitBelowTheScreen(*monster);
}

void Game03_MainCtrl::LocalTextSetting() {
    engine::Object* holder = LocalizeCtrl.get();
    auto* localize = holder ? holder->get<MainLocalizeControl>() : nullptr;
    if (!localize) {
        log("Game03_MainCtrl :: LocalTextSetting - LocalizeCtrl is null........");
        return;
    }
    // Gives TextBend one blank slot per label before TextSetting runs, because the loop below
    // pairs labels and texts by index.
    localize->TextBend.assign(TMtext.size(), std::string());
    localize->TextSetting();
    const int language = localize->LanguageNumber;
    if (language != 1 && language != 2) return;  // Korean keeps the scene's wording and fonts
    // Font size for a label, where 0 means keep the scene's size. With language 2, label 4 gets 18
    // while label 2 falls to the default and stays as it is.
    auto sizeFor = [&](size_t i) -> int {
        if (language == 1) return i == 6 ? 30 : i == 7 ? 23 : 0;
        switch (i) {
            case 0: case 6: case 9: return 25;
            case 1: case 3: return 20;
            case 4: return 18;
            case 5: return 27;
            case 7: case 10: case 11: return 16;
            default: return 0;
        }
    };
    for (size_t i = 0; i < TMtext.size(); ++i) {
        engine::UiText* t = TMtext[i].get();
        if (!t) continue;
        std::shared_ptr<engine::Font> font = localize->CurrentFont;
        // In language 2, label 2 takes the first NationFont if there is one; other labels use
        // CurrentFont.
        if (language == 2 && i == 2 && !localize->NationFont.empty()) font = localize->NationFont[0];
        if (font) t->font = font;
        if (i < localize->TextBend.size()) t->text = localize->TextBend[i];
        if (const int size = sizeFor(i)) t->fontSize = size;
    }
}

// --------------------------------------------------------------- sounds

void Game03_MainCtrl::Play(size_t channel, const std::string& clip) {
    // Without a sound player the call does nothing, so callers play effects without checking
    // first.
    if (Game03_SoundCtrl* s = SoundCtrl.get()) s->EffectPlay(s->Channel(channel), clip);
}

void Game03_MainCtrl::MonsterSays(size_t channel, const std::string& suffix) {
    engine::Object* holder = LocalizeCtrl.get();
    const auto* localize = holder ? holder->get<MainLocalizeControl>() : nullptr;
    const int language = localize ? localize->LanguageNumber : 0;
    Play(channel, Monstername + suffix + (language == 1 ? "_en" : language == 2 ? "_vi" : ""));
}

void Game03_MainCtrl::PauseSounds(bool pause) {
    Game03_SoundCtrl* s = SoundCtrl.get();
    if (!s) return;
    // Works on a copy, so the background music can be added to the list without becoming an effect
    // channel.
    std::vector<engine::Ref<engine::Object>> all = s->EffectSound;
    all.push_back(s->BGMSound);
    for (const auto& ref : all)
        if (engine::Object* o = ref.get())
            if (auto* src = o->get<engine::AudioSource>()) pause ? src->Pause() : src->UnPause();
}

// Speaks the current question, for the button and for QuestionSubmit alike. QuestionNumber is a
// place in the drawn set, and CurrentQuestionNumber turns it into an index of the step's full
// list. If place 3 holds 11, voices[11] is played.
void Game03_MainCtrl::Click_SoundBtn() {
    Game03_SoundCtrl* s = SoundCtrl.get();
    if (!s || QuestionNumber < 0 || static_cast<size_t>(QuestionNumber) >= CurrentQuestionNumber.size()) return;
    const auto& voices = Step == 1 ? s->ConsonantSound : Step == 2 ? s->VowelSound : s->Vowel_ConsonantSound;
    const int i = CurrentQuestionNumber[static_cast<size_t>(QuestionNumber)];
    if (i >= 0 && static_cast<size_t>(i) < voices.size()) s->QuestionSoundPlay(voices[static_cast<size_t>(i)]);
}

// --------------------------------------------------------------- selection and menu buttons

void Game03_MainCtrl::SelectElement(std::string str) {
    // The name is split at its last underscore: "StepBtn_2" gives the group StepBtn and the number
    // 2. A name with no underscore, or with no number after it, is ignored.
    const size_t cut = str.rfind('_');
    if (cut == std::string::npos) return;
    const std::string group = str.substr(0, cut);
    int n = 0;
    try {
        n = std::stoi(str.substr(cut + 1));
    } catch (...) {
        return;
    }
    std::vector<engine::Ref<engine::UiImage>>* buttons = nullptr;
    const std::vector<std::shared_ptr<engine::Sprite>>* sprites = nullptr;
    int* value = nullptr;
    int most = 0;
    if (group == "StepBtn") buttons = &StepBtn, sprites = &StepSprite, value = &Step, most = 3;
    else if (group == "MonsterBtn") buttons = &MonsterBtn, sprites = &MonsterSprite, value = &MonsterNum, most = 2;
    else if (group == "LevelBtn") buttons = &LevelBtn, sprites = &LevelSprite, value = &LevelNum, most = 3;
    // An unknown group leaves value null. The upper limit differs by group, so "MonsterBtn_3" is
    // dropped here, before any sound or change, while "LevelBtn_3" passes.
    if (!value || n < 1 || n > most) return;
    Play(0, "event_bubblecrash_001");
    *value = n;
    for (size_t i = 0; i < buttons->size(); ++i)
        if (engine::UiImage* img = (*buttons)[i].get()) {
            // Sprite 1 is the chosen look and sprite 0 the plain one. Buttons count from 0 and
            // choices from 1, so choice 2 lights button index 1.
            const size_t look = static_cast<int>(i) + 1 == n ? 1 : 0;
            if (look < sprites->size()) img->sprite = (*sprites)[look];
        }
}

void Game03_MainCtrl::Btn_Click(std::string str) {
    // IsMenuTouch is held through the one second wait in Btn_ClickMethod and from Ending until the
    // score has been counted, so a second press in those spans is lost.
    if (IsMenuTouch) return;
    startSequence("Btn_ClickMethod", Btn_ClickMethod(std::move(str)));
}

engine::Sequence Game03_MainCtrl::Btn_ClickMethod(std::string str) {
    IsMenuTouch = true;
    Play(0, "ui_GameFeedback01");
    co_await wait(1);
    if (str == "StartBtn") {
        show(PopUpObj, false);
        GameStart();
    } else if (str == "BackBtn") {
        show(SelectPanel, false);
        PlayerPrefsDataControl::GoBack();
    } else if (str == "HomeBtn") {
        show(SelectPanel, false);
        PlayerPrefsDataControl::GoHome();
    } else if (str == "Result_Back") {
        Init();
        show(ResultPanel, false);
        // The selection panel sits in the popup layer that "StartBtn" put away.
        show(PopUpObj, true);
        show(SelectPanel, true);
    } else if (str == "Result_Replay") {
        Init();
        show(ResultPanel, false);
        GameStart();
    } else if (str == "Pause_Btn") {
        show(PausePanel, true);
        PauseSounds(true);
        runtime().time().timeScale = 0;
    }
    IsMenuTouch = false;
}

// Called directly, not through Btn_Click, so resuming skips that path's one second wait and its
// lock.
void Game03_MainCtrl::PauseNo() {
    show(PausePanel, false);
    Play(2, "ui_GameFeedback01");
    PauseSounds(false);
    runtime().time().timeScale = 1;
}

void Game03_MainCtrl::PauseYes() {
    show(PausePanel, false);
    Play(2, "ui_GameFeedback01");
    // The time scale belongs to the runtime rather than to this scene, so it goes back to 1 before
    // leaving.
    runtime().time().timeScale = 1;
    PlayerPrefsDataControl::GoBack();
}

// --------------------------------------------------------------- a game

void Game03_MainCtrl::GameStart() {
    if (refused_) {
        log("Game03_MainCtrl :: GameStart - the scene cannot be played........");
        return;
    }
    // Started before Monstername is chosen below. This works because AppearSound waits 0.5 s
    // before it reads the name.
    startSequence("AppearSound", AppearSound());
    // A choice the player never made is still 0 and becomes the first option.
    if (Step == 0) Step = 1;
    if (MonsterNum == 0) MonsterNum = 1;
    if (LevelNum == 0) LevelNum = 1;
    if (Game03_MonsterSet* m = MonsterCtrl.get()) {
        const bool second = MonsterNum == 2;
        // The list order is fixed: 0 is the whole monster that gets moved, 1 its body, 2 its eyes.
        // A shorter list leaves the reference empty, and the animation calls then skip that part.
        const auto& objs = second ? m->Monster2Obj : m->Monster1Obj;
        Octupus = objs.size() > 0 ? objs[0] : engine::Ref<engine::Object>();
        Body = objs.size() > 1 ? objs[1] : engine::Ref<engine::Object>();
        Eyes = objs.size() > 2 ? objs[2] : engine::Ref<engine::Object>();
        OctupusBody = second ? m->Monster2Body : m->Monster1Body;
        OctupusEyes = second ? m->Monster2Eyes : m->Monster1Eyes;
        const size_t n = second ? 1 : 0;
        Monstername = n < m->MonsterName.size() ? m->MonsterName[n] : std::string();
        if (engine::UiImage* mini = MiniHpImage.get(); mini && n < m->MonsterMiniImage.size()) mini->sprite = m->MonsterMiniImage[n];
    }
    engine::PrefsStore& prefs = runtime().prefs();
    const std::string key = BestScoreKey(LevelNum);
    // Writes a 0 the first time a level is played, so there is a stored value to read and show.
    if (!prefs.hasKey(key)) prefs.setInt(key, 0);
    BestScore = prefs.getInt(key);
    if (engine::UiText* t = textOf(BestScoreObj)) t->text = std::to_string(BestScore);
    DrawObstacleOrder();
    if (engine::Object* o = Octupus.get()) {
        const engine::Vec3 p = engine::placeOf(*o);
        // Rises to y -40 in 2 s, keeping x. The round begins in RiseEnd, so no question or bubble
        // appears before the monster has arrived.
        moveMonster(*o, {p.x, -40, p.z}, 2).ease(engine::Ease::OutBounce).onComplete(this, "RiseEnd");
    }
}

// QuestionCreate goes first because it sets BubbleNumber and the ten texts that the wave reads.
// The body button is switched on here and off again in Ending.
void Game03_MainCtrl::RiseEnd() {
    QuestionCreate();
    StartWave();
    StartWandering();
    SetBodyButton(true);
}

void Game03_MainCtrl::DrawObstacleOrder() {
    // Asking for as many values as there are places gives a shuffled list of all the place
    // indices. If the draw fails the order is left empty and PlaceObstacle shows no obstacle.
    auto order = SimpleMath::SetRandomValue(0, static_cast<int>(ObjstclePos.size()), static_cast<int>(ObjstclePos.size()));
    ObjstclePosOrder = order ? *order : std::vector<int>();
}

void Game03_MainCtrl::SetBodyButton(bool on) {
    if (engine::Object* b = Body.get())
        if (auto* button = b->get<engine::Button>()) button->setEnabled(on);
}

engine::Sequence Game03_MainCtrl::AppearSound() {
    co_await wait(0.5);
    Play(0, "event_obj_decresc");
    MonsterSays(2, "_Appear");
}

void Game03_MainCtrl::QuestionCreate() {
    const Game03_QuestionCtrl* q = QuestionCtrl.get();
    const std::vector<std::string>* list = q ? q->StepList(Step) : nullptr;
    BubbleNumber = BubblesOf(LevelNum);
    // One blank text per bubble of the level, sized before the early returns so the count matches
    // BubbleNumber even if no set can be drawn.
    CurrentBubbleText.assign(static_cast<size_t>(BubbleNumber), std::string());
    if (!list) return;
    auto drawn = SimpleMath::SetRandomValue(0, static_cast<int>(list->size()), kSetLength);
    if (!drawn) return;  // logged by the draw; the lists are checked when the scene loads
    for (size_t i = 0; i < static_cast<size_t>(kSetLength); ++i) {
        // The two arrays run side by side: if the first draw is 7, CurrentQuestionNumber[0] is 7
        // for the voice and StepQuestion[0] is text 7 of the list. After a failed draw the
        // previous set stays in use.
        CurrentQuestionNumber[i] = (*drawn)[i];
        StepQuestion[i] = (*list)[static_cast<size_t>((*drawn)[i])];
    }
}

void Game03_MainCtrl::QuestionSubmit(int num) {
    if (num < 0 || num >= kSetLength) return;
    // From here on BubbleClick judges against this text, including a bubble of the last wave that
    // is still in flight.
    CurrentQuestion = StepQuestion[static_cast<size_t>(num)];
    if (Game03_QuestionCtrl* q = QuestionCtrl.get()) q->BubbleTextSubmit();
    // Picks its voice from QuestionNumber, not from num, so the caller has to pass the current
    // QuestionNumber, as BubbleParty does.
    Click_SoundBtn();
}

// The running wave is stopped first, so two launch loops never share the same bubbles.
void Game03_MainCtrl::StartWave() {
    stopSequence("BubbleParty");
    startSequence("BubbleParty", BubbleParty());
}

void Game03_MainCtrl::StartWandering() {
    stopSequence("OctupusMoving");
    startSequence("OctupusMoving", OctupusMoving());
}

engine::Sequence Game03_MainCtrl::BubbleParty() {
    // One wave after another until the sequence is stopped.
    for (;;) {
        CorrectNum = 0;
        if (++QuestionNumber >= kSetLength) {
            QuestionNumber = 0;
            QuestionCreate();
        }
        QuestionSubmit(QuestionNumber);
        co_await wait(0.2);
        for (int i = 0; i < BubbleNumber; ++i) {
            if (engine::Object* o = at(BubbleBend, i)) {
                if (auto* bubble = o->get<BubbleMoving>()) {
                    bubble->SideNum = i % 2;
                    bubble->MoveTime = MoveTimeOf(LevelNum);
                }
                o->setActive(true);
            }
            co_await wait(0.6);
        }
        co_await wait(WaveRestOf(LevelNum));
    }
}

engine::Sequence Game03_MainCtrl::OctupusMoving() {
    for (;;) {
        int x = SimpleMath::SetRandomOtherValue(-65, 65, 0);
        int y = SimpleMath::SetRandomOtherValue(-55, -5, -40);
        if (x == SimpleMath::VALUE_NULL) x = 1;
        if (y == SimpleMath::VALUE_NULL) y = -30;
        if (engine::Object* o = Octupus.get()) {
            const engine::Vec3 p = engine::placeOf(*o);
            moveMonster(*o, {static_cast<float>(x), static_cast<float>(y), p.z}, 2).ease(engine::Ease::InQuart).name(kMonsterMove);
        }
        co_await wait(2.05);
    }
}

// Freezes the monster where it is while a tap in the zone is played out; StartWandering sets it
// going again. Clearing OcTouchNum makes the next touch of the monster count as a first touch.
void Game03_MainCtrl::OctupusPause() {
    OcTouchNum = 0;
    if (engine::Object* o = Octupus.get()) engine::stopTweens(*o, kMonsterMove);
    stopSequence("OctupusMoving");
}

void Game03_MainCtrl::MonsterTrigger(const std::string& name, bool reset) {
    // Body and eyes have separate animators and get the same trigger together, so their
    // expressions match.
    for (engine::Animator* a : {animatorOf(Body), animatorOf(Eyes)})
        if (a) {
            if (reset) a->Rebind();
            a->SetTrigger(name);
        }
}

void Game03_MainCtrl::ShowScore() { setText(ScoreText, std::to_string(CurrentScore)); }

void Game03_MainCtrl::HideBubbles() {
    for (int i = 0; i < BubbleNumber; ++i)
        if (engine::Object* o = at(BubbleBend, i)) o->setActive(false);
}

// --------------------------------------------------------------- hits

void Game03_MainCtrl::HitSuccess(engine::Vec3 hitpos) {
    MonsterTrigger("Angry", true);
    BendSetting(hitpos);
    ++CorrectNum;
    ++CurrentCorrect;
    // Uses the combo as it was before this hit: hits in a row earn 10, 20, 30, so three give 60
    // and ten without a miss give 550. A miss drops the next hit back to 10.
    CurrentScore += 10 + 10 * ComboNum;
    ++ComboNum;
    ShowScore();
    startSequence("HPReduce", HPReduce());
}

void Game03_MainCtrl::BendSetting(engine::Vec3 CreatePos) {
    engine::Object* source = Bending.get();
    if (!source) return;
    engine::Object& made = runtime().copy(*source, BendParent.get());
    // A copy starts with the template's scale, turn and active state, so all of them are set here
    // along with the place.
    made.transform().localScale = {1, 1, 1};
    engine::place(made, CreatePos);
    made.transform().setLocalEulerAngles({0, 0, 0});
    made.setActive(true);
    // The burst grows and fades where the bubble popped.
    engine::scaleTo(made, {1.8f, 1.8f, 1}, 0.45f).ease(engine::Ease::OutQuad);
    engine::fadeTo(made, 0, 0.45f).ease(engine::Ease::InQuad);
}

engine::Sequence Game03_MainCtrl::HPReduce() {
    MonsterSays(2, "_Hit01");
    isReduce = true;
    stopSequence("BubbleParty");
    co_await wait(0.2);
    const float s = MonsterHp.get() ? MonsterHp->fillAmount : 1.0f;
    if (s > 0.82f && s < 0.92f) {
        SetLook(1);
        MonsterSays(2, "_Hp90");
    } else if (s > 0.62f && s < 0.72f) {
        SetLook(2);
        MonsterSays(2, "_Hp70");
    } else if (s > 0.22f && s < 0.32f) {
        SetLook(3);
        MonsterSays(2, "_Hp30");
        if (engine::Object* o = Octupus.get()) {
            engine::Vec3 p = engine::placeOf(*o);
            p.y = -50;
            engine::place(*o, p);
        }
    } else if (s < 0.02f) {
        MonsterTrigger("End", false);
        startSequence("Ending", Ending(true));
    }
    co_await wait(0.2);
    HideBubbles();
    if (CurrentCorrect <= 9) {
        StartWave();
        StartWandering();
        IsTouch = false;
    }
}

// Changes the animator controller of body and eyes to entry k, where 0 is the look at full health.
// If a list has no such entry, that part is rebound but keeps its controller.
void Game03_MainCtrl::SetLook(int k) {
    const size_t i = static_cast<size_t>(k);
    for (auto [ref, looks] : {std::pair{&Body, &OctupusBody}, std::pair{&Eyes, &OctupusEyes}})
        if (engine::Animator* a = animatorOf(*ref)) {
            a->Rebind();
            if (i < looks->size()) a->setController((*looks)[i]);
        }
}

void Game03_MainCtrl::onFrame() {
    if (!isReduce) return;
    engine::UiImage* bar = MonsterHp.get();
    if (!bar) {
        isReduce = false;
        return;
    }
    // The target is 1 less 0.1 per hit, so 0.7 after three hits. Draining ends once the bar is
    // below it, and the clamp keeps the bar from going under 0.
    if (1 - 0.1f * static_cast<float>(CurrentCorrect) > bar->fillAmount) isReduce = false;
    else bar->fillAmount = std::max(0.0f, bar->fillAmount - runtime().time().deltaTime);
}

// --------------------------------------------------------------- misses

void Game03_MainCtrl::HitFail() {
    Play(0, "event_sillysound");
    MonsterSays(2, "_Smile01");
    MonsterTrigger("Smile", true);
    ComboNum = 0;
    --RemainHeart;
    stopSequence("HeartDecrease");
    startSequence("HeartDecrease", HeartDecrease(RemainHeart));
    if (CurrentScore > 0) {
        CurrentScore = std::max(0, CurrentScore - 5);
        ShowScore();
    }
    startSequence("InCorrectEvent", InCorrectEvent());
}

engine::Sequence Game03_MainCtrl::HeartDecrease(int num) {
    // A blink cut short leaves its heart hidden, so lost hearts never stay half visible.
    if (engine::UiImage* before = at(LifeHeart, num + 1)) {
        engine::stopTweens(before->object());
        before->object().setActive(false);
    }
    engine::UiImage* heart = at(LifeHeart, num);
    if (!heart) co_return;
    engine::Object& o = heart->object();
    // This game's tweens that name no curve of their own ease out quadratically.
    engine::fadeTo(o, 0, 0.2f).ease(engine::Ease::OutQuad);
    co_await wait(0.2);
    engine::fadeTo(o, 0.5f, 0.1f).ease(engine::Ease::OutQuad);
    co_await wait(0.1);
    engine::fadeTo(o, 0, 0.2f).ease(engine::Ease::OutQuad);
}

engine::Sequence Game03_MainCtrl::InCorrectEvent() {
    if (engine::Object* o = Octupus.get()) {
        const engine::Vec3 s = o->transform().localScale;
        engine::scaleTo(*o, {s.x + 0.075f, s.y + 0.075f, s.z + 0.075f}, 1).ease(engine::Ease::OutQuad);
    }
    if (RemainHeart < 1) {
        PlaceObstacle();
        co_await wait(0.3);
        startSequence("Ending", Ending(false));
        co_return;
    }
    stopSequence("BubbleParty");
    co_await wait(0.3);
    HideBubbles();
    PlaceObstacle();
    co_await wait(0.2);
    IsTouch = false;
    StartWave();
    StartWandering();
}

void Game03_MainCtrl::PlaceObstacle() {
    engine::Object* obstacle = at(Objstcle, RemainHeart);
    // Looks up the shuffled place for this heart. With the order {4, 0, 2} the first miss uses
    // place 2, the second place 0 and the third place 4, so no two obstacles share a place.
    const int marker = RemainHeart >= 0 && static_cast<size_t>(RemainHeart) < ObjstclePosOrder.size()
                           ? ObjstclePosOrder[static_cast<size_t>(RemainHeart)]
                           : -1;
    engine::Object* where = at(ObjstclePos, marker);
    if (obstacle && where) {
        engine::place(*obstacle, engine::placeOf(*where));
        obstacle->transform().setLocalEulerAngles(where->transform().localEulerAngles());
        obstacle->setActive(true);
    }
    Play(1, "event_e103_w3_small");
}

// --------------------------------------------------------------- right bubble outside the zone

void Game03_MainCtrl::OutTouch() { startSequence("OutTouch", OutTouchEvent()); }

// Adds a flat 5 points and leaves the combo, the hit count and the health bar alone, so it brings
// the end no nearer. The monster keeps wandering, but the wave is replaced and the question moves
// on.
engine::Sequence Game03_MainCtrl::OutTouchEvent() {
    CurrentScore += 5;
    ShowScore();
    MonsterTrigger("Smile", false);
    co_await wait(0.2);
    HideBubbles();
    stopSequence("BubbleParty");
    IsTouch = false;
    if (CurrentCorrect <= 9) StartWave();
}

// --------------------------------------------------------------- the monster

void Game03_MainCtrl::OctupusClick() {
    engine::Animator* body = animatorOf(Body);
    engine::Animator* eyes = animatorOf(Eyes);
    if (body) body->Rebind();
    if (eyes) eyes->Rebind();
    const bool first = OcTouchNum == 0;
    if (eyes) eyes->SetTrigger(first ? "Touch" : "Touch2");
    MonsterSays(0, first ? "_Touch01" : "_Touch02");
    ++OcTouchNum;
}

// --------------------------------------------------------------- the end of a game

engine::Sequence Game03_MainCtrl::Ending(bool bol) {
    SetBodyButton(false);
    stopSequence("BubbleParty");
    IsMenuTouch = true;
    HideBubbles();
    co_await wait(0.2);
    if (bol) {
        MonsterSays(2, "_Finish01");
        for (const auto& o : Objstcle) show(o, false);
        co_await wait(0.8);
        stopSequence("OctupusMoving");
        if (engine::Object* o = Octupus.get()) {
            engine::stopTweens(*o, kMonsterMove);
            const engine::Vec3 p = engine::placeOf(*o);
            moveMonster(*o, {p.x, -620, p.z}, 2).ease(engine::Ease::OutQuad).onComplete(this, "DefeatedGone");
        }
        co_return;
    }
    stopSequence("OctupusMoving");
    MonsterSays(2, "_finish_fail");
    MonsterTrigger("Fail", false);
    co_await wait(2.5);
    show(ResultPanel, true);
    startSequence("ScoreEvent", ScoreEvent(CurrentScore));
}

void Game03_MainCtrl::DefeatedGone() { startSequence("ClearEvent", ClearEvent()); }

engine::Sequence Game03_MainCtrl::ClearEvent() {
    Play(0, "event_fanfare_002");
    co_await wait(0.2);
    // Shows the effects from index 2 down to 0, 0.2 s apart. A missing one is skipped but still
    // takes its 0.2 s, so the panel comes at the same moment.
    for (int i = 2; i >= 0; --i) {
        show(i < static_cast<int>(ClearEffect.size()) ? ClearEffect[static_cast<size_t>(i)] : engine::Ref<engine::Object>(), true);
        co_await wait(0.2);
    }
    co_await wait(1.2);
    show(ResultPanel, true);
    startSequence("ScoreEvent", ScoreEvent(CurrentScore));
}

engine::Sequence Game03_MainCtrl::ScoreEvent(int score) {
    setText(ResultScoreText, "");
    Game03_SoundCtrl* sound = SoundCtrl.get();
    if (sound)
        if (engine::Object* m = sound->BGMSound.get())
            if (auto* src = m->get<engine::AudioSource>()) src->Stop();
    if (sound) sound->EffectLoopPlay(sound->Channel(1), "event_magic01");
    if (score == 0) setText(ResultScoreText, "0");
    for (int v = score - 100; score != 0 && v <= score; ++v) {
        if (v <= 0) continue;
        setText(ResultScoreText, std::to_string(v));
        co_await wait(v > score - 10 ? 0.1 : 0.01);
    }
    if (sound)
        if (engine::Object* ch = sound->Channel(1).get())
            if (auto* src = ch->get<engine::AudioSource>()) src->loop = false;
    if (score > 250) {
        Play(1, "event_appear_003");
        IsMenuTouch = false;
        if (engine::Object* o = ResultScoreObj.get()) {
            engine::scaleTo(*o, {1.3f, 1.3f, 1.3f}, 0.5f).ease(engine::Ease::OutQuad);
            co_await wait(0.5);
            if ((o = ResultScoreObj.get())) engine::scaleTo(*o, {1, 1, 1}, 0.5f).ease(engine::Ease::OutQuad);
            co_await wait(0.5);
        }
        Play(0, "B-53");
    } else {
        Play(1, "event_sillysound");
        IsMenuTouch = false;
        Play(0, "B-68");
    }
    if (score > BestScore) {
        // Saved before it is shown: a best score the child saw is never lost.
        runtime().prefs().setInt(BestScoreKey(LevelNum), score);
        BestScore = score;
        if (engine::UiText* t = textOf(BestScoreObj)) t->text = std::to_string(score);
        if (engine::Object* o = BestScoreObj.get()) {
            engine::sequence(*o)
                .append(engine::scaleTo(*o, {1.2f, 1.2f, 1.2f}, 0.3f).ease(engine::Ease::OutQuad))
                .append(engine::scaleTo(*o, {1, 1, 1}, 0.3f).ease(engine::Ease::OutQuad));
        }
    }
}

// --------------------------------------------------------------- reset

void Game03_MainCtrl::Init() {
    SetLook(0);
    QuestionNumber = CorrectNum = CurrentCorrect = CurrentScore = ComboNum = OcTouchNum = 0;
    if (engine::UiImage* bar = MonsterHp.get()) bar->fillAmount = 1;
    isReduce = false;
    IsTouch = false;
    setText(ScoreText, "0");
    if (engine::Object* o = BestScoreObj.get()) {
        engine::stopTweens(*o);
        o->transform().localScale = {1, 1, 1};
    }
    RemainHeart = kHearts;
    stopSequence("HeartDecrease");
    for (const auto& h : LifeHeart)
        if (engine::UiImage* img = h.get()) {
            engine::stopTweens(img->object());
            img->object().setActive(true);
            img->color = {1, 1, 1, 1};
        }
    if (engine::Object* o = Octupus.get()) {
        engine::stopTweens(*o);
        o->transform().localScale = {1, 1, 1};
    }
    MonstersWait();
    for (const auto& e : ClearEffect) show(e, false);
    for (const auto& o : Objstcle) show(o, false);
    if (Game03_SoundCtrl* s = SoundCtrl.get())
        if (engine::Object* m = s->BGMSound.get())
            if (auto* src = m->get<engine::AudioSource>()) src->Play();
    DrawObstacleOrder();
}

void Game03_MainCtrl::WaitBelowTheScreen(engine::Object& monster) {
    const engine::Vec3 p = engine::placeOf(monster);
    engine::place(monster, {0, -540, p.z});
    // -540 is below a 16:9 play area; a taller screen shows the scene above and below it, so there the
    // monster waits just under the screen's bottom edge instead, and rises from it.
    const auto* rect = monster.get<engine::UiRect>();
    if (!rect || rect->height() <= 0) return;
    engine::Vec2 c[4];
    rect->screenCorners(c);
    float top = c[0].y, bottom = c[0].y;
    for (const engine::Vec2& v : c) top = std::max(top, v.y), bottom = std::min(bottom, v.y);
    const float pixelsPerUnit = (top - bottom) / rect->height();
    if (top > 0 && pixelsPerUnit > 0) engine::place(monster, {0, -540 - top / pixelsPerUnit - 1, p.z});
}

HANGUL_REGISTER(Game03_MainCtrl) {
    using T = Game03_MainCtrl;
    // Tweens call RiseEnd and DefeatedGone by the names registered here, so the strings must match
    // those given to onComplete.
    type.field("QuestionNumber", &T::QuestionNumber)
        .field("Step", &T::Step)
        .field("IsTouch", &T::IsTouch)
        .field("IsMenuTouch", &T::IsMenuTouch)
        .field("StepQuestion", &T::StepQuestion)
        .field("CurrentQuestion", &T::CurrentQuestion)
        .field("CurrentBubbleText", &T::CurrentBubbleText)
        .field("CurrentQuestionNumber", &T::CurrentQuestionNumber)
        .field("BubbleNumber", &T::BubbleNumber)
        .field("CorrectNum", &T::CorrectNum)
        .field("CurrentCorrect", &T::CurrentCorrect)
        .field("ObjstclePosOrder", &T::ObjstclePosOrder)
        .field("OctupusBody", &T::OctupusBody)
        .field("OctupusEyes", &T::OctupusEyes)
        .field("CurrentScore", &T::CurrentScore)
        .field("ComboNum", &T::ComboNum)
        .field("BestScore", &T::BestScore)
        .field("RemainHeart", &T::RemainHeart)
        .field("OcTouchNum", &T::OcTouchNum)
        .field("Octupus", &T::Octupus)
        .field("Body", &T::Body)
        .field("Eyes", &T::Eyes)
        .field("Monstername", &T::Monstername)
        .field("MonsterNum", &T::MonsterNum)
        .field("LevelNum", &T::LevelNum)
        .field("isReduce", &T::isReduce)
        .field("QuestionCtrl", &T::QuestionCtrl)
        .field("MonsterCtrl", &T::MonsterCtrl)
        .field("SoundCtrl", &T::SoundCtrl)
        .field("BendParent", &T::BendParent)
        .field("Bending", &T::Bending)
        .field("BubbleBend", &T::BubbleBend)
        .field("Objstcle", &T::Objstcle)
        .field("ObjstclePos", &T::ObjstclePos)
        .field("ScoreText", &T::ScoreText)
        .field("BestScoreObj", &T::BestScoreObj)
        .field("LifeHeart", &T::LifeHeart)
        .field("MonsterHp", &T::MonsterHp)
        .field("MiniHpImage", &T::MiniHpImage)
        .field("PopUpObj", &T::PopUpObj)
        .field("SelectPanel", &T::SelectPanel)
        .field("ResultPanel", &T::ResultPanel)
        .field("PausePanel", &T::PausePanel)
        .field("StepBtn", &T::StepBtn)
        .field("MonsterBtn", &T::MonsterBtn)
        .field("LevelBtn", &T::LevelBtn)
        .field("StepSprite", &T::StepSprite)
        .field("MonsterSprite", &T::MonsterSprite)
        .field("LevelSprite", &T::LevelSprite)
        .field("ResultScoreText", &T::ResultScoreText)
        .field("ResultScoreObj", &T::ResultScoreObj)
        .field("ClearEffect", &T::ClearEffect)
        .field("MCam", &T::MCam)
        .field("CanvasObj", &T::CanvasObj)
        .field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("TMtext", &T::TMtext)
        .op("SelectElement", &T::SelectElement)
        .op("Btn_Click", &T::Btn_Click)
        .op("Click_SoundBtn", &T::Click_SoundBtn)
        .op("OctupusClick", &T::OctupusClick)
        .op("PauseYes", &T::PauseYes)
        .op("PauseNo", &T::PauseNo)
        .op("OctupusPause", &T::OctupusPause)
        .op("OutTouch", &T::OutTouch)
        .op("Init", &T::Init)
        .op("GameStart", &T::GameStart)
        .op("QuestionCreate", &T::QuestionCreate)
        .op("QuestionSubmit", &T::QuestionSubmit)
        .op("LocalTextSetting", &T::LocalTextSetting)
        .op("RiseEnd", &T::RiseEnd)
        .op("DefeatedGone", &T::DefeatedGone);
}
