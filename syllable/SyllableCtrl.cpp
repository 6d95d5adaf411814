/*
 * Runs a scene where syllables are built from letter tiles in three modes: free building (0),
 * closing an open syllable with a final (1) and building a syllable that was heard (2). Enter
 * resets the scene for a mode, Place stores each accepted letter in Initial, Medial or Final, and
 * UpdateBlock redraws from those three strings. Once Built yields a syllable, mode 2 hands it to
 * the Answered or Missed sequence, which holds isBusy across its waits; the other modes show and
 * speak it at once. Queued speech runs in one sequence named "Speak", so a new prompt replaces the
 * old one.
 */
#include "syllable/SyllableCtrl.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "common/SimpleMath.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/ScreenRatio.hpp"
#include "syllable/HangulBlock.hpp"
#include "syllable/SyllableTile.hpp"

using engine::log;

namespace {

// An object without a UiText is left alone.
void setText(const engine::Ref<engine::Object>& o, const std::string& text) {
    if (auto* t = o.component<engine::UiText>()) t->text = text;
}

// Moves x and y only; the rect keeps its own z.
void place(const engine::Ref<engine::Object>& o, engine::Vec2 at) {
    if (auto* r = o.component<engine::UiRect>()) r->anchoredPosition = {at.x, at.y, r->anchoredPosition.z};
}

// Gives null for an index outside the list, so callers can pass -1 for "not found". The pointer
// refers into the list and holds only while the list is unchanged.
template <typename T>
const T* at(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}

// The syllables of a run of them, one string each.
std::vector<std::string> syllablesOf(const std::string& run) {
    std::vector<std::string> out;
    // A Hangul block takes three bytes in UTF-8, so "가나" (six bytes) gives two strings. The run
    // must hold nothing but blocks: a space would shift every later cut. One or two leftover bytes
    // are dropped.
    for (size_t i = 0; i + 3 <= run.size(); i += 3) out.push_back(run.substr(i, 3));
    return out;
}

// Names a clip by kind and code point in hex: "syllable" and 가 give "syllable_ac00". Text that is
// not exactly one character gives an empty name.
std::string clipOf(const char* kind, const std::string& syllable) {
    const std::optional<char32_t> c = HangulBlock::Single(syllable);
    return c ? fmt::format("{}_{:04x}", kind, static_cast<unsigned>(*c)) : std::string();
}

// Where a block's parts sit, in the block's units, by the vowel's shape and whether a final closes it.
struct Layout {
    engine::Vec2 initial, medial, final;
};

// With no vowel placed yet, Single fails on the empty string and the Right layout is used. A final
// pushes the other parts up to make room at y = -40: for ㅗ the initial goes from 30 to 46 and the
// vowel from -28 to 6.
Layout layoutFor(const std::string& medial, bool withFinal) {
    HangulBlock::Shape shape = HangulBlock::Shape::Right;
    if (const std::optional<char32_t> v = HangulBlock::Single(medial))
        if (const std::optional<int> m = HangulBlock::MedialOf(*v)) shape = *HangulBlock::ShapeOf(*m);
    switch (shape) {
        case HangulBlock::Shape::Below:
            return withFinal ? Layout{{0, 46}, {0, 6}, {0, -40}} : Layout{{0, 30}, {0, -28}, {0, -40}};
        case HangulBlock::Shape::Both:
            return withFinal ? Layout{{-28, 40}, {20, 12}, {0, -40}} : Layout{{-28, 28}, {20, -18}, {0, -40}};
        case HangulBlock::Shape::Right:
        default:
            return withFinal ? Layout{{-32, 28}, {32, 28}, {0, -40}} : Layout{{-32, 0}, {32, 0}, {0, -40}};
    }
}

}  // namespace

// ---------------------------------------------------------------- scene start

