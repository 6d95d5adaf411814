/*
 * Loads the real Main scene into the fixture's runtime and checks what the menu component shows
 * and how it reacts to touches, language, dpi and screen size. A test sets device values first,
 * then calls load(), which leaves the component it finds in the menu pointer, then advances frames
 * and inspects objects through that pointer. Work that takes time, such as the stars or a popup
 * press, is checked only after enough frames have run.
 */
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/ui/PointerEventSystem.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/MainTouchControl.hpp"
#include "shell/SubGuideControl.hpp"

namespace {

// The real menu scene from content/, on a 1920 x 1080 screen.
class Menu : public ShellFixture {
protected:
    void SetUp() override {
        // Static fields outlive a test in the same process, so a value left by an earlier one,
        // such as screenRate, would otherwise carry over.
        MainTouchControl::ResetStaticFields();
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.scenes().forget("Main");
    }
    // May be called several times in a test. Each call points menu at the newly loaded scene's
    // component, so objects reached through the old pointer must be fetched again.
    void load() {
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Main", &error)) << error;
        menu = rt.findComponent<MainTouchControl>();
        ASSERT_NE(menu, nullptr);
    }
    MainTouchControl* menu = nullptr;
};

TEST_F(Menu, TheMainButtonsAreWhereTheScriptsTapThem) {
    load();
    frames(1);
    // Asks what a touch at this point would hit, so the test fails when something covers the
    // button as well as when the button moves.
    engine::Object* hit = rt.system<engine::PointerEventSystem>().raycast({330, 480});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "btnMain0");
}

}  // namespace

