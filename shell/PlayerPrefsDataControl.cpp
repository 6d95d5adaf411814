/*
 * Ties static fields to named integers in the preferences store and starts the scene changes that
 * lead back to the menu. The kKeyed table says which field belongs to which key: LoadPrefsData
 * copies the store into the field, and the one-argument SavePrefsData copies the field into the
 * store. The two-argument SavePrefsData writes a given number and leaves the fields alone. GoHome
 * and GoBack use it to store a panel number under "MainButtonType" before SwitchTo hands the scene
 * name to the loading overlay.
 */
#include "shell/PlayerPrefsDataControl.hpp"

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/GrownUpSettings.hpp"

using MAIN_MENU_TYPE = PlayerPrefsDataControl::MAIN_MENU_TYPE;
using SUB_MENU_TYPE = PlayerPrefsDataControl::SUB_MENU_TYPE;

MAIN_MENU_TYPE PlayerPrefsDataControl::mainMenuType = MAIN_MENU_TYPE::Non;
SUB_MENU_TYPE PlayerPrefsDataControl::subMenuType = SUB_MENU_TYPE::Non;
// NON_VALUE means no position has been loaded in this run; a load that finds no stored key sets 0
// instead, from the table below.
int PlayerPrefsDataControl::traceNumber = NON_VALUE;
int PlayerPrefsDataControl::coloringImageIndex = NON_VALUE;
int PlayerPrefsDataControl::Final_ConsonantIndex = NON_VALUE;
int PlayerPrefsDataControl::LanguageNum = 0;
std::string PlayerPrefsDataControl::LanguageString;

namespace {

engine::PrefsStore& store() { return engine::Runtime::current().prefs(); }

// " Saved...", or what the store did with a value the disk refused.
std::string SaveOutcome(bool saved) {
    // Reads the store's latest failure text, so call it right after the write it reports on.
    return saved ? " Saved..." : " Not saved (" + store().failure() + "); kept for this session...";
}

// The keyed table: which static field a key mirrors, and what a missing key is created with.
struct KeyedField {
    std::string_view key;
    int created;
    // Plain function pointers, to which the captureless lambdas below convert. The store holds
    // ints, so the enum rows cast both ways, and renumbering an enum changes what already stored
    // numbers mean.
    int (*get)();
    void (*set)(int);
};

using P = PlayerPrefsDataControl;
// The three TraceNumber keys share one field, so the last one loaded wins. If loading
// "TraceNumber_01" gives 4, saving "TraceNumber_02" next stores 4 there as well; load and save
// under the same scene's key.
const KeyedField kKeyed[] = {
    {"MainButtonType", static_cast<int>(MAIN_MENU_TYPE::Home), [] { return static_cast<int>(P::mainMenuType); },
     [](int v) { P::mainMenuType = static_cast<MAIN_MENU_TYPE>(v); }},
    {"SubButtonType", static_cast<int>(SUB_MENU_TYPE::NonSelect), [] { return static_cast<int>(P::subMenuType); },
     [](int v) { P::subMenuType = static_cast<SUB_MENU_TYPE>(v); }},
    {"TraceNumber_00", 0, [] { return P::traceNumber; }, [](int v) { P::traceNumber = v; }},
    {"TraceNumber_01", 0, [] { return P::traceNumber; }, [](int v) { P::traceNumber = v; }},
    {"TraceNumber_02", 0, [] { return P::traceNumber; }, [](int v) { P::traceNumber = v; }},
    {"ColoringImageIndex", 0, [] { return P::coloringImageIndex; }, [](int v) { P::coloringImageIndex = v; }},
    {"Final_Consonant_00", 0, [] { return P::Final_ConsonantIndex; }, [](int v) { P::Final_ConsonantIndex = v; }},
};

// Returns a pointer into the static table, valid for the whole run, or nullptr for a key without a
// row.
const KeyedField* keyed(std::string_view key) {
    for (auto& k : kKeyed)
        if (k.key == key) return &k;
    return nullptr;
}

}  // namespace

std::string PlayerPrefsDataControl::FieldsText() {
    return " main=" + engine::enumName(mainMenuType) + " sub=" + engine::enumName(subMenuType) +
           " traceNo=" + std::to_string(traceNumber) + " colorSelIndex=" + std::to_string(coloringImageIndex);
}

// Without a table row no field changes and nothing is written, whether or not the key is stored.
void PlayerPrefsDataControl::LoadPrefsData(std::string keyName) {
    const KeyedField* field = keyed(keyName);
    if (store().hasKey(keyName)) {
        if (field) field->set(store().getInt(keyName));
        engine::log("PlayerPrefsDataControl::LoadPrefsData - " + keyName + " Loaded..." + FieldsText());
        return;
    }
    // The field must be set before the save, because the one-argument SavePrefsData reads the
    // value back through the row's get.
    if (field) field->set(field->created);
    engine::log("PlayerPrefsDataControl::LoadPrefsData - " + keyName + " Created..." + FieldsText());
    if (field) SavePrefsData(keyName);
}

void PlayerPrefsDataControl::SavePrefsData(std::string keyName) {
    const KeyedField* field = keyed(keyName);
    const bool saved = !field || store().setInt(keyName, field->get());
    engine::log("PlayerPrefsDataControl::SavePrefsData1 - " + keyName + SaveOutcome(saved) + FieldsText());
}