void SyllableCtrl::onCreate() {
    // Camera and scaler set in the scene win; the lookups only fill what was left unset. Both come
    // before FitScene, which is given the two of them.
    if (!MCam) MCam = engine::Ref<engine::Camera>(engine::Camera::main());
    if (!CanvasScale)
        if (engine::Object* canvas = runtime().findWithTag("Canvas"))
            CanvasScale = engine::Ref<engine::CanvasScaler>(canvas->get<engine::CanvasScaler>());
    ScreenRatio::FitScene(runtime().app(), MCam.get(), CanvasScale.get());
}

void SyllableCtrl::onFirstFrame() {
    const engine::PrefsStore& prefs = runtime().prefs();
    // Stored values are clamped since they serve as indices. BestLevel may reach kLevels itself
    // because it is a count of cleared levels, while Level stops at kLevels - 1.
    Level = std::clamp(prefs.getInt("Syllable_Level"), 0, kLevels - 1);
    BestLevel = std::clamp(prefs.getInt("Syllable_BestLevel"), 0, kLevels);
    // Comes last, as Enter draws the level marks and may ask a question from the Level and
    // BestLevel just read.
    Enter(std::clamp(prefs.getInt("Syllable_Mode"), 0, kModes - 1));
}

// ---------------------------------------------------------------- the three ways to play

void SyllableCtrl::SetMode(int mode) {
    // Once leaving has begun, a tab must not start new speech or a new question.
    if (isLeaving || mode < 0 || mode >= kModes) return;
    Effect("click");
    // Listening's tab again asks the same syllable again: the level's count of right answers stays.
    if (mode == 2 && Mode == 2) {
        if (!isBusy && !Answer.empty()) StartSpeech({"syllable_prompt_listen", clipOf("syllable", Answer)});
        return;
    }
    // Modes 0 and 1 have no such exception: their own tab starts them afresh, which in mode 1
    // moves on to the next open syllable.
    Enter(mode);
}

void SyllableCtrl::Enter(int mode) {
    // Set before anything is shown, because the marks, panels and buttons below are chosen by
    // Mode.
    Mode = mode;
    Save("Syllable_Mode", Mode);
    log(fmt::format("SyllableCtrl :: mode {}", Mode));
    // Praise or correction still waiting from the old mode must end here, or it would later clear
    // letters or ask a question in the new one.
    stopSequence("Speak");
    stopSequence("Answered");
    stopSequence("Missed");
    // A sequence stopped during its wait does not reach its own reset of isBusy, so it is done
    // here.
    isBusy = false;
    HideReward();
    ClearParts();
    for (size_t i = 0; i < ModeMarks.size(); ++i) engine::show(ModeMarks[i], static_cast<int>(i) == Mode);
    engine::show(LevelPanel, Mode == 2);
    engine::show(ListenButton, Mode == 2);
    engine::show(NextButton, Mode == 1);
    ShowLevels();
    if (Mode == 0) {
        FillRow(0, Consonants);
        FillRow(1, Vowels);
        FillRow(2, {});
        UpdateBlock();
        StartSpeech({"syllable_prompt_put"});
    } else if (Mode == 1) {
        FillRow(0, {});
        FillRow(1, {});
        FillRow(2, Finals);
        // Wraps a saved position into the list; the empty case is split off to avoid a modulo by
        // zero, and NextSyllable then logs it.
        OpenIndex = OpenSyllables.empty() ? 0 : OpenIndex % static_cast<int>(OpenSyllables.size());
        NextSyllable();
        // NextSyllable has already drawn the block and started the prompt.
        return;
    } else {
        // Entering listening mode starts the level's count again; only a repeated tap on its tab,
        // handled in SetMode, keeps it.
        RightCount = 0;
        NextQuestion(true);
    }
}

