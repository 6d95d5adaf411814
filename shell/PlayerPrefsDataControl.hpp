#pragma once
// The child's place for the whole run: the menu selection and the last position in some activities,
// mirrored into the saved preferences; the language number; and the two ways back to the menu.

#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.hpp"

class PlayerPrefsDataControl {
public:
    // The menu's panels; the number is the index into the menu's panel list.
    enum class MAIN_MENU_TYPE { Home = 0, Trace, Game, Coloring, ZumzumTwon, Guide, Quit, Shop, FinalConsonant, Back, Non };
    // The last sub-menu button: the button index plus an offset per sub-menu
    // (trace + 0, games + 3, colouring + 5, final consonant + 11).
    enum class SUB_MENU_TYPE {
        Trace00 = 0, Trace01, Trace02, Game00, Game01, Coloring00, Coloring01, Coloring02, Coloring03,
        Coloring04, Coloring05, FinalConsonant00, FinalConsonant01, NonSelect, Non
    };

    static constexpr int NON_VALUE = -999;
    static int NonValue() { return NON_VALUE; }

    static MAIN_MENU_TYPE mainMenuType;
    static SUB_MENU_TYPE subMenuType;
    static int traceNumber;
    static int coloringImageIndex;
    static int Final_ConsonantIndex;
    static int LanguageNum;
    static std::string LanguageString;

    static void LoadPrefsData(std::string keyName);
    static void SavePrefsData(std::string keyName);
    static void SavePrefsData(std::string keyName, int keyValue);
    static void LanguageSetting();
    // The language number of a device language: Korean and Vietnamese by name, any other as English.
    static int LanguageOf(const std::string& systemLanguage);
    static void GoHome();
    static void GoBack();
    // The corner button (menu, goodbye page): to the grown-ups' corner through the loading overlay.
    static void OpenCorner();

    // Back to the values of a fresh launch (tests run several launches in one process).
    static void ResetStaticFields();

private:
    static void SwitchToMain(std::string_view caller);
    static void SwitchTo(std::string sceneName, std::string_view caller);
    static std::string FieldsText();
};

template <>
struct engine::EnumNames<PlayerPrefsDataControl::MAIN_MENU_TYPE> {
    using E = PlayerPrefsDataControl::MAIN_MENU_TYPE;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Home", E::Home},   {"Trace", E::Trace}, {"Game", E::Game}, {"Coloring", E::Coloring},
        {"ZumzumTwon", E::ZumzumTwon}, {"Guide", E::Guide}, {"Quit", E::Quit}, {"Shop", E::Shop},
        {"FinalConsonant", E::FinalConsonant}, {"Back", E::Back}, {"Non", E::Non}};
};

template <>
struct engine::EnumNames<PlayerPrefsDataControl::SUB_MENU_TYPE> {
    using E = PlayerPrefsDataControl::SUB_MENU_TYPE;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Trace00", E::Trace00}, {"Trace01", E::Trace01}, {"Trace02", E::Trace02}, {"Game00", E::Game00},
        {"Game01", E::Game01}, {"Coloring00", E::Coloring00}, {"Coloring01", E::Coloring01},
        {"Coloring02", E::Coloring02}, {"Coloring03", E::Coloring03}, {"Coloring04", E::Coloring04},
        {"Coloring05", E::Coloring05}, {"FinalConsonant00", E::FinalConsonant00},
        {"FinalConsonant01", E::FinalConsonant01}, {"NonSelect", E::NonSelect}, {"Non", E::Non}};
};
