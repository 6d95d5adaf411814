/*
 * Checks a scene component that is wired from JSON and can hang one object under another. The
 * fixture loads a small board and finds the component in it; the tests then look at its
 * references, advance a frame to see what it sets up by itself, and call its reparenting method
 * both directly and through reflection. The log is cleared after loading, so the messages checked
 * come from the test's own calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/TouchObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

namespace {

class TouchObjectPiece : public TestRuntime {
protected:
    TouchObjectPiece() {
        rt.scenes().registerText("Board", R"({"objects": [
            {"id": "cam", "components": [{"type": "Camera"}]},
            {"id": "canvas", "name": "Canvas"},
            {"id": "slot", "name": "Slot", "position": [100, 50, 0], "scale": [2, 2, 1]},
            {"id": "piece", "name": "Piece", "position": [10, 20, 0]},
            {"id": "button", "name": "Button", "parent": "canvas"},
            {"id": "board", "components": [{"type": "TouchObject", "objMove": "piece", "target": "slot", "M_Cam": "cam",
                "Button_Click": "button", "isBack": true, "isInput": true, "macanvas": "canvas"}]}]})");
        std::string why;
        // GoogleTest's ASSERT macros cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(rt.loadSceneNow("Board", &why)) << why;
        touch = rt.findComponent<TouchObject>();
        log->clear();
    }

    // The name must exist in the scene, because the result is dereferenced without a check.
    engine::Object& named(const char* name) { return *rt.find(name); }

    TouchObject* touch = nullptr;
};

TEST_F(TouchObjectPiece, TheSceneWiresItAndTheFirstFrameMakesTheUiRecords) {
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->objMove.get(), &named("Piece"));
    EXPECT_EQ(touch->target.get(), &named("Slot"));
    ASSERT_NE(touch->M_Cam.get(), nullptr);
    // The button's JSON names the canvas as its parent, so it is the canvas's first child.
    EXPECT_EQ(touch->Button_Click.get(), named("Canvas").children().at(0));
    EXPECT_TRUE(touch->isBack && touch->isInput);
    EXPECT_FALSE(touch->gr);
    EXPECT_FALSE(touch->ped.has_value());

    rt.frame(1.0 / 60);
    EXPECT_EQ(touch->gr.get(), &named("Canvas"));
    ASSERT_TRUE(touch->ped.has_value());
    EXPECT_EQ(touch->ped->pointerId, -1);
}

TEST_F(TouchObjectPiece, MoveParentHangsThePieceUnderTheTargetWhereItStands) {
    engine::Object& piece = named("Piece");
    engine::Object& slot = named("Slot");
    touch->MoveParent(piece.ref(), slot.ref());
    EXPECT_EQ(piece.parent(), &slot);
    // The slot stands at (100, 50) with scale 2, so keeping the world position (10, 20) means a
    // local position of (-45, -15). Carrying the old local values over would put the piece at
    // (120, 90).
    EXPECT_NEAR(glm::distance(piece.transform().position(), engine::Vec3(10, 20, 0)), 0, 1e-4);

    // As a script or a button would call it, by object names.
    const engine::OpInfo* op = engine::TypeRegistry::instance().find("TouchObject")->op("MoveParent", 2);
    ASSERT_NE(op, nullptr);
    engine::Value result;
    std::string why;
    const engine::Value args[] = {"Piece", "Canvas"};
    ASSERT_TRUE(op->call(touch, args, engine::runtimeDecodeContext(), result, why)) << why;
    EXPECT_EQ(piece.parent(), &named("Canvas"));
    for (auto& r : log->records()) ADD_FAILURE() << r.text;
}

TEST_F(TouchObjectPiece, MoveParentWithAMissingObjectChangesNothingAndSaysWhich) {
    engine::Object& piece = named("Piece");
    touch->MoveParent(piece.ref(), nullptr);
    touch->MoveParent(nullptr, piece.ref());
    EXPECT_EQ(piece.parent(), nullptr);
    EXPECT_TRUE(log->contains("TouchObject::MoveParent - ParentObj is null........"));
    EXPECT_TRUE(log->contains("TouchObject::MoveParent - childObj is null........"));

    // A destroyed target reads as missing too.
    engine::Object& slot = named("Slot");
    engine::Ref<engine::Object> gone = slot.ref();
    rt.destroy(slot);
    rt.frame(1.0 / 60);
    // The same message was logged earlier in this test, so without clearing it the last check
    // would pass whatever the next call did.
    log->clear();
    touch->MoveParent(piece.ref(), gone);
    EXPECT_EQ(piece.parent(), nullptr);
    EXPECT_TRUE(log->contains("TouchObject::MoveParent - ParentObj is null........"));
}

}  // namespace
