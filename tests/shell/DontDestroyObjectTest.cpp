/*
 * Checks how objects that survive a scene load are found by name and placed on a named anchor. One
 * component does this on its first frame and again after a scene change, the other does it a
 * single time. Both report what they found in the log, so the tests read log lines as well as
 * transforms. An object has to be marked with keepAlive before the next load if it is to outlast
 * it.
 */
#include "ShellFixture.hpp"
#include "shell/Check_DontDestroyObject.hpp"
#include "shell/Find_DontDestroyObject.hpp"

namespace {

class KeepAlive : public ShellFixture {
protected:
    // The anchor's x differs from scene to scene, so a missed move shows in the position. `extra`
    // continues the object list after the anchor and therefore begins with a comma.
    static std::string sceneWithAnchor(double x, const std::string& extra = "") {
        return R"({"objects": [)" + overlay() + R"(, {"id": "Anchor", "position": [)" + std::to_string(x) +
               R"(, 2, 0], "scale": [2, 2, 2]})" + extra + "]}";
    }
};

TEST_F(KeepAlive, CheckPlacesTheObjectOnItsFirstFrameAndAfterEverySceneChange) {
    rt.scenes().registerText("One", sceneWithAnchor(1, R"(, {"id": "Buddy"},
        {"id": "keeper", "components": [{"type": "Check_DontDestroyObject", "DontDestroyObjectName": "Buddy", "MovePointName": "Anchor"}]})"));
    rt.scenes().registerText("Two", sceneWithAnchor(5));
    ASSERT_TRUE(rt.loadSceneNow("One"));
    engine::Object* buddy = rt.find("Buddy");
    engine::Object* keeper = rt.find("keeper");
    // Scene Two holds neither Buddy nor a keeper, just another Anchor, so both objects must be
    // kept alive for the second placement to happen.
    rt.keepAlive(*buddy);
    rt.keepAlive(*keeper);
    frames(1);
    EXPECT_TRUE(logged("CheckObject_DontDestroy :: Buddy Finded...."));
    EXPECT_TRUE(logged("SetMovePoint :: Anchor Finded...."));
    EXPECT_TRUE(logged("CheckObject_DontDestroy :: Update = Buddy Finded!!!"));
    EXPECT_EQ(buddy->transform().position(), engine::Vec3(1, 2, 0));
    // The object takes over the anchor's scale as well as its position.
    EXPECT_EQ(buddy->transform().localScale, engine::Vec3(2, 2, 2));
    frames(5);
    // Six frames have run by now, yet the line is there once.
    EXPECT_EQ(countLogged("Update = Buddy"), 1) << "once per scene";

    ASSERT_TRUE(rt.loadSceneNow("Two"));
    frames(1);
    EXPECT_EQ(buddy->transform().position(), engine::Vec3(5, 2, 0));
    EXPECT_EQ(keeper->get<Check_DontDestroyObject>()->LoadLevelName_Now, "Two");
}

TEST_F(KeepAlive, FailedLookupsOnlyLogAndStillRecordTheScene) {
    rt.scenes().registerText("One", R"({"objects": [{"id": "keeper", "components": [
        {"type": "Check_DontDestroyObject", "DontDestroyObjectName": "Ghost", "MovePointName": "Nowhere"}]}]})");
    ASSERT_TRUE(rt.loadSceneNow("One"));
    frames(1);
    EXPECT_TRUE(logged("CheckObject_DontDestroy :: Ghost not Finded...."));
    EXPECT_EQ(rt.findComponent<Check_DontDestroyObject>()->LoadLevelName_Now, "One");

    // Now Ghost exists and the anchor alone is missing, which reaches the second lookup; scene One
    // already stopped at the first. Nothing is kept alive here, so each scene brings its own
    // keeper.
    rt.scenes().registerText("Two", R"({"objects": [{"id": "Ghost"}, {"id": "keeper", "components": [
        {"type": "Check_DontDestroyObject", "DontDestroyObjectName": "Ghost", "MovePointName": "Nowhere"}]}]})");
    ASSERT_TRUE(rt.loadSceneNow("Two"));
    frames(1);
    EXPECT_TRUE(logged("SetMovePoint :: Nowhere not Finded...."));
    EXPECT_TRUE(logged("CheckObject_DontDestroy :: Update = Ghost not Finded...."));
}

TEST_F(KeepAlive, FindPlacesOnceAtItsFirstFrameOnly) {
    rt.scenes().registerText("One", sceneWithAnchor(3, R"(, {"id": "Buddy"},
        {"id": "finder", "components": [{"type": "Find_DontDestroyObject", "DontDestroyObjectName": "Buddy", "MovePointName": "Anchor"}]})"));
    ASSERT_TRUE(rt.loadSceneNow("One"));
    // Three frames, so that a repeated search would log its line more than once.
    frames(3);
    EXPECT_EQ(countLogged("CheckObject_DontDestroy :: Start = Buddy Finded!!!"), 1);
    EXPECT_EQ(rt.find("Buddy")->transform().position(), engine::Vec3(3, 2, 0));
}

TEST_F(KeepAlive, CreateCopiesTheTemplateKeepsTheCopyAliveAndHidesTheOriginal) {
    rt.scenes().registerText("One", sceneWithAnchor(0, R"(, {"id": "Proto", "tag": "Whatever"},
        {"id": "keeper", "components": [{"type": "Check_DontDestroyObject"}]})"));
    ASSERT_TRUE(rt.loadSceneNow("One"));
    auto* keeper = rt.findComponent<Check_DontDestroyObject>();
    engine::Object* proto = rt.find("Proto");
    keeper->CreateDonDestroyObject(proto->ref());
    engine::Object* made = keeper->DonDestroyObject.get();
    ASSERT_NE(made, nullptr);
    // The copy takes neither its name nor its tag from the template, which is called Proto and
    // tagged Whatever.
    EXPECT_EQ(made->name(), "NoName_DonDestroyObject");
    EXPECT_EQ(made->tag(), "DontDestroyObject");
    EXPECT_TRUE(made->isKeepAlive());
    EXPECT_FALSE(proto->activeSelf());
    EXPECT_TRUE(logged("CreateDonDestroyObject :: Don't Destroy OnLoad !!! obj=NoName_DonDestroyObject"));

    // With the reference emptied, LiveObject has nothing to keep alive and reports that in the
    // log.
    keeper->DonDestroyObject = nullptr;
    keeper->LiveObject();
    EXPECT_TRUE(logged("LiveObject ::  is NullPoint Object...."));
}

}  // namespace