void SyllableCtrl::NextSyllable() {
    if (Mode != 1 || isLeaving) return;
    // A missing entry, text that is not one character and a character that is no Hangul block all
    // end up as empty parts, so one test covers the three.
    const std::string* open = at(OpenSyllables, OpenIndex);
    const std::optional<char32_t> c = open ? HangulBlock::Single(*open) : std::nullopt;
    const std::optional<HangulBlock::Parts> parts = c ? HangulBlock::Decompose(*c) : std::nullopt;
    if (!parts) {
        log("SyllableCtrl :: NextSyllable - no open syllable to close........");
        return;
    }
    // Steps on for the next call and wraps: with three syllables the index runs 0, 1, 2, 0. The
    // list cannot be empty here, since an entry was just read from it.
    OpenIndex = (OpenIndex + 1) % static_cast<int>(OpenSyllables.size());
    HideReward();
    // Decompose yields indices within the tables, so both lookups have a value: 가 gives ㄱ and ㅏ.
    // Final is left empty for the child to fill.
    Initial = HangulBlock::Utf8(*HangulBlock::InitialJamo(parts->initial));
    Medial = HangulBlock::Utf8(*HangulBlock::MedialJamo(parts->medial));
    Final.clear();
    UpdateBlock();
    StartSpeech({"syllable_prompt_final", clipOf("syllable", *open)});
}

void SyllableCtrl::SetLevel(int level) {
    // BestLevel is not consulted, so a level can be picked before the ones below it are cleared.
    if (Mode != 2 || isLeaving || level < 0 || level >= kLevels) return;
    Effect("click");
    Level = level;
    Save("Syllable_Level", Level);
    // Choosing the current level again also lands here and restarts its count.
    RightCount = 0;
    ShowLevels();
    // A pending Answered would otherwise raise the new level's count and replace its question;
    // isBusy is reset by hand for the same reason as in Enter.
    stopSequence("Answered");
    stopSequence("Missed");
    isBusy = false;
    HideReward();
    NextQuestion(false);
}

void SyllableCtrl::Listen() {
    if (isLeaving) return;
    // Repeats the bare syllable, without the spoken prompt that SetMode puts before it.
    if (Mode == 2 && !Answer.empty()) StartSpeech({clipOf("syllable", Answer)});
}

// ---------------------------------------------------------------- listen and build

