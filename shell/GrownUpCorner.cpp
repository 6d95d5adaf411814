/*
 * Runs a set of pages for grown-ups: a check, a progress report and settings. ShowPage is the one
 * switch between them and refills the page it shows from the stored data. The setting buttons
 * write through GrownUpSettings::Set and then redraw from the preferences, so the widgets hold no
 * state of their own. The words come from texts_, which Localise loads, so it has to run before a
 * page is filled.
 */
#include "shell/GrownUpCorner.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/GrownUpSettings.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/ProgressRecorder.hpp"

using engine::log;

namespace {

// Rows of content/tables/grownup_corner.csv the page fills in (tools/make_grownup_corner.py).
constexpr int kRowNoLimit = 14, kRowMinutes = 15, kRowGamePlayed = 19, kRowNotPlayed = 20, kRowTimes = 21,
              kRowDays = 23, kRowCount = 26;
// These are the keys under which plays and best results are looked up. Their order must match
// gameTexts and gameRows, which share the same index.
constexpr const char* kGames[] = {"Game_01", "Game_02", "Game_03"};

const engine::Color kIdle{0.85f, 0.9f, 1, 1};
const engine::Color kChosen{0.5f, 0.72f, 1, 1};
const engine::Color kStepOff{0.8f, 0.8f, 0.85f, 1};
const engine::Color kStepOn{0.45f, 0.7f, 0.95f, 1};
// A letter's cell by how often it was traced: never, once, a few times, often.
const engine::Color kTraced[] = {{0.92f, 0.92f, 0.95f, 1}, {0.8f, 0.93f, 0.76f, 1}, {0.58f, 0.83f, 0.52f, 1},
                                 {0.33f, 0.66f, 0.33f, 1}};
const engine::Color kInk{0.27f, 0.27f, 0.35f, 1};

// Replaces the first "{0}" and the first "{1}", wherever they stand, so a translation may put them
// in either order. A text such as "{0} min" with "15" gives "15 min"; a mark that is absent
// changes nothing.
std::string fill(std::string text, const std::string& a, const std::string& b = {}) {
    for (auto [mark, value] : {std::pair{"{0}", &a}, std::pair{"{1}", &b}})
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, *value);
    return text;
}

template <typename T>
T* at(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// An empty reference is passed over, so a scene may leave a slot unfilled.
void setText(const engine::Ref<engine::UiText>& ref, const std::string& text) {
    if (engine::UiText* t = ref.get()) t->text = text;
}

}  // namespace

// Has to stay in ascending order and begin with 0: StepLimit searches it for the last step not
// above the saved value, and 0 is shown as no limit.
const std::vector<int> GrownUpCorner::kLimitSteps = {0, 15, 30, 45, 60, 90, 120};

void GrownUpCorner::onFirstFrame() {
    // The texts come first because filling a page already reads them through Row.
    Localise();
    ShowPage(page);
}

void GrownUpCorner::Localise() {
    auto* texts = localize.component<MainLocalizeControl>();
    if (!texts) {
        log("GrownUpCorner :: no LocalizeControl; the texts stay as the scene wrote them........");
        return;
    }
    // The language may have changed since the scene was made (the corner's own setting).
    PlayerPrefsDataControl::LanguageSetting();
    texts->LanguageNumber = runtime().prefs().getInt("Language");
    texts->ReadTexts(kRowCount);
    texts_ = texts->TextBend;
    // labels and labelRows run in parallel, each label taking the table row at its own index; the
    // shorter list sets the end.
    for (size_t i = 0; i < labels.size() && i < labelRows.size(); ++i)
        if (engine::UiText* t = labels[i].get()) {
            t->text = Row(labelRows[i]);
            if (texts->CurrentFont) t->font = texts->CurrentFont;
        }
    // These texts get only the font here, since their words are written when a page is filled.
    for (const auto* list : {&gameTexts, &missCounts, &dayTexts, &dayMinutes})
        for (const auto& ref : *list)
            if (engine::UiText* t = ref.get(); t && texts->CurrentFont) t->font = texts->CurrentFont;
    if (engine::UiText* t = limitValue.get(); t && texts->CurrentFont) t->font = texts->CurrentFont;
}

// A row outside the loaded texts gives an empty string, so the pages can still be filled when no
// texts were loaded.
std::string GrownUpCorner::Row(int row) const {
    return row >= 0 && static_cast<size_t>(row) < texts_.size() ? texts_[static_cast<size_t>(row)] : std::string();
}

