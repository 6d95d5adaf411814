/*
 * Runs the loading overlay through its one-second wait and checks which scene is current
 * afterwards. A request shows the picture at once and starts the wait; the load follows on the
 * 60th frame, with the scene name that is stored by then. Hiding the picture does not touch the
 * wait.
 */
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "shell/LoadingCtrl.hpp"

namespace {

class Overlay : public ShellFixture {
protected:
    // Both scenes carry the same overlay, so its path also works after the change. `ctrl` and
    // `image` belong to "Here" and are of no use once another scene is loaded.
    void SetUp() override {
        rt.scenes().registerText("Here", R"({"objects": [)" + overlay() + "]}");
        rt.scenes().registerText("There", R"({"objects": [)" + overlay() + "]}");
        ASSERT_TRUE(rt.loadSceneNow("Here"));
        ctrl = rt.findWithTag("Loading")->get<LoadingCtrl>();
        image = rt.findPath("loading/loadingImage");
    }
    LoadingCtrl* ctrl = nullptr;
    engine::Object* image = nullptr;
};

TEST_F(Overlay, StartsHiddenShowsAndLoadsAfterItsViewTime) {
    EXPECT_FALSE(image->activeSelf());
    // Starts from the other value, so the switch to kNeverSleep can be seen to come with the load
    // and not with the request.
    rt.app().sleepTimeout = engine::Application::kSystemSetting;
    ctrl->IsActive(true, "There");
    EXPECT_TRUE(image->activeSelf());
    frames(59);
    EXPECT_EQ(rt.sceneName(), "Here");
    EXPECT_EQ(rt.app().sleepTimeout, engine::Application::kSystemSetting);
    frames(1);
    EXPECT_EQ(rt.sceneName(), "There");
    EXPECT_EQ(rt.app().sleepTimeout, engine::Application::kNeverSleep);
    EXPECT_FALSE(rt.findPath("loading/loadingImage")->activeSelf()) << "the new scene's overlay starts hidden";
}

TEST_F(Overlay, ASecondRequestDuringTheWaitWinsWhenTheFirstWaitEnds) {
    rt.scenes().registerText("Third", R"({"objects": [)" + overlay() + "]}");
    ctrl->IsActive(true, "There");
    frames(30);
    ctrl->IsActive(true, "Third");
    EXPECT_EQ(ctrl->loadSceneName, "Third");
    frames(30);
    EXPECT_EQ(rt.sceneName(), "Third") << "the first wait ends at 1 s and loads the name given last";
}

TEST_F(Overlay, HidingItDuringTheWaitDoesNotCancelTheLoad) {
    ctrl->IsActive(true, "There");
    frames(10);
    ctrl->IsActive(false);
    EXPECT_FALSE(image->activeSelf());
    frames(50);
    EXPECT_EQ(rt.sceneName(), "There");
}

TEST_F(Overlay, ReleasesAssetsThatNoObjectHoldsBeforeTheLoad) {
    std::string err;
    // The returned handle is dropped here, while `held` below keeps its own until the test ends.
    ASSERT_TRUE(rt.assets().load<engine::Sprite>("pic", err));
    auto held = rt.assets().load<engine::Sprite>("k", err);
    EXPECT_TRUE(rt.assets().isLoaded("sprite", "pic"));
    ctrl->IsActive(true, "There");
    frames(60);
    EXPECT_FALSE(rt.assets().isLoaded("sprite", "pic"));
    EXPECT_TRUE(rt.assets().isLoaded("sprite", "k")) << "still held";
}

TEST_F(Overlay, AMissingSceneIsLoggedAndTheCurrentSceneStays) {
    ctrl->IsActive(true, "Nowhere");
    frames(61);
    EXPECT_EQ(rt.sceneName(), "Here");
    EXPECT_TRUE(logged("Scene :: Nowhere not loaded: no scene named 'Nowhere'"));
}

}  // namespace