void SyllableCtrl::NextQuestion(bool withPrompt) {
    // Letters from the last question must go before new rows are offered.
    ClearParts();
    const std::string* run = at(LevelSyllables, Level);
    const std::vector<std::string> asked = run ? syllablesOf(*run) : std::vector<std::string>{};
    std::vector<HangulBlock::Parts> parts;
    for (const std::string& s : asked)
        if (const std::optional<char32_t> c = HangulBlock::Single(s))
            if (const std::optional<HangulBlock::Parts> p = HangulBlock::Decompose(*c)) parts.push_back(*p);
    if (parts.empty()) {
        log(fmt::format("SyllableCtrl :: NextQuestion - level {} has nothing to ask........", Level));
        // An empty Answer keeps Listen and the listening tab from speaking a question that does
        // not exist.
        Answer.clear();
        return;
    }
    // Stays -1 when the previous answer is not in this level, as after a level change.
    int last = -1;
    for (size_t i = 0; i < asked.size(); ++i)
        if (asked[i] == Answer) last = static_cast<int>(i);
    // The previous answer's index is handed over so that the draw can avoid it. A level with a
    // single syllable has no other choice and takes index 0.
    const int pick = parts.size() > 1 ? SimpleMath::SetRandomOtherValue(0, static_cast<int>(parts.size()), last) : 0;
    const HangulBlock::Parts answer = parts[pick];
    // Rebuilt through Compose and Utf8, the same way Built makes its result, so Place can compare
    // the two as plain strings.
    Answer = HangulBlock::Utf8(*HangulBlock::Compose(answer));

    // Each row: the answer's letter and two others of the level, in a drawn order.
    auto offer = [&](int role) {
        // Empty for a syllable with no final, as FinalJamo(0) has no letter; the loop below skips
        // such entries.
        auto jamoOf = [role](const HangulBlock::Parts& p) {
            const std::optional<char32_t> j = role == 0   ? HangulBlock::InitialJamo(p.initial)
                                              : role == 1 ? HangulBlock::MedialJamo(p.medial)
                                                          : HangulBlock::FinalJamo(p.final);
            return j ? HangulBlock::Utf8(*j) : std::string();
        };
        const std::string right = jamoOf(answer);
        // Collects wrong letters without repeats, first from the level's own syllables. For 가 나 다
        // with the answer 가, the initials give ㄴ and ㄷ, but the medials give none, since all three
        // share ㅏ.
        std::vector<std::string> others;
        for (const HangulBlock::Parts& p : parts)
            if (std::string j = jamoOf(p); !j.empty() && j != right && std::find(others.begin(), others.end(), j) == others.end())
                others.push_back(j);
        // Tops the wrong letters up to two from the role's general list: with Vowels ㅏ ㅑ ㅓ, the
        // case above gets ㅑ and ㅓ. If the list runs short, the row simply has fewer tiles.
        const std::vector<std::string>& spare = role == 0 ? Consonants : role == 1 ? Vowels : Finals;
        for (const std::string& j : spare)
            if (others.size() < 2 && j != right && std::find(others.begin(), others.end(), j) == others.end()) others.push_back(j);
        std::vector<std::string> letters{right};
        // At most two wrong letters are drawn, however many the level supplied.
        if (const auto draw = SimpleMath::SetRandomValue(0, static_cast<int>(others.size()), std::min<int>(2, others.size())))
            for (int i : *draw) letters.push_back(others[i]);
        std::vector<std::string> shuffled;
        // Asks for as many indices as there are letters, so that the right one does not always
        // stand first.
        if (const auto order = SimpleMath::SetRandomValue(0, static_cast<int>(letters.size()), static_cast<int>(letters.size())))
            for (int i : *order) shuffled.push_back(letters[i]);
        return shuffled;
    };
    FillRow(0, offer(0));
    FillRow(1, offer(1));
    // Only the third level asks for finals; the others get an empty row, which FillRow hides.
    FillRow(2, Level == 2 ? offer(2) : std::vector<std::string>{});
    UpdateBlock();
    log(fmt::format("SyllableCtrl :: question {} level {}", Answer, Level));
    if (withPrompt) StartSpeech({"syllable_prompt_listen", clipOf("syllable", Answer)});
    else StartSpeech({clipOf("syllable", Answer)});
}

// Takes the syllable by value because the sequence outlives the call: the coroutine keeps its own
// copy while Place's local string is gone after the first wait.
engine::Sequence SyllableCtrl::Answered(std::string built) {
    // Set before the first wait, so SayLetter already keeps quiet while the praise is spoken.
    isBusy = true;
    Effect("chime");
    log("SyllableCtrl :: right " + built);
    engine::show(Star, true);
    ShowWord(built);
    StartSpeech({clipOf("syllable", built), "syllable_right"});
    // Speech runs in its own sequence, so this is a fixed pause and does not follow the clips'
    // length.
    co_await wait(2.6);
    // Counted only after the pause; if Enter or SetLevel stops the sequence before that, the
    // answer does not count.
    ++RightCount;
    std::vector<std::string> cheer;
    if (RightCount >= QuestionsPerLevel) {
        RightCount = 0;
        log(fmt::format("SyllableCtrl :: level {} cleared", Level));
        // Level is an index and BestLevel a count: clearing level 1 makes BestLevel 2. Replaying a
        // lower level leaves it as it was.
        if (Level + 1 > BestLevel) {
            BestLevel = Level + 1;
            Save("Syllable_BestLevel", BestLevel);
        }
        // After the last level Level stays put, and its questions go on with a fresh count.
        if (Level + 1 < kLevels) {
            Level += 1;
            Save("Syllable_Level", Level);
            StartSpeech({"syllable_level_up"});
        } else {
            StartSpeech({"syllable_all_done"});
        }
        ShowLevels();
        // Gives the level voice time to be heard, since NextQuestion's own speech will replace it.
        co_await wait(2.2);
    }
    HideReward();
    isBusy = false;
    NextQuestion(false);
}