void GrownUpCorner::Click() {
    if (engine::AudioSource* s = sndClick.get()) s->PlayOneShot();
}

void GrownUpCorner::Unlock() {
    log("GrownUpCorner :: opened");
    // The tab bar must be shown before ShowPage is called, because ShowPage takes a hidden bar to
    // mean the check is still unanswered and would fall back to Gate.
    engine::show(tabs, true);
    ShowPage(Progress);
}

void GrownUpCorner::ShowPage(int index) {
    // Nothing but the check shows until it is answered.
    engine::Object* bar = tabs.get();
    // The bar's own active flag serves as the lock. While the bar is hidden or missing, a request
    // for another page ends at Gate.
    if (index != Gate && (!bar || !bar->activeSelf())) index = Gate;
    // An index outside the known pages leaves the current page untouched.
    if (index < Gate || index > Settings) return;
    page = index;
    for (size_t i = 0; i < pages.size(); ++i) engine::show(pages[i], static_cast<int>(i) == page);
    // The check has no tab of its own, hence the shift by one: button 0 belongs to page 1 and
    // button 1 to page 2.
    for (size_t i = 0; i < tabButtons.size() && i < 2; ++i)
        if (engine::UiImage* b = tabButtons[i].get()) b->color = static_cast<int>(i) + 1 == page ? kChosen : kIdle;
    if (page == Progress) FillProgress();
    if (page == Settings) FillSettings();
}

void GrownUpCorner::FillProgress() {
    ProgressRecorder& progress = ProgressRecorder::current();
    // Called ahead of every read below, so that what it stores can count in the figures shown.
    progress.SavePlayTime();
    const auto traced = progress.Read(ProgressRecorder::kTraced);
    for (size_t i = 0; i < letterCells.size() && i < ProgressRecorder::kLetters.size(); ++i) {
        engine::UiImage* cell = letterCells[i].get();
        if (!cell) continue;
        const std::string_view letter = ProgressRecorder::kLetters[i];
        const auto found = traced.find(letter);
        const long long times = found == traced.end() ? 0 : found->second;
        // Picks the index into kTraced: 0 traces give 0, one gives 1, two or three give 2, and
        // four or more give 3. A letter without an entry counts as 0.
        const int shade = times == 0 ? 0 : times == 1 ? 1 : times < 4 ? 2 : 3;
        cell->color = kTraced[shade];
        if (auto* label = cell->object().getInChildren<engine::UiText>(true)) {
            label->text = std::string(letter);
            // The darkest shade gets white lettering; the lighter ones keep the dark ink.
            label->color = shade == 3 ? engine::Color{1, 1, 1, 1} : kInk;
        }
    }

    const auto plays = progress.Read(ProgressRecorder::kPlays);
    const auto best = progress.Read(ProgressRecorder::kBest);
    for (size_t g = 0; g < gameTexts.size() && g < std::size(kGames); ++g) {
        const std::string game = kGames[g];
        // Without a matching entry in gameRows the key itself stands in as the name.
        const std::string name = g < gameRows.size() ? Row(gameRows[g]) : game;
        const auto played = plays.find(game);
        if (played == plays.end()) {
            setText(gameTexts[g], name + "  " + Row(kRowNotPlayed));
            continue;
        }
        std::string levels;
        // Keys sort by text, so all entries of a game lie side by side and lower_bound finds the
        // first. The slash belongs to the prefix, so "Game_01/" does not pick up a key starting
        // "Game_010/". Values 3 and 5 are joined as "3 / 5".
        for (auto it = best.lower_bound(game + "/"); it != best.end() && it->first.rfind(game + "/", 0) == 0; ++it)
            levels += (levels.empty() ? "" : " / ") + std::to_string(it->second);
        setText(gameTexts[g], name + "  " + fill(Row(kRowGamePlayed), std::to_string(played->second), levels));
    }

    const auto misses = progress.MostMissed(missTexts.size());
    for (size_t m = 0; m < missTexts.size(); ++m) {
        // Slots beyond the end of the list are blanked, or they would keep the words of an earlier
        // fill.
        const bool shown = m < misses.size();
        setText(missTexts[m], shown ? misses[m].answer : "");
        if (m < missCounts.size())
            setText(missCounts[m], shown ? fill(Row(kRowTimes), std::to_string(misses[m].times)) : "");
    }
    if (engine::UiText* none = missNone.get()) none->object().setActive(misses.empty());

    std::vector<std::string> dayNames;
    // Cuts one table text at its commas into the day names. They must start with Sunday, because
    // tm_wday, the index used below, counts from 0 for Sunday.
    for (std::string names = Row(kRowDays); !names.empty();) {
        const auto comma = names.find(',');
        dayNames.push_back(names.substr(0, comma));
        names = comma == std::string::npos ? std::string() : names.substr(comma + 1);
    }
    // The time comes from the recorder's own clock, so the days asked for here follow the same
    // clock.
    const std::time_t now = progress.clock();
    const size_t days = dayBars.size();
    std::vector<long long> minutes(days);
    long long most = 10;  // a short week still draws short bars
    for (size_t d = 0; d < days; ++d) {
        // The last bar is today and the first lies days - 1 days back: with seven bars, d = 0
        // means six days ago and d = 6 means now.
        const std::time_t when = now - static_cast<std::time_t>((days - 1 - d) * 24 * 3600);
        // Whole minutes only: 119 seconds count as 1.
        minutes[d] = progress.SecondsPlayed(when) / 60;
        most = std::max(most, minutes[d]);
        std::tm local{};
        localtime_r(&when, &local);
        if (d < dayTexts.size())
            setText(dayTexts[d], static_cast<size_t>(local.tm_wday) < dayNames.size() ? dayNames[static_cast<size_t>(local.tm_wday)] : "");
        if (d < dayMinutes.size()) setText(dayMinutes[d], std::to_string(minutes[d]));
    }
    // Needs a second pass, as the scale is known only once the largest day has been found. That
    // day fills barHeight, unless it is under the floor of 10, which also rules out dividing by
    // zero. With a barHeight of 100 and a largest value of 20, 5 minutes give 25; a day without
    // play keeps a sliver of 2.
    for (size_t d = 0; d < days; ++d)
        if (auto* r = dayBars[d].component<engine::UiRect>())
            r->size.y = std::max(2.0f, barHeight * static_cast<float>(minutes[d]) / static_cast<float>(most));
}

