/*
 * Runs a game from the level choice to the result window as a chain of timed sequences. Level and
 * ReStart go through StartReady to Ready_Window, which ends in StartQuestion; Question_Sound then
 * deals the letters through Init, Stage_Init and Question_Random, opens the question and shows the
 * tiles. GameStart is the shared gate: onFixedStep moves the clock while it is true and hands a
 * time-out to the drop zone. GameOver counts the score up and switches difficulty over to the
 * result window. Pause and the quit panel both set timeScale, so Is_pause decides what closing the
 * panel restores.
 */
#include "games/game01/GameManager.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiRect.hpp"
#include "games/game01/MonsterFish.hpp"
#include "games/game01/SoundManager.hpp"
#include "games/game01/TouchObj_Drop.hpp"
#include "games/game01/objMove.hpp"
#include "shell/CSVParser.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

using engine::log;

namespace {

// Gives a pointer into the list, or null when i is negative or past the end, so callers make one
// test instead of checking bounds. The pointer holds until the list changes. The sign is tested
// before the cast, which would turn -1 into a huge index.
template <typename T>
const T* at(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

// A missing image or an index without an entry changes nothing: the old picture stays.
void setSprite(const engine::Ref<engine::UiImage>& image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int i) {
    engine::UiImage* img = image.get();
    if (const auto* s = at(sprites, i); img && s) img->sprite = *s;
}

}  // namespace

// --- scene start ---

void GameManager::onCreate() {
    Quitnum = 0;
    StageRead();
    startSequence("Water_On", Water_On());
    if (engine::Object* w = Level_Window.get(); w && !w->activeSelf()) w->setActive(true);
    // While isGameOver is false this sets the mode and its two Check_Image objects without playing
    // a click.
    difficulty(HardMode ? 1 : 0);
}

// Sets the counters to their starting values, then lays out the texts. TMPosition has to be chosen
// before LocalTextSetting, which moves the texts to it; for a language other than 1 or 2, or with
// no localize component, the texts are not moved.
void GameManager::onFirstFrame() {
    Hungry = false;
    HungryTime = 1;
    HeartCount = 2;
    ShowNumber(Question_Count_Text, Question_Count);
    Score = 0;
    ShowNumber(Score_Text, 0);
    PlayTime = kQuestionTime;
    engine::Object* holder = LocalizeCtrl.get();
    auto* localize = holder ? holder->get<MainLocalizeControl>() : nullptr;
    const int language = localize ? localize->LanguageNumber : 0;
    if (language == 2) {
        TMPosition = Vit_TMPosition;
        if (engine::Object* first = SelectCheck.empty() ? nullptr : SelectCheck[0].get()) {
            // Both marks take the first one's y and z, and stand at x -88 and 88.
            const engine::Vec3 row = engine::placeOf(*first);
            for (size_t i = 0; i < SelectCheck.size() && i < 2; ++i)
                if (engine::Object* mark = SelectCheck[i].get()) engine::place(*mark, {i == 0 ? -88.0f : 88.0f, row.y, row.z});
        }
    } else if (language == 1) {
        TMPosition = En_TMPosition;
    }
    LocalTextSetting();
    LocalImageSetting();
}

// Shows the drops one second apart, starting with the first at once.
engine::Sequence GameManager::Water_On() {
    for (size_t i = 0; i < Waterdrop.size(); ++i) {
        show(Waterdrop[i], true);
        co_await wait(1);
    }
}

void GameManager::ShowNumber(const engine::Ref<engine::UiText>& text, int value) {
    if (engine::UiText* t = text.get()) t->text = std::to_string(value);
}

void GameManager::PlayClick() {
    if (SoundManager* s = Sound_Manager.get()) s->PlaySound(4);
}

// --- the letter lists ---

void GameManager::StageRead() {
    show(Result_Window, false);
    const std::vector<CSVParser::Row> rows = CSVParser::Read(filename);
    const int base = TotalStageNum * EntireStageNum;
    // A list keeps the size it came with, and entry i is read from row base + i: with
    // TotalStageNum 20 and EntireStageNum 1, entry 3 comes from row 23. A missing row or column
    // leaves the entry's old text. A negative base is skipped, as its cast could wrap round to a
    // wrong row.
    auto fill = [&](std::vector<std::string>& list, const char* column) {
        for (size_t i = 0; i < list.size(); ++i) {
            const size_t row = static_cast<size_t>(base) + i;
            if (base < 0 || row >= rows.size()) continue;
            auto cell = rows[row].find(column);
            if (cell != rows[row].end()) list[i] = CSVParser::CellText(cell->second);
        }
    };
    fill(consonant, "consonant");
    fill(vowel, "vowel");
    fill(consonant_vowel, "consonant_vowel");
    // A stage kind with fewer letters than the tiles it shows could never fill its tiles with
    // different letters; such a kind plays with as many tiles as it has letters.
    const std::vector<std::string>* lists[] = {&consonant, &vowel, &consonant_vowel};
    // This loop only reports; TilesInPlay makes the cut when a question is dealt.
    for (int kind = 0; kind < 3; ++kind)
        if (lists[kind]->size() < 5)
            log("GameManager :: StageRead - stage " + std::to_string(kind) + " has " + std::to_string(lists[kind]->size()) +
                " letters, fewer than the 5 tiles of hard mode: it plays with " + std::to_string(lists[kind]->size()) +
                " tiles........");
}

// An unknown stage kind counts as 0 letters, which makes StartReady refuse to begin and
// Question_Random deal nothing.
int GameManager::LetterCount() const {
    switch (EntireStageNum) {
        case 0: return static_cast<int>(consonant.size());
        case 1: return static_cast<int>(vowel.size());
        case 2: return static_cast<int>(consonant_vowel.size());
        default: return 0;
    }
}

// The letter is an index into the chosen stage's sprite list. One past the end, or a stage outside
// 0 to 2, is logged and gives null, so a caller has to expect null.
std::shared_ptr<engine::Sprite> GameManager::LetterSprite(int letter) const {
    const std::vector<std::shared_ptr<engine::Sprite>>* lists[] = {&consonant_Sprite, &vowel_Sprite, &consonant_vowel_Sprite};
    if (EntireStageNum >= 0 && EntireStageNum < 3)
        if (const auto* s = at(*lists[EntireStageNum], letter)) return *s;
    log("GameManager :: LetterSprite - no sprite " + std::to_string(letter) + " for stage " + std::to_string(EntireStageNum) +
        "........");
    return nullptr;
}

// Looks a tile up by its slot in TouchObj, not by its place in the shuffled Touchobj_list. Null
// when the slot is out of range, the object is gone or it carries no objMove.
objMove* GameManager::Tile(int slot) const {
    const auto* ref = at(TouchObj, slot);
    engine::Object* o = ref ? ref->get() : nullptr;
    return o ? o->get<objMove>() : nullptr;
}

// Pause and Quit ask this first and do nothing during a drag. It goes through Touchobj_list, which
// Stage_Init refills for each question.
bool GameManager::AnyTileHeld() const {
    for (const auto& ref : Touchobj_list)
        if (engine::Object* o = ref.get())
            if (auto* tile = o->get<objMove>(); tile && tile->TouchOn) return true;
    return false;
}

// The grape count is itself the index into Grape_Image, so the pictures must be ordered from 0
// grapes upwards.
void GameManager::RefreshGrapes() { setSprite(Heart_Grape, Grape_Image, HeartCount); }

// --- level and mode ---

void GameManager::Level(int difficulty) {
    PlayClick();
    // A number outside 0 to 2 keeps the stage chosen before.
    if (difficulty >= 0 && difficulty <= 2) EntireStageNum = difficulty;
    StartReady();
    show(Level_Window, false);
}

// The same call serves two windows. Until isGameOver is set, it switches the two Check_Image
// objects and returns silently; after GameOver or ReStart has set it, it plays a click and updates
// the result window's marks instead.
void GameManager::difficulty(int gamemode) {
    if (!isGameOver) {
        HardMode = gamemode != 0;
        show(Check_Image.empty() ? engine::Ref<engine::Object>() : Check_Image[0], !HardMode);
        show(Check_Image.size() < 2 ? engine::Ref<engine::Object>() : Check_Image[1], HardMode);
        return;
    }
    PlayClick();
    ShowResultMode(gamemode != 0);
    HardMode = gamemode != 0;
}

// Result_Check_Image holds two looks for each mark: 0 and 1 for the first, 2 and 3 for the second,
// with 1 and 3 as the chosen looks. Normal mode therefore uses 1 and 2, hard mode 0 and 3. Texts 2
// and 3 of TMtext follow the mode in the same way.
void GameManager::ShowResultMode(bool hard) {
    auto image = [&](int i) { return i < static_cast<int>(Result_Check.size()) ? Result_Check[static_cast<size_t>(i)] : engine::Ref<engine::UiImage>(); };
    auto text = [&](int i, bool shown) {
        if (const auto* t = at(TMtext, i))
            if (engine::UiText* tt = t->get()) tt->object().setActive(shown);
    };
    setSprite(image(0), Result_Check_Image, hard ? 0 : 1);
    setSprite(image(1), Result_Check_Image, hard ? 3 : 2);
    text(2, !hard);
    text(3, hard);
}

// --- ready, questions ---

void GameManager::StartReady() {
    // With no letters there is no answer to draw, so the countdown is not started at all.
    if (LetterCount() == 0) {
        log("GameManager :: Ready_Window - stage " + std::to_string(EntireStageNum) + " has no letters; nothing to play........");
        return;
    }
    startSequence("Ready_Window", Ready_Window());
}

// Shows each countdown picture for a second, then waits half a second more before the first
// question: three pictures make about 3.5 seconds.
engine::Sequence GameManager::Ready_Window() {
    show(Ready, true);
    for (const auto& picture : ReadyImage) {
        engine::UiImage* count = Ready_Count.get();
        if (count) {
            engine::scaleTo(count->object(), {1.5f, 1.5f, 1}, 0.8f).ease(engine::Ease::OutExpo);
            count->sprite = picture;
        }
        co_await wait(1);
        // The reference is read again because the object may have gone during the wait. The 0.8
        // second scaling is shorter than that wait, so it has ended and does not fight this reset.
        if ((count = Ready_Count.get())) count->object().transform().localScale = {1, 1, 1};
    }
    if (MonsterFish* fish = Fish.get()) fish->Animation("Angry", 0.8f);
    if (SoundManager* s = Sound_Manager.get()) s->Sound_call(12, 13, 0, 0);
    show(Ready, false);
    co_await wait(0.5);
    StartQuestion();
}

void GameManager::StartQuestion() { startSequence("Question_Sound", Question_Sound()); }

// Deals the question while the tiles are hidden, plays its word, and only then opens it. The clock
// needs GameStart, so the 2.3 seconds of waiting before that cost the player no time; the tiles
// then appear 0.1 seconds apart with the clock already running.
engine::Sequence GameManager::Question_Sound() {
    Init();
    co_await wait(1.3);
    if (SoundManager* s = Sound_Manager.get()) s->WordSound(EntireStageNum, 1.1f);
    co_await wait(1);
    if (Question_Count <= kQuestions) GameStart = true;
    else if (!GameStart) co_return;
    ShowNumber(Question_Count_Text, Question_Count);
    for (int i = 0; i < hangul_Word_ArrCount; ++i) {
        if (objMove* tile = Tile(i)) tile->object().setActive(true);
        co_await wait(0.1);
    }
    // Blinking left over from the last question ends before HungryMode decides afresh, so two
    // blinking loops do not run side by side.
    StopTwinkle();
    HungryMode();
}

// Takes the smallest of the mode's wish, the letters and the tile objects: hard mode with 4
// letters and 5 objects gives 4. Staying within the letters lets Question_Random find different
// ones, and staying within TouchObj lets Stage_Init index it directly.
int GameManager::TilesInPlay() const {
    const int wanted = HardMode ? 5 : 3;
    const int tiles = std::min({wanted, LetterCount(), static_cast<int>(TouchObj.size())});
    if (tiles < wanted)
        log("GameManager :: Init - " + std::to_string(LetterCount()) + " letters and " + std::to_string(TouchObj.size()) +
            " tiles for " + std::to_string(wanted) + " places; showing " + std::to_string(tiles) + " tiles........");
    return std::max(tiles, 0);
}

// Prepares the tiles for a new question. The count must be set before Stage_Init, which builds its
// list from it. Index and IsSkill are reset on the tiles out of play too, so what HeartSkill
// marked does not carry over.
void GameManager::Init() {
    for (const auto& t : TouchObj) show(t, false);
    show(Result_Window, false);
    hangul_Word_ArrCount = TilesInPlay();
    ShowNumber(Question_Count_Text, Question_Count);
    for (size_t i = 0; i < TouchObj.size(); ++i)
        if (objMove* tile = Tile(static_cast<int>(i))) {
            tile->index = static_cast<int>(i);
            tile->IsSkill = false;
        }
    Stage_Init();
}

// Resets the per-question state. Setting EmergencyTime lets onFrame start the ticking sound once
// more, and clearing the list also drops the extra entry HeartSkill appends.
void GameManager::Stage_Init() {
    EmergencyTime = true;
    Touchobj_list.clear();
    for (int i = 0; i < hangul_Word_ArrCount; ++i) Touchobj_list.push_back(TouchObj[static_cast<size_t>(i)]);
    auto& random = engine::Random::shared();
    // Swaps each place with itself or a later one, which shuffles the list evenly. The upper bound
    // of range is exclusive, so the index stays inside the list. Letters are dealt by TouchObj
    // slot and are not affected.
    for (size_t p = 0; p < Touchobj_list.size(); ++p)
        std::swap(Touchobj_list[p], Touchobj_list[static_cast<size_t>(random.range(static_cast<int>(p), static_cast<int>(Touchobj_list.size())))]);
    PlayTime = kQuestionTime;
    Second_Time = 0.000007f;
    ShowNumber(Score_Text, Score);
    Question_Random();
    show(EventSystem, true);
}

// Draws the answer and n - 1 other letters, all different, then moves the answer to a random slot.
// The answer starts in the last slot, so the loop fills the slots before it.
void GameManager::Question_Random() {
    const int n = hangul_Word_ArrCount;
    const int L = LetterCount();
    if (n <= 0 || L <= 0) return;
    auto& random = engine::Random::shared();
    AnswerNum = random.range(0, L);
    if (TouchObj_Drop* drop = Drop.get()) drop->Nomal_Score = HardMode ? 70 : 50;
    const int s = n - 1;  // the last slot in play: 2 normal, 4 hard
    std::vector<int> letters(static_cast<size_t>(n), 0);
    letters[static_cast<size_t>(s)] = AnswerNum;
    // n <= L, so there are always enough different letters and each draw ends.
    for (int c = 0; c <= n - 2; ++c) {
        int v;
        // Only the c letters already drawn are compared; the zeros still standing in later slots
        // would otherwise rule out letter 0.
        do {
            v = random.range(0, L);
        } while (v == AnswerNum || std::find(letters.begin(), letters.begin() + c, v) != letters.begin() + c);
        letters[static_cast<size_t>(c)] = v;
    }
    // The answer ends up in slot k - 1, each slot being equally likely. With letters 4, 7 and
    // answer 2 the list is {4, 7, 2}: k = 1 gives {2, 4, 7}, k = 2 gives {4, 2, 7}, and k = 3
    // leaves it alone. The order of the three assignments matters, since each one overwrites a
    // value that the line before has just copied.
    const int k = random.range(1, n + 1);
    if (k < n) {
        letters[static_cast<size_t>(s)] = letters[static_cast<size_t>(k)];
        letters[static_cast<size_t>(k)] = letters[static_cast<size_t>(k - 1)];
        letters[static_cast<size_t>(k - 1)] = AnswerNum;
    }
    for (int i = 0; i < n; ++i)
        if (objMove* tile = Tile(i)) tile->SetLetter(letters[static_cast<size_t>(i)]);
}

// --- hunger and the bonus heart ---

void GameManager::StopTwinkle() { stopSequence("Grape_Twinkle"); }

// With no grapes left the clock's factor becomes 2 and the meter blinks, and in one case out of
// two the bonus heart appears at one of five places. With grapes left, both hunger values go back
// to normal.
void GameManager::HungryMode() {
    if (HeartCount == 0) {
        Hungry = true;
        startSequence("Grape_Twinkle", Grape_Twinkle());
        HungryTime = 2;
        auto& random = engine::Random::shared();
        if (random.range(0, 2) == 0) {
            const int j = random.range(0, 5);
            if (engine::Object* heart = Heart.get()) {
                // If HeartPos has no entry j, the heart still appears, at the place it had.
                if (const auto* p = at(HeartPos, j)) engine::place(*heart, {p->x, p->y, 0});
                heart->setActive(true);
            }
        }
    } else {
        Hungry = false;
        HungryTime = 1;
    }
}

// Blinks in a 0.4 second cycle and reads the meter anew after each wait, as it may have gone
// meanwhile.
engine::Sequence GameManager::Grape_Twinkle() {
    for (;;) {
        if (engine::UiImage* meter = Heart_Grape.get()) meter->color = {1, 0.8f, 0.8f, 1};
        co_await wait(0.2);
        if (engine::UiImage* meter = Heart_Grape.get()) meter->color = {1, 1, 1, 1};
        co_await wait(0.2);
        // Tested after the white half of the cycle, so the meter ends in its normal colour.
        // Winning a grape is not enough while the question is still open.
        if (!GameStart && HeartCount != 0) {
            StopTwinkle();
            co_return;
        }
    }
}

// Clears the board down to one tile that carries the right answer. Slot 0 is used whatever letter
// it held: it is stopped, moved to its local origin and given AnswerNum. IsSkill stays set on the
// tiles in play until the next Init.
void GameManager::HeartSkill() {
    show(Heart, false);
    for (int i = 0; i < hangul_Word_ArrCount; ++i)
        if (objMove* tile = Tile(i)) {
            tile->IsSkill = true;
            tile->object().setActive(false);
        }
    objMove* tile = Tile(0);
    if (!tile) return;
    tile->MoveVector = {0, 0};
    if (engine::Rigidbody2D* body = tile->object().get<engine::Rigidbody2D>()) body->setVelocity({0, 0});
    tile->setLocalPosition({0, 0});
    tile->object().setActive(true);
    tile->SetLetter(AnswerNum);
    Touchobj_list.push_back(tile->object().ref());
}

// --- the clock ---

void GameManager::onFixedStep() {
    // Hunger doubles the step for both the clock and the hand. The time shown is cut to whole
    // seconds, so 4.9 reads as 4, and the question ends once less than 1 is left, when the display
    // has reached 0.
    if (GameStart && PlayTime >= 1) {
        const float step = runtime().time().fixedDeltaTime * static_cast<float>(HungryTime);
        Second_Time += step;
        PlayTime -= step;
        ShowNumber(Time_Text, static_cast<int>(PlayTime));
        if (engine::Object* hand = Second_hand.get()) {
            engine::Vec3 e = hand->transform().localEulerAngles();
            // The hand jumps 45 degrees for each whole second counted: a Second_Time of 3.6 gives
            // -135.
            e.z = -45.0f * static_cast<float>(static_cast<int>(Second_Time));
            hand->transform().setLocalEulerAngles(e);
        }
    } else if (GameStart && PlayTime < 1) {
        // Closed before the drop zone is told, so the next step does not report the same time-out
        // again.
        GameStart = false;
        if (TouchObj_Drop* drop = Drop.get()) drop->StartTimeOver();
    }
}

void GameManager::onFrame() {
    // The ticking starts once per question, when 5 seconds or less are left. The flag is cleared
    // even if there is no sound to play.
    if (GameStart && PlayTime <= 5 && EmergencyTime) {
        if (SoundManager* s = Sound_Manager.get())
            if (engine::AudioSource* tick = s->TicToc_Sound.get()) tick->Play();
        EmergencyTime = false;
    }
}

// --- the result ---

void GameManager::StartGameOver() { startSequence("GameOver", GameOver()); }

// Keeps the EventSystem object off from the first line to the last, so the result plays through
// before it is switched on again.
engine::Sequence GameManager::GameOver() {
    show(EventSystem, false);
    ShowResultMode(HardMode);
    co_await wait(1);

    // From here on difficulty works on the result window.
    isGameOver = true;
    show(Result_Window, true);
    SoundManager* sound = Sound_Manager.get();
    engine::AudioSource* main = sound ? sound->Sound.get() : nullptr;
    if (main) main->loop = true;
    if (sound) sound->PlaySound(18);

    // The counting loop does not run for a score of 0, so the 0 is written here.
    if (Score == 0) ShowNumber(Result_Score, 0);
    // Counts fast and slows down at the end: the last five values wait 0.1 seconds each, the 45
    // before them 0.03, and earlier ones not at all. For a score of 100 that is 1 to 50 at once,
    // 51 to 95 in about 1.35 seconds and 96 to 100 in 0.5.
    for (int v = 1; v <= Score; ++v) {
        ShowNumber(Result_Score, v);
        if (v > Score - 5) co_await wait(0.1);
        else if (v > Score - 50) co_await wait(0.03);
    }

    // The source is fetched again after the waits of the count. Its loop flag was set for the
    // counting sound and must be off before the next sound plays.
    if ((main = sound ? sound->Sound.get() : nullptr)) main->loop = false;
    if (engine::Object* s = Score_obj.get()) engine::scaleTo(*s, {1.2f, 1.2f, 1}, 1).ease(engine::Ease::OutExpo);
    startSequence("Eff_On", Eff_On());
    if (sound) sound->PlaySound(19);
    co_await wait(1);

    if (engine::Object* s = Score_obj.get()) engine::scaleTo(*s, {1, 1, 1}, 1);
    if (sound) {
        // The limits belong to the lower step: 300 plays sound 5, 301 plays sound 6.
        if (Score <= 300) sound->PlaySound(5);
        else if (Score <= 600) sound->PlaySound(6);
        else if (Score <= 1000) sound->PlaySound(7);
        else if (Score <= 2500) sound->PlaySound(8);
        else sound->Sound_call(22, 23, 0, 0);
    }
    co_await wait(2);
    show(EventSystem, true);
}

// Brings the stars in 0.3 seconds apart, lets them stand for 2.5 seconds, then fires the same
// trigger again and moves them away. Stars, animators and positions are matched by index, and a
// shorter list just leaves out its part. GameOver does not wait for this sequence.
engine::Sequence GameManager::Eff_On() {
    auto trigger = [&](size_t i) {
        if (i < Star_Ani.size())
            if (engine::Animator* a = Star_Ani[i].get()) a->SetTrigger("Start");
    };
    for (size_t i = 0; i < Star_eff.size(); ++i) {
        if (engine::Object* star = Star_eff[i].get()) {
            if (i < S_effPos.size()) engine::place(*star, {S_effPos[i].x, S_effPos[i].y, 0});
            star->setActive(true);
        }
        trigger(i);
        co_await wait(0.3);
    }
    co_await wait(2.5);
    for (size_t i = 0; i < Star_eff.size(); ++i) {
        trigger(i);
        // The stars stay active and are parked at x 2000; the next run places them again from
        // S_effPos.
        if (engine::Object* star = Star_eff[i].get()) engine::place(*star, {2000, 0, 0});
    }
}

void GameManager::ReStart() {
    PlayClick();
    isGameOver = true;
    // Ready_Window waits at least half a second before the first question, so the resets below are
    // done before Init and Stage_Init read the score, the question count and the mode.
    StartReady();
    show(Result_Window, false);
    Text_Init();
    if (engine::Object* hand = Second_hand.get()) hand->transform().setLocalEulerAngles({0, 0, 0});
    if (TouchObj_Drop* drop = Drop.get()) drop->Combo = 0;
    HeartCount = 2;
    RefreshGrapes();
}

// GameStart goes first, so neither the clock nor the ticking sound reacts to the values set here.
// The PlayTime of 5 is just what the display shows during the countdown; Stage_Init replaces it
// with kQuestionTime.
void GameManager::Text_Init() {
    GameStart = false;
    if (engine::Object* w = Level_Window.get(); w && w->activeSelf()) w->setActive(false);
    Question_Count = 1;
    Score = 0;
    PlayTime = 5;
    ShowNumber(Question_Count_Text, Question_Count);
    ShowNumber(Score_Text, Score);
    ShowNumber(Time_Text, static_cast<int>(PlayTime));
}

// --- localisation ---

void GameManager::LocalTextSetting() {
    engine::Object* holder = LocalizeCtrl.get();
    auto* localize = holder ? holder->get<MainLocalizeControl>() : nullptr;
    if (!localize) {
        log("GameManager :: LocalTextSetting - LocalizeCtrl is null........");
        return;
    }
    // TextBend gets one entry for each text before TextSetting runs, because the loop below reads
    // it by the index of TMtext.
    localize->TextBend.assign(TMtext.size(), std::string());
    localize->TextSetting();
    const bool moved = localize->LanguageNumber == 1 || localize->LanguageNumber == 2;
    if (Quit_String.size() < 2) Quit_String.resize(2);
    for (size_t i = 0; i < TMtext.size(); ++i) {
        engine::UiText* text = TMtext[i].get();
        if (!text) continue;
        if (moved && i < TMPosition.size()) engine::place(text->object(), TMPosition[i]);
        if (localize->CurrentFont) text->font = localize->CurrentFont;
        text->text = localize->TextBend[i];
        // The first two texts are also kept for Quit, which puts one of them on its panel.
        if (i < 2) Quit_String[i] = text->text;
    }
    if (moved)
        if (const auto* t = at(TMtext, 2))
            if (engine::UiText* tt = t->get()) tt->fontSize = 28;
}

// Takes the sprites now on the two result marks as their chosen looks, in places 1 and 3. This has
// to happen after ImageSetting and before ShowResultMode first changes the marks, or an unchosen
// look could be stored as a chosen one.
void GameManager::LocalImageSetting() {
    engine::Object* holder = LocalizeCtrl.get();
    if (auto* localize = holder ? holder->get<MainLocalizeControl>() : nullptr) localize->ImageSetting();
    if (Result_Check_Image.size() < 4) Result_Check_Image.resize(4);
    for (int i = 0; i < 2 && i < static_cast<int>(Result_Check.size()); ++i)
        if (engine::UiImage* img = Result_Check[static_cast<size_t>(i)].get()) Result_Check_Image[i == 0 ? 1 : 3] = img->sprite;
}

// --- pause and leaving ---

void GameManager::SetTilesTouchable(bool on) {
    // The drop zone and every tile slot are switched together, including tiles not in play.
    if (TouchObj_Drop* drop = Drop.get())
        if (auto* img = drop->object().get<engine::UiImage>()) img->raycastTarget = on;
    for (const auto& t : TouchObj)
        if (engine::Object* o = t.get())
            if (auto* img = o->get<engine::UiImage>()) img->raycastTarget = on;
}

// Works as a toggle: the first call stops time, the three sound sources and touch, the next one
// brings them back. A sound source that is missing is skipped.
void GameManager::Pause() {
    if (AnyTileHeld()) return;
    SoundManager* s = Sound_Manager.get();
    engine::AudioSource* sources[] = {s ? s->TicToc_Sound.get() : nullptr, s ? s->Sound.get() : nullptr,
                                      s ? s->Word_Sound.get() : nullptr};
    if (!Is_pause) {
        setSprite(PauseObj, PauseImage, 1);
        runtime().time().timeScale = 0;
        Is_pause = true;
        for (auto* src : sources)
            if (src) src->Pause();
        SetTilesTouchable(false);
    } else {
        setSprite(PauseObj, PauseImage, 0);
        runtime().time().timeScale = 1;
        Is_pause = false;
        for (auto* src : sources)
            if (src) src->UnPause();
        SetTilesTouchable(true);
    }
}

// Opens the panel with the question for num: 2 takes the second text and voice, any other value
// the first. The number is kept in Quitnum for Quit_Yes. Is_pause is left alone, so QuitPanel_Off
// can tell whether the game was already paused.
void GameManager::Quit(int num) {
    if (AnyTileHeld()) return;
    SoundManager* s = Sound_Manager.get();
    if (engine::AudioSource* tick = s ? s->TicToc_Sound.get() : nullptr) tick->Pause();
    PlayClick();
    runtime().time().timeScale = 0;
    show(Quit_Panel, true);
    if (engine::UiText* t = Quit_Text.get()) t->text = Quit_String.size() > 1 ? Quit_String[num == 2 ? 1 : 0] : std::string();
    if (const auto* voice = at(Quit_Sound, num == 2 ? 1 : 0))
        if (engine::AudioSource* source = voice->get()) source->Play();
    Quitnum = num;
}

// Quitnum 2 goes back and 1 goes home; any other value leaves nowhere.
void GameManager::Quit_Yes() {
    PlayClick();
    SoundManager* s = Sound_Manager.get();
    engine::AudioSource* tick = s ? s->TicToc_Sound.get() : nullptr;
    if (Quitnum == 2) {
        if (tick) tick->Stop();
        Back();
    } else if (Quitnum == 1) {
        if (tick) tick->Stop();
        goHome();
    }
    // Quit set the runtime's timeScale to 0; it is put back to 1 on every path, so the stop does
    // not outlast the panel.
    runtime().time().timeScale = 1;
}

void GameManager::QuitPanel_Off() {
    PlayClick();
    runtime().time().timeScale = 1;
    show(Quit_Panel, false);
    Quitnum = 0;
    // A game paused before the panel opened stays paused, with the ticking still held; otherwise
    // time and ticking go on.
    if (Is_pause) {
        runtime().time().timeScale = 0;
    } else {
        runtime().time().timeScale = 1;
        SoundManager* s = Sound_Manager.get();
        if (engine::AudioSource* tick = s ? s->TicToc_Sound.get() : nullptr) tick->UnPause();
    }
}

void GameManager::Back() { PlayerPrefsDataControl::GoBack(); }

void GameManager::goHome() { PlayerPrefsDataControl::GoHome(); }

// Ties names to members and callable methods. The strings are keys of their own, so renaming a
// member in C++ must leave its string as it is. Running state such as Score and GameStart is
// listed beside the scene's settings; onFirstFrame resets Score, PlayTime, HeartCount and hunger,
// but leaves Question_Count and GameStart as they were loaded.
HANGUL_REGISTER(GameManager) {
    using T = GameManager;
    type.field("Drop", &T::Drop)
        .field("Sound_Manager", &T::Sound_Manager)
        .field("Fish", &T::Fish)
        .field("AnswerNum", &T::AnswerNum)
        .field("TouchObj", &T::TouchObj)
        .field("TotalStageNum", &T::TotalStageNum)
        .field("EntireStageNum", &T::EntireStageNum)
        .field("filename", &T::filename)
        .field("consonant", &T::consonant)
        .field("vowel", &T::vowel)
        .field("consonant_vowel", &T::consonant_vowel)
        .field("EventSystem", &T::EventSystem)
        .field("Score_Text", &T::Score_Text)
        .field("Score", &T::Score)
        .field("Score_obj", &T::Score_obj)
        .field("Time_Text", &T::Time_Text)
        .field("PlayTime", &T::PlayTime)
        .field("Question_Count_Text", &T::Question_Count_Text)
        .field("Question_Count", &T::Question_Count)
        .field("hangul_Word_ArrCount", &T::hangul_Word_ArrCount)
        .field("consonant_Sprite", &T::consonant_Sprite)
        .field("vowel_Sprite", &T::vowel_Sprite)
        .field("consonant_vowel_Sprite", &T::consonant_vowel_Sprite)
        .field("GameStart", &T::GameStart)
        .field("HardMode", &T::HardMode)
        .field("isGameOver", &T::isGameOver)
        .field("Result_Window", &T::Result_Window)
        .field("Result_Check", &T::Result_Check)
        .field("Result_Check_Image", &T::Result_Check_Image)
        .field("Result_Score", &T::Result_Score)
        .field("Level_Window", &T::Level_Window)
        .field("Check_Image", &T::Check_Image)
        .field("Ready", &T::Ready)
        .field("Ready_Count", &T::Ready_Count)
        .field("ReadyImage", &T::ReadyImage)
        .field("Quit_Panel", &T::Quit_Panel)
        .field("Quitnum", &T::Quitnum)
        .field("Waterdrop", &T::Waterdrop)
        .field("Touchobj_list", &T::Touchobj_list)
        .field("Second_hand", &T::Second_hand)
        .field("Second_Time", &T::Second_Time)
        .field("Is_pause", &T::Is_pause)
        .field("PauseImage", &T::PauseImage)
        .field("PauseObj", &T::PauseObj)
        .field("Star_eff", &T::Star_eff)
        .field("Star_Ani", &T::Star_Ani)
        .field("S_effPos", &T::S_effPos)
        .field("EmergencyTime", &T::EmergencyTime)
        .field("Hungry", &T::Hungry)
        .field("HungryTime", &T::HungryTime)
        .field("HeartPos", &T::HeartPos)
        .field("Heart", &T::Heart)
        .field("HeartCount", &T::HeartCount)
        .field("Heart_Grape", &T::Heart_Grape)
        .field("Grape_Image", &T::Grape_Image)
        .field("Quit_Text", &T::Quit_Text)
        .field("Quit_Sound", &T::Quit_Sound)
        .field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("Quit_String", &T::Quit_String)
        .field("TMtext", &T::TMtext)
        .field("TMPosition", &T::TMPosition)
        .field("Vit_TMPosition", &T::Vit_TMPosition)
        .field("En_TMPosition", &T::En_TMPosition)
        .field("SelectCheck", &T::SelectCheck)
        .op("Level", &T::Level)
        .op("difficulty", &T::difficulty)
        .op("ReStart", &T::ReStart)
        .op("Pause", &T::Pause)
        .op("Quit", &T::Quit)
        .op("Quit_Yes", &T::Quit_Yes)
        .op("QuitPanel_Off", &T::QuitPanel_Off)
        .op("HeartSkill", &T::HeartSkill)
        .op("Back", &T::Back)
        .op("goHome", &T::goHome)
        .op("StageRead", &T::StageRead);
}
