/*
 * Drives the shipped menu scene through its own component and checks what a player would see:
 * button places, translated texts, panels, popups, the guide and the fit to the screen. SetUp
 * clears the menu's static state and load() places the scene and finds the menu; after that a test
 * calls the menu's methods, lets frames pass and reads the scene objects or the log. Device values
 * such as language, dpi and screen size are set before load(), because the expectations are about
 * what the menu makes of them as it starts.
 */
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/ui/Button.hpp"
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
        // Static fields outlive a scene, as the kept screen rate in the last test shows, so
        // without this a test could start with values from the one before.
        MainTouchControl::ResetStaticFields();
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.scenes().forget("Main");
    }
    // Returns void because the ASSERT_ macros need it; they leave this function, not the test that
    // called it.
    void load() {
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Main", &error)) << error;
        menu = rt.findComponent<MainTouchControl>();
        ASSERT_NE(menu, nullptr);
    }
    // Not owned here. Set again by load(), so a copy taken before a reload belongs to the earlier
    // scene.
    MainTouchControl* menu = nullptr;
};

TEST_F(Menu, TheMainButtonsAreWhereTheScriptsTapThem) {
    load();
    frames(1);
    // The ray returns the object it hits at that point, so the test also fails when something else
    // covers the button.
    engine::Object* hit = rt.system<engine::PointerEventSystem>().raycast({330, 480});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "btnMain0");
}

}  // namespace

namespace {

// Adds nothing to Menu; the separate name gives the language test a suite of its own to filter by.
class MenuLanguage : public Menu {};

TEST_F(MenuLanguage, EachLanguageGetsItsTextsFontsAndTitleAndFrenchFallsBackToEnglish) {
    struct Case {
        const char* device;
        const char* label0;
        const char* font0;
        int size9;
        const char* label5;
    };
    // The final consonants' label is translated like every other: a Vietnamese child reads its name.
    const Case cases[] = {{"Korean", "글자 따라 쓰기", "NanumSquareRoundB", 18, "받침"},
                          {"French", "Trace Letters", "NanumSquareRoundB", 35, "Final Consonants"},
                          {"Vietnamese", "Tập viết chữ", "NanumSquareRoundB", 34, "Phụ âm cuối"}};
    // Vietnamese has to stay the last case, since the checks after the loop read the menu that the
    // final pass loaded.
    for (const Case& c : cases) {
        rt.app().systemLanguage = c.device;
        load();
        frames(1);
        // Captures by reference, so it reads the texts of the menu loaded in this pass.
        auto text = [&](int i) { return menu->TMtext[i]->get<engine::UiText>(); };
        EXPECT_EQ(text(0)->text, c.label0) << c.device;
        EXPECT_EQ(text(0)->font->name, c.font0) << c.device;
        EXPECT_EQ(text(9)->fontSize, c.size9) << c.device;
        EXPECT_EQ(text(5)->text, c.label5) << c.device;
        EXPECT_EQ(text(5)->font->name, c.font0) << c.device;
    }
    // Vietnamese moves and resizes the title and hides both link icons.
    EXPECT_EQ(menu->Title->get<engine::UiRect>()->anchoredPosition, engine::Vec3(14, 242, 0));
    EXPECT_FALSE(menu->Site_Icon->activeSelf());
    EXPECT_EQ(menu->Title->get<engine::UiImage>()->sprite->name, "logo_title_vi");
}

TEST_F(Menu, TheLinksPanelShowsNoDeadButtonAndTheShopsNameUnderTheShop) {
    load();
    frames(1);
    menu->SetPanel(4);
    frames(1);
    engine::Object* frame = rt.findPath("Canvas/Panel_Links/panelLinksFrame");
    ASSERT_NE(frame, nullptr);
    // A round picture on the panel is taken for a button: each must be one.
    std::vector<engine::Object*> buttons;
    std::vector<engine::Object*> all{frame};
    // The list grows while it is walked, which visits the whole tree below the frame. It goes by
    // index and reads the size again on each pass, because push_back may move the elements and
    // would invalidate an iterator.
    for (size_t i = 0; i < all.size(); ++i)
        for (engine::Object* c : all[i]->children()) all.push_back(c);
    for (engine::Object* o : all) {
        const auto* image = o->get<engine::UiImage>();
        // Hidden objects and those without a picture cannot be mistaken for a button, so they are
        // passed over.
        if (!o->activeInHierarchy() || !image || !image->sprite) continue;
        const std::string& sprite = image->sprite->name;
        if (sprite.starts_with("menu_btn_") || sprite.starts_with("menu_link_")) {
            EXPECT_NE(o->get<engine::Button>(), nullptr) << o->name() << " looks like a button and does nothing";
            if (o->get<engine::Button>()) buttons.push_back(o);
        }
    }
    // The shop's label: the button straight above its centre is the shop's.
    const engine::Vec2 label = menu->TMtext[16]->get<engine::UiRect>()->screenCentre();
    engine::Object* above = nullptr;
    // Larger than any gap on the screen, so the first button that qualifies is taken.
    float nearest = 1e9f;
    for (engine::Object* b : buttons) {
        engine::Vec2 c[4];
        b->get<engine::UiRect>()->screenCorners(c);
        // Corners 0 and 2 are used as opposite ones, and min and max make their order irrelevant.
        // With y growing upwards, a label at (500, 300) lies under a button spanning x 400 to 600
        // with its bottom at 340: the gap is 40, which beats another button whose bottom is at
        // 520.
        const float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x), bottom = std::min(c[0].y, c[2].y);
        if (label.x >= left && label.x <= right && bottom > label.y && bottom - label.y < nearest) {
            nearest = bottom - label.y;
            above = b;
        }
    }
    ASSERT_NE(above, nullptr) << "no button above the shop's label";
    EXPECT_EQ(above->name(), "btnLink6");
}