// A wrong answer leaves RightCount alone; the same syllable is asked again until it is built.
engine::Sequence SyllableCtrl::Missed(std::string built) {
    isBusy = true;
    Effect("story_wrong");
    log("SyllableCtrl :: wrong " + built + " for " + Answer);
    StartSpeech({"syllable_again"});
    // The wrong syllable stays on show during this pause, before its letters are taken out.
    co_await wait(1.4);
    // Only the letters that do not belong fall out; the right ones stay in the block.
    const std::optional<HangulBlock::Parts> want = HangulBlock::Decompose(*HangulBlock::Single(Answer));
    const std::optional<HangulBlock::Parts> got = HangulBlock::Decompose(*HangulBlock::Single(built));
    // Compares part by part: for the answer 강 and a built 간, only Final is cleared, so one drop of
    // ㅇ completes it.
    if (want && got) {
        if (want->initial != got->initial) Initial.clear();
        if (want->medial != got->medial) Medial.clear();
        if (want->final != got->final) Final.clear();
    } else {
        ClearParts();
    }
    // With a part cleared Built is empty again, so this brings back the single letters and the
    // empty slot.
    UpdateBlock();
    isBusy = false;
    StartSpeech({clipOf("syllable", Answer)});
}

// ---------------------------------------------------------------- the block

void SyllableCtrl::Place(int role, std::string letter) {
    // Tiles can be dropped at any time, so each drop is checked here before it changes the block.
    if (!TakesLetters()) return;
    const std::optional<char32_t> j = HangulBlock::Single(letter);
    // The letter must be able to take the role it was dropped for: ㅏ is refused as an initial and
    // ㄸ as a final. A final is also refused while the block needs none.
    const bool fits = j && (role == SyllableTile::kInitial   ? HangulBlock::InitialOf(*j).has_value()
                            : role == SyllableTile::kMedial  ? HangulBlock::MedialOf(*j).has_value()
                            : role == SyllableTile::kFinal   ? HangulBlock::FinalOf(*j).has_value() && FinalNeeded()
                                                             : false);
    // A refused letter leaves the parts already in the block unchanged.
    if (!fits) {
        log("SyllableCtrl :: Place - " + letter + " makes no syllable there........");
        Effect("refuse");
        return;
    }
    (role == SyllableTile::kInitial ? Initial : role == SyllableTile::kMedial ? Medial : Final) = letter;
    // A letter replaces whatever held its slot, so with 가 built, dropping ㄴ as the initial gives
    // 나.
    UpdateBlock();
    const std::string built = Built();
    // Parts are still missing; the block shows them and waits for the next drop.
    if (built.empty()) return;
    if (Mode == 2) {
        // The names must match those that Enter and SetLevel stop.
        if (built == Answer) startSequence("Answered", Answered(built));
        else startSequence("Missed", Missed(built));
        return;
    }
    log("SyllableCtrl :: built " + built);
    // Clears the picture and word of the previous syllable, as the new one may have none.
    HideReward();
    ShowWord(built);
    std::vector<std::string> clips{clipOf("syllable", built)};
    // The word's voice follows only for a listed syllable: 가 would queue "syllable_ac00" and then
    // "syllable_word_ac00".
    if (std::find(WordSyllables.begin(), WordSyllables.end(), built) != WordSyllables.end())
        clips.push_back(clipOf("syllable_word", built));
    StartSpeech(std::move(clips));
}