void GrownUpCorner::FillSettings() {
    engine::Runtime& rt = runtime();
    const int choice = rt.prefs().getInt(GrownUpSettings::kLanguage);
    // The saved choice is compared with the button's position, so the order of languageButtons
    // fixes which number each one stands for.
    for (size_t i = 0; i < languageButtons.size(); ++i)
        if (engine::UiImage* b = languageButtons[i].get()) b->color = static_cast<int>(i) == choice ? kChosen : kIdle;
    for (auto [key, steps, value] : {std::tuple{GrownUpSettings::kMusicVolume, &musicSteps, &musicValue},
                                     std::tuple{GrownUpSettings::kVoiceVolume, &voiceSteps, &voiceValue}}) {
        const int volume = GrownUpSettings::Volume(rt, key);
        // Step k lights once the volume reaches (k + 1) * kVolumeStep, so a volume of twice
        // kVolumeStep lights the first two.
        for (size_t k = 0; k < steps->size(); ++k)
            if (engine::UiImage* s = (*steps)[k].get())
                s->color = volume >= static_cast<int>(k + 1) * kVolumeStep ? kStepOn : kStepOff;
        setText(*value, std::to_string(volume) + "%");
    }
    const int minutes = rt.prefs().getInt(GrownUpSettings::kPlayMinutes);
    // Zero or less reads as no limit.
    setText(limitValue, minutes > 0 ? fill(Row(kRowMinutes), std::to_string(minutes)) : Row(kRowNoLimit));
}

void GrownUpCorner::OpenPictures() {
    Click();
    engine::Runtime& rt = runtime();
    std::string error;
    // The pictures page may not be part of this build: then the corner stays, as with any scene
    // that cannot be read.
    if (!rt.scenes().prepare(kPicturesScene, rt.assets(), error)) {
        log(fmt::format("GrownUpCorner :: {} cannot be opened: {}", kPicturesScene, error));
        return;
    }
    // Reached only once the scene has been prepared. If no object tagged "Loading" carries a
    // LoadingCtrl, nothing further happens.
    const engine::Ref<engine::Object> loading = rt.findWithTag("Loading");
    if (auto* overlay = loading.component<LoadingCtrl>()) overlay->IsActive(true, kPicturesScene);
}