TEST_F(Menu, TheDragThresholdIsHalfACentimetreOfTheScreen) {
    // 160 / 2.54 is 62.99, so this dpi tells truncation (62) from rounding (63).
    rt.app().dpi = 320;
    load();
    frames(1);
    EXPECT_EQ(menu->eventSystem->pixelDragThreshold, 62);  // 0.5 cm x 320 dpi / 2.54, truncated
}

TEST_F(Menu, ShowingTheMainButtonsPutsTheColouringStripBack) {
    load();
    frames(1);
    auto* strip = menu->ColoringContent->get<engine::UiRect>();
    // The y is the same before and after, so the check shows that SetPanel resets x and leaves the
    // height alone.
    strip->anchoredPosition = {-300, -20, 0};
    menu->SetPanel(0);
    EXPECT_EQ(strip->anchoredPosition, engine::Vec3(558, -20, 0));
}

TEST_F(Menu, TheStarsLightOneByOneInARandomOrder) {
    load();
    std::vector<int> litAt;
    // The stars are counted before the frame runs, so entry f is the state after f frames and
    // entry 0 is the state straight after the load. Only the number lit is compared, because the
    // order is random.
    for (int f = 0; f < 160; ++f) {
        int lit = 0;
        for (auto& s : menu->ShiningStar) lit += s->activeSelf();
        litAt.push_back(lit);
        frames(1);
    }
    EXPECT_EQ(litAt.front(), 1) << "the first star lights at once";
    EXPECT_EQ(litAt[17], 1);
    EXPECT_EQ(litAt[19], 2) << "0.3 s later the next";
    EXPECT_EQ(litAt.back(), static_cast<int>(menu->ShiningStar.size()));
}

TEST_F(Menu, PopupButtonsTakeOnePressAtATime) {
    load();
    frames(1);
    menu->NetWorkPanel->setActive(true);
    // The popup is opened by hand, with both the panel and the flag set, so that the close has
    // both to undo.
    menu->isActivePopup = true;
    menu->PopUpBtn_Click("NetWork_Click");
    menu->PopUpBtn_Click("KidsLock_Back");  // ignored: the first is still being handled
    // Gives the first press time to finish. The single click in the log shows that the second
    // press had no effect, and the cleared IsPopUpTouch that the popup is ready for another.
    frames(31);
    EXPECT_FALSE(menu->NetWorkPanel->activeSelf());
    EXPECT_FALSE(menu->isActivePopup);
    EXPECT_FALSE(menu->IsPopUpTouch);
    EXPECT_EQ(countLogged("Sound :: sndClick plays click"), 1);
}

TEST_F(Menu, ASinglePageGuideOffersTheRightArrowAndRefusesToPageOver) {
    load();
    frames(1);
    menu->OnTouch_Main(5);
    frames(32);
    auto* guide = rt.findComponent<SubGuideControl>();
    ASSERT_NE(guide, nullptr);
    // With one page left, page 0 is both the first and the last.
    guide->spritesGuide.resize(1);
    guide->SetGuide(0);
    EXPECT_FALSE(guide->btnLeft->activeSelf());
    EXPECT_TRUE(guide->btnRight->activeSelf());
    // Asks for page 1 of a list whose only index is 0; the request is logged and the index stays
    // where it was.
    guide->ONTouchRight();
    frames(32);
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
    // 1280 / 800 is 1.6. Keeping 0.9 of the height leaves 720 of 800 pixels, a 16:9 picture with a
    // band of 40 pixels above and below.
    EXPECT_EQ(menu->MCam->viewport(), (engine::ViewportRect{0, 0.05f, 1, 0.9f}));
    EXPECT_EQ(menu->CanvasScale->referenceResolution, engine::Vec2(800, 665));
    // A square screen keeps the rate the last menu found.
    rt.app().screenWidth = rt.app().screenHeight = 900;
    load();
    EXPECT_FLOAT_EQ(MainTouchControl::screenRate, 1.6f);
}

}  // namespace