namespace {

class MenuLanguage : public Menu {};

TEST_F(MenuLanguage, EachLanguageGetsItsTextsFontsAndTitleAndFrenchFallsBackToEnglish) {
    struct Case {
        const char* device;
        const char* label0;
        const char* font0;
        int size9;
        const char* font5;
    };
    const Case cases[] = {{"Korean", "글자 따라 쓰기", "NanumSquareRoundB", 18, "NanumSquareRoundB"},
                          {"French", "Trace Letters", "NanumSquareRoundB", 35, "NanumSquareRoundB"},
                          {"Vietnamese", "Tập viết chữ", "DejaVuSans-Bold", 34, "NanumSquareRoundB"}};
    // The scene is loaded again for each row. Vietnamese has to stay the last row, because the
    // checks after the loop look at the menu it leaves behind.
    for (const Case& c : cases) {
        rt.app().systemLanguage = c.device;
        load();
        frames(1);
        auto text = [&](int i) { return menu->TMtext[i]->get<engine::UiText>(); };
        EXPECT_EQ(text(0)->text, c.label0) << c.device;
        EXPECT_EQ(text(0)->font->name, c.font0) << c.device;
        EXPECT_EQ(text(9)->fontSize, c.size9) << c.device;
        EXPECT_EQ(text(5)->font->name, c.font5) << c.device << ": label 5 stays in Hangul";
        EXPECT_EQ(text(5)->text, std::string(c.device) == "French" ? "Final Consonants" : "받침");
    }
    // Vietnamese moves and resizes the title and hides both link icons.
    EXPECT_EQ(menu->Title->get<engine::UiRect>()->anchoredPosition, engine::Vec3(14, 242, 0));
    EXPECT_FALSE(menu->Site_Icon->activeSelf());
    EXPECT_EQ(menu->Title->get<engine::UiImage>()->sprite->name, "logo_title_vi");
}

TEST_F(Menu, TheDragThresholdIsHalfACentimetreOfTheScreen) {
    rt.app().dpi = 320;
    load();
    frames(1);
    // The exact value is 62.99, so rounding instead of truncating would give 63.
    EXPECT_EQ(menu->eventSystem->pixelDragThreshold, 62);  // 0.5 cm x 320 dpi / 2.54, truncated
}

TEST_F(Menu, ShowingTheMainButtonsPutsTheColouringStripBack) {
    load();
    frames(1);
    auto* strip = menu->ColoringContent->get<engine::UiRect>();
    // Only x is moved away; y already has its expected value, so the check shows x returning to
    // 558.
    strip->anchoredPosition = {-300, -20, 0};
    menu->SetPanel(0);
    EXPECT_EQ(strip->anchoredPosition, engine::Vec3(558, -20, 0));
}

TEST_F(Menu, TheStarsLightOneByOneInARandomOrder) {
    load();
    std::vector<int> litAt;
    for (int f = 0; f < 160; ++f) {
        int lit = 0;
        for (auto& s : menu->ShiningStar) lit += s->activeSelf();
        // The count is taken before the frame runs, so litAt[n] is the state after n frames and
        // litAt[0] the state right after loading. Index 18 is left unchecked, since 0.3 s falls
        // there at sixty frames a second and rounding could go either way.
        litAt.push_back(lit);
        frames(1);
    }
    EXPECT_EQ(litAt.front(), 1) << "the first star lights at once";
    EXPECT_EQ(litAt[17], 1);
    EXPECT_EQ(litAt[19], 2) << "0.3 s later the next";
    // The order is random, so only the number of lit stars is compared, not which ones.
    EXPECT_EQ(litAt.back(), static_cast<int>(menu->ShiningStar.size()));
}

TEST_F(Menu, PopupButtonsTakeOnePressAtATime) {
    load();
    frames(1);
    // The popup is opened by hand, panel and flag together, because the press is expected to undo
    // both.
    menu->NetWorkPanel->setActive(true);
    menu->isActivePopup = true;
    menu->PopUpBtn_Click("NetWork_Click");
    menu->PopUpBtn_Click("KidsLock_Back");  // ignored: the first is still being handled
    frames(31);
    EXPECT_FALSE(menu->NetWorkPanel->activeSelf());
    EXPECT_FALSE(menu->isActivePopup);
    EXPECT_FALSE(menu->IsPopUpTouch);
    // A single click sound shows that the second press did not get through.
    EXPECT_EQ(countLogged("Sound :: sndClick plays click"), 1);
}

TEST_F(Menu, ASinglePageGuideOffersTheRightArrowAndRefusesToPageOver) {
    load();
    frames(1);
    menu->OnTouch_Main(5);
    frames(32);
    auto* guide = rt.findComponent<SubGuideControl>();
    ASSERT_NE(guide, nullptr);
    // With one page left, index 0 is both the first and the last.
    guide->spritesGuide.resize(1);
    guide->SetGuide(0);
    EXPECT_FALSE(guide->btnLeft->activeSelf());
    EXPECT_TRUE(guide->btnRight->activeSelf());
    guide->ONTouchRight();
    frames(32);
    // Paging right asks for index 1, which is past the single page, so the request is logged and
    // guideIndex stays 0.
    EXPECT_TRUE(logged("SubGuideControl::SetGuide - GuideIndex is Over..............index = 1"));
    EXPECT_EQ(guide->guideIndex, 0);
}

}  // namespace

namespace {

TEST_F(Menu, TheMenuFitsItsCameraAndCanvasToTheScreensClass) {
    rt.app().screenWidth = 1280;
    rt.app().screenHeight = 800;
    load();
    EXPECT_TRUE(logged("16:10"));
    EXPECT_FLOAT_EQ(MainTouchControl::screenRate, 1.6f);
    // The viewport leaves 5 % of the height free above and below, 40 of the 800 pixels on each
    // side.
    EXPECT_EQ(menu->MCam->viewport(), (engine::ViewportRect{0, 0.05f, 1, 0.9f}));
    EXPECT_EQ(menu->CanvasScale->referenceResolution, engine::Vec2(800, 665));
    // A square screen keeps the rate the last menu found.
    rt.app().screenWidth = rt.app().screenHeight = 900;
    // ResetStaticFields() is not called in between, so the static 1.6 survives this load, although
    // 900 / 900 would give 1.
    load();
    EXPECT_FLOAT_EQ(MainTouchControl::screenRate, 1.6f);
}

}  // namespace