void GrownUpCorner::SetLanguage(int choice) {
    Click();
    // The choice is stored before Localise runs, since Localise reads the language back from the
    // preferences. ShowPage comes last to rewrite the filled-in texts with the newly loaded words.
    GrownUpSettings::Set(runtime(), GrownUpSettings::kLanguage, choice);
    Localise();
    ShowPage(page);
}

void GrownUpCorner::StepVolume(const char* key, int delta) {
    engine::Runtime& rt = runtime();
    // The step is added to the volume as currently read, not to what the widgets show.
    GrownUpSettings::Set(rt, key, GrownUpSettings::Volume(rt, key) + delta);
    // Heard at the new level at once.
    Click();
    FillSettings();
}

// StepVolume takes a plain character pointer, so the keys must stay null-terminated text.
void GrownUpCorner::MusicDown() { StepVolume(GrownUpSettings::kMusicVolume.data(), -kVolumeStep); }
void GrownUpCorner::MusicUp() { StepVolume(GrownUpSettings::kMusicVolume.data(), kVolumeStep); }
void GrownUpCorner::VoiceDown() { StepVolume(GrownUpSettings::kVoiceVolume.data(), -kVolumeStep); }
void GrownUpCorner::VoiceUp() { StepVolume(GrownUpSettings::kVoiceVolume.data(), kVolumeStep); }

void GrownUpCorner::StepLimit(int delta) {
    Click();
    engine::Runtime& rt = runtime();
    const int now = rt.prefs().getInt(GrownUpSettings::kPlayMinutes);
    // The step at or just below the saved value, so a value from elsewhere still steps sensibly.
    int at = 0;
    // A saved 50 lands on 45, from which up leads to 60 and down to 30. A value below 0 matches no
    // step and leaves the index at 0.
    for (size_t i = 0; i < kLimitSteps.size(); ++i)
        if (kLimitSteps[i] <= now) at = static_cast<int>(i);
    // The ends hold instead of wrapping round: up from 120 stays at 120 and down from 0 stays at
    // 0.
    at = std::clamp(at + delta, 0, static_cast<int>(kLimitSteps.size()) - 1);
    GrownUpSettings::Set(rt, GrownUpSettings::kPlayMinutes, kLimitSteps[static_cast<size_t>(at)]);
    FillSettings();
}

void GrownUpCorner::LimitDown() { StepLimit(-1); }
void GrownUpCorner::LimitUp() { StepLimit(1); }

HANGUL_REGISTER(GrownUpCorner) {
    using C = GrownUpCorner;
    // The strings are names separate from the C++ ones, so renaming a member does not change what
    // it is registered as.
    type.field("pages", &C::pages)
        .field("tabs", &C::tabs)
        .field("tabButtons", &C::tabButtons)
        .field("labels", &C::labels)
        .field("labelRows", &C::labelRows)
        .field("gameRows", &C::gameRows)
        .field("sndClick", &C::sndClick)
        .field("localize", &C::localize)
        .field("barHeight", &C::barHeight)
        .field("letterCells", &C::letterCells)
        .field("gameTexts", &C::gameTexts)
        .field("missTexts", &C::missTexts)
        .field("missCounts", &C::missCounts)
        .field("missNone", &C::missNone)
        .field("dayBars", &C::dayBars)
        .field("dayTexts", &C::dayTexts)
        .field("dayMinutes", &C::dayMinutes)
        .field("languageButtons", &C::languageButtons)
        .field("musicSteps", &C::musicSteps)
        .field("musicValue", &C::musicValue)
        .field("voiceSteps", &C::voiceSteps)
        .field("voiceValue", &C::voiceValue)
        .field("limitValue", &C::limitValue)
        .field("page", &C::page)
        .op("Unlock", &C::Unlock)
        .op("ShowPage", &C::ShowPage)
        .op("OpenPictures", &C::OpenPictures)
        .op("SetLanguage", &C::SetLanguage)
        .op("MusicDown", &C::MusicDown)
        .op("MusicUp", &C::MusicUp)
        .op("VoiceDown", &C::VoiceDown)
        .op("VoiceUp", &C::VoiceUp)
        .op("LimitDown", &C::LimitDown)
        .op("LimitUp", &C::LimitUp);
}
