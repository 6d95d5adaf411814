// Copying a live object: the copy takes the live field values, references into the copied tree
// follow the copy, references out of it stay on the originals.

#include <gtest/gtest.h>

#include <cmath>

#include "Probe.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneRegistry.hpp"

using engine::Object;
using engine::Runtime;

namespace {

// Root and Outside are separate root objects, and Root's Probe names leaf, outside and itself, so
// one copy of Root meets references into the tree, out of it and to its own top. Bud is inactive
// to show what a copy does with an object that has not started.
class Copying : public ::testing::Test {
protected:
    void SetUp() override {
        rt.scenes().registerText("Tree", R"({"objects": [
          {"id": "root", "name": "Root", "tag": "Flower", "components": [
            {"type": "Probe", "label": "root", "buddy": "leaf", "targets": ["leaf", "outside", "root"], "image": "leaf"}]},
          {"id": "leaf", "name": "Leaf", "parent": "root", "position": [1, 2, 3], "rotation": [0, 0, 45], "scale": [2, 1, 1],
           "components": [{"type": "UiImage"}, {"type": "Probe", "label": "leaf", "buddy": "outside", "image": "outside"}]},
          {"id": "bud", "name": "Bud", "parent": "root", "active": false, "components": [{"type": "Probe", "label": "bud"}]},
          {"id": "outside", "name": "Outside", "components": [{"type": "UiImage"}]}]})");
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Tree", &error)) << error;
        root = rt.findPath("Root");
        leaf = rt.findPath("Root/Leaf");
        outside = rt.findPath("Outside");
        ASSERT_TRUE(root && leaf && outside);
        // Loading has already written create and enable lines for root and leaf. The journal is
        // static and outlives the fixture, so it is emptied here to leave later takes with only
        // what the test itself causes.
        ProbeJournal::take();
    }
    Runtime rt;
    // Plain pointers into the loaded scene, which the fixture does not own; they hold only while
    // Tree stays loaded in rt.
    Object *root = nullptr, *leaf = nullptr, *outside = nullptr;
};

TEST_F(Copying, ReferencesInsideTheTreeFollowTheCopyAndOthersStay) {
    // Values changed at run time are what gets copied, not the file's.
    root->get<Probe>()->count = 42;
    // Probe starts as Happy with a count of 3, and the file writes neither, so 42 and Calm can
    // reach the copy only from the live component.
    root->get<Probe>()->mood = Mood::Calm;
    leaf->get<engine::UiImage>()->fillAmount = 0.25f;

    Object& copy = rt.copy(*root);
    ASSERT_NE(&copy, root);
    Object* copyLeaf = copy.findChild("Leaf");
    ASSERT_NE(copyLeaf, nullptr);
    ASSERT_NE(copyLeaf, leaf);

    auto* p = copy.get<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "root");
    EXPECT_EQ(p->count, 42);
    EXPECT_EQ(p->mood, Mood::Calm);
    EXPECT_EQ(p->buddy.get(), copyLeaf);
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0].get(), copyLeaf) << "list entries are followed too";
    EXPECT_EQ(p->targets[1].get(), outside);
    EXPECT_EQ(p->targets[2].get(), &copy) << "a reference to the copied root itself";
    EXPECT_EQ(p->image.get(), copyLeaf->get<engine::UiImage>()) << "component references follow the copied object";
    EXPECT_FLOAT_EQ(copyLeaf->get<engine::UiImage>()->fillAmount, 0.25f);

    auto* lp = copyLeaf->get<Probe>();
    ASSERT_NE(lp, nullptr);
    EXPECT_EQ(lp->buddy.get(), outside);
    EXPECT_EQ(lp->image.get(), outside->get<engine::UiImage>());

    // The original is as it was.
    EXPECT_EQ(root->get<Probe>()->buddy.get(), leaf);
    EXPECT_EQ(root->get<Probe>()->image.get(), leaf->get<engine::UiImage>());
}

TEST_F(Copying, TheCopyHasTheSameShapeTransformsAndActiveFlags) {
    Object& holder = rt.createObject("Holder");
    // The holder is only shifted, not turned or scaled, so the copied leaf keeps its local (1, 2,
    // 3) while its world y ends up 10 above the original's.
    holder.transform().localPosition = {0, 10, 0};
    Object& copy = rt.copy(*root, &holder);
    EXPECT_EQ(copy.parent(), &holder);
    EXPECT_EQ(copy.name(), "Root");
    EXPECT_EQ(copy.tag(), "Flower");
    ASSERT_EQ(copy.children().size(), 2u);
    Object* copyLeaf = copy.children()[0];
    Object* copyBud = copy.children()[1];
    EXPECT_EQ(copyLeaf->name(), "Leaf");
    EXPECT_EQ(copyBud->name(), "Bud");
    EXPECT_FALSE(copyBud->activeSelf());

    const auto& t = copyLeaf->transform();
    const auto& o = leaf->transform();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(t.localPosition[i], o.localPosition[i]);
        EXPECT_FLOAT_EQ(t.localScale[i], o.localScale[i]);
    }
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1;
    // comparing the four numbers one by one could fail on equal rotations.
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation, o.localRotation)), 1.0f, 1e-6f);
    EXPECT_NEAR(copyLeaf->transform().position().y, leaf->transform().position().y + 10, 1e-4f);

    EXPECT_EQ(ProbeJournal::take(), (std::vector<std::string>{"root.create", "root.enable", "leaf.create", "leaf.enable"}))
        << "the copy starts inside the call; the inactive bud waits";
    // Bud's create step was held back along with its enable step, so the first activation runs
    // both, in that order.
    copyBud->setActive(true);
    EXPECT_EQ(ProbeJournal::take(), (std::vector<std::string>{"bud.create", "bud.enable"}));
}

TEST_F(Copying, ADisabledComponentStaysDisabledInTheCopy) {
    leaf->get<Probe>()->setEnabled(false);
    // Disabling the original writes leaf.disable, which would otherwise show up in front of the
    // copy's own lines.
    ProbeJournal::take();
    Object& copy = rt.copy(*leaf);
    auto* p = copy.get<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(ProbeJournal::take(), (std::vector<std::string>{"leaf.create"}));
    EXPECT_EQ(copy.parent(), nullptr) << "without a parent the copy is a root";
    EXPECT_EQ(p->image.get(), outside->get<engine::UiImage>());
}

}  // namespace
