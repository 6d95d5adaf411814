#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/ui/PointerEventSystem.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/MainTouchControl.hpp"

namespace {

// The real menu scene from content/, on a 1920 x 1080 screen.
class Menu : public ShellFixture {
protected:
    void SetUp() override {
        MainTouchControl::ResetStaticFields();
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.scenes().forget("Main");
    }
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
    engine::Object* hit = rt.system<engine::PointerEventSystem>().raycast({330, 480});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "btnMain0");
}

}  // namespace