// Works for keys outside the table too. For a key with a row, the field keeps its old value until
// LoadPrefsData is called for that key.
void PlayerPrefsDataControl::SavePrefsData(std::string keyName, int keyValue) {
    const bool saved = store().setInt(keyName, keyValue);
    engine::log("PlayerPrefsDataControl::SavePrefsData2 - " + keyName + SaveOutcome(saved) +
                " keyValue=" + std::to_string(keyValue));
}

int PlayerPrefsDataControl::LanguageOf(const std::string& systemLanguage) {
    // The match is exact and case-sensitive: "Vietnamese" gives 2, while "French" or an empty
    // string gives 1.
    return systemLanguage == "Korean" ? 0 : systemLanguage == "Vietnamese" ? 2 : 1;
}

void PlayerPrefsDataControl::LanguageSetting() {
    LanguageString = GrownUpSettings::Language(engine::Runtime::current());
    engine::log("PlayerPrefsDataControl::LanguageSetting - LanguageString=" + LanguageString);
    LanguageNum = LanguageOf(LanguageString);
    // "Language" has no row in kKeyed, so the number is passed explicitly.
    SavePrefsData("Language", LanguageNum);
}

// The caller name serves only the log line. Without an overlay the scene stays as it is, though a
// panel number saved beforehand remains stored.
void PlayerPrefsDataControl::SwitchTo(std::string sceneName, std::string_view caller) {
    LoadingCtrl* overlay = engine::Ref<engine::Object>(engine::Runtime::current().findWithTag("Loading")).component<LoadingCtrl>();
    if (!overlay) {
        engine::log("PlayerPrefsDataControl::" + std::string(caller) + " - LoadingCtrl is null........");
        return;
    }
    overlay->IsActive(true, std::move(sceneName));
}

void PlayerPrefsDataControl::SwitchToMain(std::string_view caller) { SwitchTo("Main", caller); }

void PlayerPrefsDataControl::OpenCorner() { SwitchTo("GrownUpCorner", "OpenCorner"); }

void PlayerPrefsDataControl::GoHome() {
    SavePrefsData("MainButtonType", static_cast<int>(MAIN_MENU_TYPE::Home));
    SwitchToMain("GoHome");
}

// Picks the panel from the running scene's name, so "Game_02" stores 2 (Game) and
// "Final_Consonant_00" stores 8 (FinalConsonant). A renamed scene must be renamed here too.
void PlayerPrefsDataControl::GoBack() {
    const std::string& scene = engine::Runtime::current().sceneName();
    MAIN_MENU_TYPE panel = MAIN_MENU_TYPE::Non;
    if (scene == "HangulTrace_00" || scene == "HangulTrace_01" || scene == "HangulTrace_02")
        panel = MAIN_MENU_TYPE::Trace;
    else if (scene == "Game_01" || scene == "Game_02" || scene == "Game_03")
        panel = MAIN_MENU_TYPE::Game;
    else if (scene == "ColoringExercise")
        panel = MAIN_MENU_TYPE::Coloring;
    else if (scene == "Final_Consonant_00")
        panel = MAIN_MENU_TYPE::FinalConsonant;
    // Non means the scene belongs to no listed sub-menu; the stored panel number is then left as
    // it was.
    if (panel != MAIN_MENU_TYPE::Non) SavePrefsData("MainButtonType", static_cast<int>(panel));
    SwitchToMain("GoBack");
}

// Must match the initial values at the top of the file. The preferences store is not touched, so
// stored numbers survive and can be loaded again.
void PlayerPrefsDataControl::ResetStaticFields() {
    mainMenuType = MAIN_MENU_TYPE::Non;
    subMenuType = SUB_MENU_TYPE::Non;
    traceNumber = coloringImageIndex = Final_ConsonantIndex = NON_VALUE;
    LanguageNum = 0;
    LanguageString.clear();
}

HANGUL_REGISTER(PlayerPrefsDataControl) {
    using P = PlayerPrefsDataControl;
    // SavePrefsData has two signatures, so engine::overload has to name the one meant; its bare
    // address would be ambiguous.
    type.field("mainMenuType", &P::mainMenuType)
        .field("subMenuType", &P::subMenuType)
        .field("traceNumber", &P::traceNumber)
        .field("coloringImageIndex", &P::coloringImageIndex)
        .field("Final_ConsonantIndex", &P::Final_ConsonantIndex)
        .field("LanguageNum", &P::LanguageNum)
        .field("LanguageString", &P::LanguageString)
        .property("NonValue", &P::NonValue)
        .property("NON_VALUE", &P::NonValue)
        .op("OpenCorner", &P::OpenCorner)
        .op("LoadPrefsData", &P::LoadPrefsData)
        .op("SavePrefsData", engine::overload<std::string>(&P::SavePrefsData))
        .op("SavePrefsData", engine::overload<std::string, int>(&P::SavePrefsData))
        .op("LanguageSetting", &P::LanguageSetting)
        .op("GoHome", &P::GoHome)
        .op("GoBack", &P::GoBack);
}