// Gives the finished syllable, or an empty string while a needed part is missing. UpdateBlock and
// Place both rely on that empty string as the sign of an unfinished block.
std::string SyllableCtrl::Built() const {
    if (Initial.empty() || Medial.empty() || (FinalNeeded() && Final.empty())) return {};
    const std::optional<char32_t> i = HangulBlock::Single(Initial), m = HangulBlock::Single(Medial);
    // An empty Final becomes 0, ComposeJamo's value for none; Single would fail on it and refuse
    // every open syllable.
    const std::optional<char32_t> f = Final.empty() ? std::optional<char32_t>(0) : HangulBlock::Single(Final);
    if (!i || !m || !f) return {};
    const std::optional<char32_t> c = HangulBlock::ComposeJamo(*i, *m, *f);
    return c ? HangulBlock::Utf8(*c) : std::string();
}

// Redraws at once, so the screen does not keep letters the state has lost.
void SyllableCtrl::ClearParts() {
    Initial.clear();
    Medial.clear();
    Final.clear();
    UpdateBlock();
}

// Shows either the whole syllable or its separate parts, never both. With only ㄱ placed, its
// letter and the empty vowel slot appear.
void SyllableCtrl::UpdateBlock() {
    const std::string built = Built();
    engine::show(BlockText, !built.empty());
    setText(BlockText, built);
    // Worked out on each redraw because a new vowel can move the other parts too.
    const Layout l = layoutFor(Medial, FinalNeeded());
    const std::string* parts[] = {&Initial, &Medial, &Final};
    const engine::Vec2 places[] = {l.initial, l.medial, l.final};
    for (int k = 0; k < 3; ++k) {
        // The initial and medial always take part; the final's letter and slot stay hidden unless
        // one is needed.
        const bool inPlay = k < 2 || FinalNeeded();
        const auto* text = at(PartTexts, k);
        const auto* slot = at(PartSlots, k);
        if (text) {
            setText(*text, *parts[k]);
            place(*text, places[k]);
            engine::show(*text, built.empty() && inPlay && !parts[k]->empty());
        }
        if (slot) {
            place(*slot, places[k]);
            engine::show(*slot, built.empty() && inPlay && parts[k]->empty());
        }
    }
}

// WordSyllables, WordPictures and WordTexts are parallel lists: one index picks the syllable, its
// picture and its word.
void SyllableCtrl::ShowWord(const std::string& syllable) {
    const auto it = std::find(WordSyllables.begin(), WordSyllables.end(), syllable);
    const int i = it == WordSyllables.end() ? -1 : static_cast<int>(it - WordSyllables.begin());
    const std::shared_ptr<engine::Sprite>* picture = at(WordPictures, i);
    const std::string* word = at(WordTexts, i);
    if (picture && *picture && word) {
        if (auto* img = WordPicture.component<engine::UiImage>()) img->sprite = *picture;
        setText(WordText, *word);
        log("SyllableCtrl :: word " + *word);
    }
    // Picture and word appear together or not at all, so an unlisted syllable or a gap in either
    // list hides both.
    engine::show(WordPicture, picture && *picture && word);
    engine::show(WordText, picture && *picture && word);
}

// One mark shows the current level, while stars fill up from the left: BestLevel 2 lights stars 0
// and 1.
void SyllableCtrl::ShowLevels() {
    for (size_t i = 0; i < LevelMarks.size(); ++i) engine::show(LevelMarks[i], static_cast<int>(i) == Level);
    for (size_t i = 0; i < LevelStars.size(); ++i) engine::show(LevelStars[i], static_cast<int>(i) < BestLevel);
}

void SyllableCtrl::HideReward() {
    engine::show(Star, false);
    engine::show(WordPicture, false);
    engine::show(WordText, false);
}

