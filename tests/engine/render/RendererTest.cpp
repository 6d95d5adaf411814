// Materials set from scene files and shared by name, and renderers' world-space bounds.

#include <gtest/gtest.h>

#include "engine/core/Runtime.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

using engine::Color;
using engine::MeshRenderer;
using engine::Vec3;

namespace {

// The objects differ just enough to tell sharing from copying: a and b name one material but give
// it different colours, sleeping names it while inactive, own uses the same texture without a
// name, and plain sets nothing. The material tests load this text anew each time and compare the
// instances the renderers hand back.
constexpr const char* kScene = R"({"objects": [
  {"id": "a", "components": [{"type": "MeshRenderer", "materialName": "Letter", "mainTexture": "letter",
                              "color": [1, 0, 0, 1], "shader": "Unlit/Transparent"}]},
  {"id": "b", "components": [{"type": "MeshRenderer", "materialName": "Letter", "color": [0, 0, 1, 1]}]},
  {"id": "sleeping", "active": false, "components": [{"type": "MeshRenderer", "materialName": "Letter"}]},
  {"id": "own", "components": [{"type": "MeshRenderer", "mainTexture": "letter"}]},
  {"id": "plain", "components": [{"type": "MeshRenderer"}]}
]})";

class Materials : public TestRuntime {
protected:
    void SetUp() override {
        // The scene refers to this texture by name, so it has to be in the asset store before the
        // scene text is loaded.
        auto letter = std::make_shared<engine::Texture>(4, 4);
        letter->name = "letter";
        rt.assets().add(letter);
        ASSERT_NO_FATAL_FAILURE(loadText("S", kScene));
    }
    // Dereferences without a check: the path must exist and its object must carry a MeshRenderer.
    MeshRenderer& renderer(const char* path) { return *rt.findPath(path)->get<MeshRenderer>(); }
};

TEST_F(Materials, RenderersNamingOneMaterialShareTheInstanceTheFirstOfThemDescribes) {
    auto& shared = renderer("a").sharedMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->name, "Letter");
    EXPECT_EQ(shared->shader, "Unlit/Transparent");
    EXPECT_EQ(shared->color(), (Color{1, 0, 0, 1})) << "b's own colour does not redefine it";
    EXPECT_EQ(shared->mainTexture->name, "letter");
    // Compares the instances themselves; an equal copy would not pass.
    EXPECT_EQ(renderer("b").sharedMaterial(), shared);
    EXPECT_EQ(renderer("sleeping").sharedMaterial(), shared) << "asked before its object ever woke";

    auto working = std::make_shared<engine::Texture>(4, 4);
    // Replacing the texture through a's material must show through b, while own, which began with
    // the same texture, keeps it because its material is separate.
    shared->mainTexture = working;
    EXPECT_EQ(renderer("b").sharedMaterial()->mainTexture, working);
    EXPECT_NE(renderer("own").sharedMaterial()->mainTexture, working);
}

TEST_F(Materials, ARendererWithoutANameHasItsOwnMaterialFromItsFields) {
    auto& own = renderer("own").sharedMaterial();
    EXPECT_NE(own, renderer("a").sharedMaterial());
    // The materials are separate but the texture is not: both hold the one instance from the asset
    // store.
    EXPECT_EQ(own->mainTexture, renderer("a").sharedMaterial()->mainTexture);
    EXPECT_EQ(own->shader, engine::Material::kDefaultShader);
    EXPECT_EQ(own->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(renderer("plain").sharedMaterial()->mainTexture, nullptr);
    // Having no name is not treated as a name in common, so two unnamed renderers do not share.
    EXPECT_NE(renderer("plain").sharedMaterial(), own);
}

TEST_F(Materials, ANewSceneGetsFreshMaterialsOfTheSameName) {
    // Taken by value, not by reference, because the reload below replaces the renderer it is read
    // from.
    auto before = renderer("a").sharedMaterial();
    // Green marks the old material; if the reload reused it, the colour would not be back to the
    // red of the scene text.
    before->setColor({0, 1, 0, 1});
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("S", &error)) << error;
    auto after = renderer("a").sharedMaterial();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->color(), (Color{1, 0, 0, 1}));
}

TEST(MaterialColours, NamedColoursAndTheMainColour) {
    engine::Material m;
    EXPECT_EQ(m.getColor("_Color"), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(m.hasColor("_Tint"));
    // An unset named colour reads as transparent black, whereas _Color starts as opaque white.
    EXPECT_EQ(m.getColor("_Tint"), (Color{0, 0, 0, 0}));
    m.setColor("_Tint", {0.1f, 0.2f, 0.3f, 0.4f});
    m.setColor("_Color", {0, 0, 0, 1});
    EXPECT_EQ(m.getColor("_Tint"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // _Color and the main colour are one value: setting it by name changes what color() returns.
    EXPECT_EQ(m.color(), (Color{0, 0, 0, 1}));
}

// Compares axis by axis with a small tolerance, since rotations leave rounding errors where the
// exact answer is 0.
void expectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(RendererBounds, WorldBoxesFollowPositionRotationScaleAndParents) {
    engine::Runtime rt;
    engine::Object& parent = rt.createObject("parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localScale = {2, 2, 2};
    engine::Object& quad = rt.createObject("quad", &parent);
    quad.transform().localScale = {3, 1, 1};
    quad.transform().setLocalEulerAngles({0, 0, 90});
    auto& mesh = quad.add<MeshRenderer>();
    // 3 x 1 turned a quarter about z is 1 x 3, then doubled, around (10, 0, 0).
    expectNear(mesh.bounds().center, {10, 0, 0});
    expectNear(mesh.bounds().size, {2, 6, 0});

    engine::Object& sprite = rt.createObject("sprite");
    sprite.transform().localPosition = {0, 1, 5};
    auto& s = sprite.add<engine::SpriteRenderer>();
    // Without a sprite the box has no size, and asking for it is still allowed.
    expectNear(s.bounds().size, {0, 0, 0});
    auto pic = std::make_shared<engine::Sprite>();
    pic->width = 200;
    pic->height = 50;
    s.sprite = pic;
    s.flipX = true;
    expectNear(s.bounds().center, {0, 1, 5});
    // 200 x 50 pixels become 2 x 0.5 units, so 100 pixels make a unit. The flip neither turns the
    // width negative nor moves the centre.
    expectNear(s.bounds().size, {2, 0.5f, 0});
    sprite.transform().setLocalEulerAngles({0, 90, 0});
    // A quarter turn about y lays the width along z, leaving x with none.
    expectNear(s.bounds().size, {0, 0.5f, 2});
}

}  // namespace