// Tiles holds the tiles of all rows; a tile belongs to the row that is its parent, and its order
// in Tiles decides which letter it gets.
void SyllableCtrl::FillRow(int row, const std::vector<std::string>& letters) {
    const engine::Ref<engine::Object>* rowObject = at(Rows, row);
    engine::show(rowObject ? *rowObject : engine::Ref<engine::Object>(), !letters.empty());
    std::vector<SyllableTile*> tiles;
    for (const auto& t : Tiles)
        if (engine::Object* o = t.get(); o && rowObject && o->parent() == rowObject->get())
            if (auto* tile = o->get<SyllableTile>()) tiles.push_back(tile);
    // Centres the row on x = 0: three letters at a spacing of 100 sit at -100, 0 and 100. The size
    // becomes a float before 1 is taken off, so an empty row does not wrap around.
    const float left = -(static_cast<float>(letters.size()) - 1) / 2 * TileSpacing;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const bool used = i < letters.size();
        // Tiles beyond the letters are switched off, so none keeps a letter from an earlier
        // question.
        tiles[i]->object().setActive(used);
        if (used) tiles[i]->SetLetter(letters[i], {left + static_cast<float>(i) * TileSpacing, 0});
    }
    // Letters without a tile are not shown; the log is the only sign of it.
    if (letters.size() > tiles.size())
        log(fmt::format("SyllableCtrl :: FillRow - row {} has {} tiles for {} letters........", row, tiles.size(), letters.size()));
}

// ---------------------------------------------------------------- voices

void SyllableCtrl::StartSpeech(std::vector<std::string> clips, float firstDelay) {
    // Ends the running queue first, or two queues would take turns on the same VoiceSource.
    stopSequence("Speak");
    startSequence("Speak", Speak(std::move(clips), firstDelay));
}

// Owns its list of clips, since it is read again after each wait.
engine::Sequence SyllableCtrl::Speak(std::vector<std::string> clips, float firstDelay) {
    if (firstDelay > 0) co_await wait(firstDelay);
    for (const std::string& clip : clips) {
        const double seconds = Say(clip);
        // Waits for the clip's length plus a gap of 0.2. A missing voice counts as 0, so the queue
        // moves on instead of stopping.
        co_await wait(seconds + 0.2);
    }
}

double SyllableCtrl::Say(const std::string& clip) {
    StorageSoundAndImage* shelf = Shelf.get();
    const int i = shelf ? shelf->IndexOf(clip) : -1;
    engine::AudioSource* source = VoiceSource.get();
    // The order matters: an index of 0 or more implies a shelf, so soundClip is read only when
    // both exist.
    if (i < 0 || !source || !shelf->soundClip[i]) {
        log("SyllableCtrl :: no voice " + clip + "........");
        return 0;
    }
    source->clip = shelf->soundClip[i];
    source->Play();
    return source->clip->length;
}

void SyllableCtrl::SayLetter(std::string letter) {
    // While an answer is praised or put right, a tapped tile must not cut that voice short.
    if (isBusy) return;
    // LetterGlyphs and LetterVoices are parallel lists; an unknown letter gives -1 and so no clip.
    const auto it = std::find(LetterGlyphs.begin(), LetterGlyphs.end(), letter);
    const auto* clip = at(LetterVoices, it == LetterGlyphs.end() ? -1 : static_cast<int>(it - LetterGlyphs.begin()));
    if (engine::AudioSource* source = VoiceSource.get(); source && clip && *clip) {
        // Stops the queue so that its next clip does not replace the letter. This happens only
        // when the letter has a voice, so a silent one leaves the prompt running.
        stopSequence("Speak");
        source->clip = *clip;
        source->Play();
    }
}

// Plays through EffectSource and leaves the "Speak" queue running. An unknown clip is skipped
// without a log, unlike in Say.
void SyllableCtrl::Effect(const std::string& clip) {
    StorageSoundAndImage* shelf = Shelf.get();
    const int i = shelf ? shelf->IndexOf(clip) : -1;
    if (engine::AudioSource* source = EffectSource.get(); source && i >= 0) source->PlayOneShot(shelf->soundClip[i]);
}

void SyllableCtrl::Save(const char* key, int value) {
    // Skips a write that would change nothing. The hasKey test matters on a first run: without it,
    // a value equal to what getInt gives for an absent key would not be stored.
    if (runtime().prefs().hasKey(key) && runtime().prefs().getInt(key) == value) return;
    PlayerPrefsDataControl::SavePrefsData(key, value);
}

// ---------------------------------------------------------------- leaving

bool SyllableCtrl::Leave(const char* delayed) {
    // The first press wins: a second one during the delay is ignored, so only one exit is
    // scheduled.
    if (isLeaving) return false;
    isLeaving = true;
    Effect("click");
    // Runs the method by name after the delay; until then isLeaving keeps the tabs, levels and
    // Listen from reacting.
    invoke(delayed, 0.5);
    return true;
}

void SyllableCtrl::OnBack() { Leave("GoBack"); }
void SyllableCtrl::OnHome() { Leave("GoHome"); }
void SyllableCtrl::GoBack() { PlayerPrefsDataControl::GoBack(); }
void SyllableCtrl::GoHome() { PlayerPrefsDataControl::GoHome(); }

HANGUL_REGISTER(SyllableCtrl) {
    using S = SyllableCtrl;
    // Names here are plain strings, so renaming GoBack or GoHome also means changing the text
    // OnBack and OnHome pass to Leave.
    type.field("MCam", &S::MCam)
        .field("CanvasScale", &S::CanvasScale)
        .field("Shelf", &S::Shelf)
        .field("VoiceSource", &S::VoiceSource)
        .field("EffectSource", &S::EffectSource)
        .field("LetterGlyphs", &S::LetterGlyphs)
        .field("LetterVoices", &S::LetterVoices)
        .field("BlockText", &S::BlockText)
        .field("PartTexts", &S::PartTexts)
        .field("PartSlots", &S::PartSlots)
        .field("WordPicture", &S::WordPicture)
        .field("WordText", &S::WordText)
        .field("Star", &S::Star)
        .field("Rows", &S::Rows)
        .field("Tiles", &S::Tiles)
        .field("TileSpacing", &S::TileSpacing)
        .field("ModeMarks", &S::ModeMarks)
        .field("LevelPanel", &S::LevelPanel)
        .field("LevelMarks", &S::LevelMarks)
        .field("LevelStars", &S::LevelStars)
        .field("ListenButton", &S::ListenButton)
        .field("NextButton", &S::NextButton)
        .field("Consonants", &S::Consonants)
        .field("Vowels", &S::Vowels)
        .field("Finals", &S::Finals)
        .field("OpenSyllables", &S::OpenSyllables)
        .field("LevelSyllables", &S::LevelSyllables)
        .field("WordSyllables", &S::WordSyllables)
        .field("WordTexts", &S::WordTexts)
        .field("WordPictures", &S::WordPictures)
        .field("QuestionsPerLevel", &S::QuestionsPerLevel)
        .field("Mode", &S::Mode)
        .field("Level", &S::Level)
        .field("BestLevel", &S::BestLevel)
        .field("RightCount", &S::RightCount)
        .field("OpenIndex", &S::OpenIndex)
        .field("Initial", &S::Initial)
        .field("Medial", &S::Medial)
        .field("Final", &S::Final)
        .field("Answer", &S::Answer)
        .field("isBusy", &S::isBusy)
        .field("isLeaving", &S::isLeaving)
        .op("SetMode", &S::SetMode)
        .op("SetLevel", &S::SetLevel)
        .op("Listen", &S::Listen)
        .op("NextSyllable", &S::NextSyllable)
        .op("OnBack", &S::OnBack)
        .op("OnHome", &S::OnHome)
        .op("GoBack", &S::GoBack)
        .op("GoHome", &S::GoHome)
        .op("Place", &S::Place)
        .op("SayLetter", &S::SayLetter)
        .op("Built", &S::Built);
}
