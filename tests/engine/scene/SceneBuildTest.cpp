// A good scene file builds exactly what it says: fields as written, defaults where it says nothing,
// references to the right objects, the hierarchy and transforms, and the lifecycle only where due.

#include <gtest/gtest.h>

#include <memory>

#include "Probe.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"

using engine::Object;
using engine::Runtime;
using engine::Vec3;

namespace {

// Loose enough for the single-precision rounding that rotation and parent scale add, yet far
// smaller than any difference these tests look for.
constexpr float kTol = 1e-4f;

void expectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, kTol);
    EXPECT_NEAR(got.y, want.y, kTol);
    EXPECT_NEAR(got.z, want.z, kTol);
}

// The json delimiter is needed because the text holds )" inside "(4, 5, 6)", which would end a
// plain raw string early. Speed and offset are written as strings on purpose, to go through the
// text form of those codecs, and main carries two Probes so that one can be full and the other
// nearly bare.
constexpr const char* kGarden = R"json({"comment": "every kind of field once", "objects": [
  {"id": "canvas", "name": "Canvas", "tag": "UI", "position": [10, 0, 0], "rotation": [0, 0, 90], "scale": [2, 2, 2]},
  {"id": "pic", "name": "Picture", "parent": "canvas", "position": [1, 0, 0], "rotation": [0, 0, 30],
   "components": [{"type": "UiImage", "color": "#FF000080", "raycastTarget": false}]},
  {"id": "hidden", "parent": "canvas", "active": false, "components": [{"type": "Probe", "label": "hidden"}]},
  {"id": "main", "components": [
    {"type": "Probe", "label": "full", "count": 7, "speed": "2.5", "visible": false, "mood": "Sleepy",
     "offset": "(4, 5, 6)", "tint": [0.5, 0.25, 0], "targets": ["pic", "hidden", null], "buddy": "canvas",
     "image": "pic", "sprite": "star"},
    {"type": "Probe", "label": "sparse", "enabled": false}]}
]})json";

class GoodScene : public ::testing::Test {
protected:
    void SetUp() override {
        star->name = "star";
        // The sprite has to be in the store before the load, since "star" is looked up by name
        // while the scene is being prepared.
        rt.assets().add(star);
        rt.scenes().registerText("Garden", kGarden);
        // Emptied before the load, not after it, so the lines written by the load stay in the
        // journal for the lifecycle tests to read.
        ProbeJournal::take();
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Garden", &error)) << error;
        canvas = rt.findPath("Canvas");
        pic = rt.findPath("Canvas/Picture");
        hidden = rt.findPath("Canvas/hidden");
        main = rt.findPath("main");
        ASSERT_TRUE(canvas && pic && hidden && main);
        auto probes = main->getAll<Probe>();
        // Components come back in file order, which is what lets index 0 stand for the full Probe
        // and 1 for the sparse one; the size is asserted first because both are indexed right
        // after.
        ASSERT_EQ(probes.size(), 2u);
        full = probes[0];
        sparse = probes[1];
    }

    Runtime rt;
    std::shared_ptr<engine::Sprite> star = std::make_shared<engine::Sprite>();
    // Non-owning pointers into the first Garden instance. Loading a scene again destroys these
    // objects, so a test that does so must not follow them afterwards.
    Object *canvas = nullptr, *pic = nullptr, *hidden = nullptr, *main = nullptr;
    Probe *full = nullptr, *sparse = nullptr;
};

TEST_F(GoodScene, FieldsAreSetAsWrittenAndReferencesResolveToTheBuiltObjects) {
    EXPECT_EQ(full->label, "full");
    EXPECT_EQ(full->count, 7);
    EXPECT_FLOAT_EQ(full->speed, 2.5f);
    EXPECT_FALSE(full->visible);
    EXPECT_EQ(full->mood, Mood::Sleepy);
    expectNear(full->offset, {4, 5, 6});
    EXPECT_EQ(full->tint, (engine::Color{0.5f, 0.25f, 0, 1})) << "three numbers leave the colour opaque";
    ASSERT_EQ(full->targets.size(), 3u);
    EXPECT_EQ(full->targets[0].get(), pic);
    EXPECT_EQ(full->targets[1].get(), hidden) << "inactive objects can be referred to";
    // A null entry keeps its place as an empty reference instead of being dropped, hence three
    // entries for two named objects.
    EXPECT_EQ(full->targets[2], nullptr);
    EXPECT_EQ(full->buddy.get(), canvas);
    // The file writes the same kind of id here as for buddy, but the field's type asks for a
    // component, so the reference lands on the UiImage carried by pic.
    EXPECT_EQ(full->image.get(), pic->get<engine::UiImage>());
    EXPECT_EQ(full->sprite, star) << "the asset is the store's shared one, not a copy";

    auto* img = pic->get<engine::UiImage>();
    EXPECT_NEAR(img->color.r, 1, kTol);
    EXPECT_NEAR(img->color.g, 0, kTol);
    // The last two digits of #FF000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(img->color.a, 128 / 255.0f, kTol);
    EXPECT_FALSE(img->raycastTarget);
    EXPECT_FLOAT_EQ(img->fillAmount, 1) << "unwritten field of an engine component";
}

TEST_F(GoodScene, FieldsTheFileLeavesOutKeepTheirDefaults) {
    const engine::TypeInfo* type = sparse->typeInfo();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "Probe");
    const engine::Value defaults = type->defaults();
    ASSERT_EQ(defaults.asObject().size(), type->fields.size());
    for (auto& f : type->fields) {
        if (f.name == "label") continue;  // the one field the file writes
        SCOPED_TRACE(f.name);
        ASSERT_NE(defaults.find(f.name), nullptr);
        // Comparing the text forms lets one loop cover fields of every type, and a field added to
        // the registration is checked without touching this test.
        EXPECT_EQ(f.get(sparse).toText(), defaults.find(f.name)->toText());
    }
    // And the defaults are the constructor's, not whatever a decoder would leave behind.
    EXPECT_EQ(defaults.find("count")->toText(), "3");
    // Literal values guard against the loop above passing because both sides went wrong in the
    // same way; they match the initialisers in Probe.hpp.
    EXPECT_EQ(defaults.find("mood")->toText(), "Happy");
    EXPECT_EQ(defaults.find("offset")->toText(), "(1, 2, 3)");
    EXPECT_EQ(defaults.find("buddy")->toText(), "null");
}

TEST_F(GoodScene, HierarchyNamesTagsAndTransformsFollowTheFile) {
    EXPECT_EQ(rt.roots(), (std::vector<Object*>{canvas, main}));
    EXPECT_EQ(canvas->children(), (std::vector<Object*>{pic, hidden})) << "children in file order";
    EXPECT_EQ(canvas->tag(), "UI");
    EXPECT_EQ(pic->tag(), "Untagged");
    EXPECT_EQ(hidden->name(), "hidden") << "the name defaults to the id";
    EXPECT_EQ(rt.sceneName(), "Garden");

    // Local values are the file's; the world ones go through the rotated, scaled canvas.
    expectNear(pic->transform().localPosition, {1, 0, 0});
    expectNear(pic->transform().localEulerAngles(), {0, 0, 30});
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by the canvas position to (10, 2, 0). The turns add up to 90 + 30 = 120.
    expectNear(pic->transform().position(), {10, 2, 0});
    expectNear(pic->transform().eulerAngles(), {0, 0, 120});
    expectNear(pic->transform().lossyScale(), {2, 2, 2});
}

TEST_F(GoodScene, OnlyActiveObjectsAndEnabledComponentsGetTheirLifecycle) {
    EXPECT_EQ(ProbeJournal::take(), (std::vector<std::string>{"full.create", "full.enable", "sparse.create"}))
        << "a disabled component is created but not enabled; one on an inactive object waits";
    EXPECT_FALSE(hidden->activeSelf());
    // A search by name passes over inactive objects, although findPath did return this one in
    // SetUp.
    EXPECT_EQ(rt.find("hidden"), nullptr);
    EXPECT_TRUE(full->isActiveAndEnabled());
    EXPECT_FALSE(sparse->enabled());
    EXPECT_FALSE(sparse->isActiveAndEnabled());

    hidden->setActive(true);
    // Sparse already had its create step during the load, so enabling it adds only an enable line,
    // whereas hidden gets both.
    sparse->setEnabled(true);
    EXPECT_EQ(ProbeJournal::take(), (std::vector<std::string>{"hidden.create", "hidden.enable", "sparse.enable"}));
}

TEST_F(GoodScene, ReplacingTheSceneTakesTheOldObjectsAway) {
    // A Ref can be asked whether its object still exists; the raw canvas pointer is dangling after
    // the reload and could not be tested.
    engine::Ref<Object> old = canvas->ref();
    ASSERT_TRUE(rt.loadSceneNow("Garden"));
    EXPECT_FALSE(old) << "the first instance is gone";
    // Garden describes four objects, so eight would mean that the old instance was still there.
    EXPECT_EQ(rt.objectCount(), 4u);
    auto j = ProbeJournal::take();
    // The first three lines come from the load in SetUp. The old components are then shut down
    // before the new ones are created, and the old sparse gets no disable line because it was
    // never enabled.
    EXPECT_EQ(j, (std::vector<std::string>{"full.create", "full.enable", "sparse.create", "full.disable", "full.destroy",
                                           "sparse.destroy", "full.create", "full.enable", "sparse.create"}));
}

// Checking a file and building it must look assets up in the same store, or a file that passed the
// check builds with empty fields.
TEST(TwoRuntimes, ASceneTakesItsAssetsFromTheRuntimeThatLoadsIt) {
    Runtime first;
    auto star = std::make_shared<engine::Sprite>();
    star->name = "star";
    first.assets().add(star);
    first.scenes().registerText("S", R"({"objects": [{"id": "pic", "components": [{"type": "UiImage", "sprite": "star"}]}]})");
    // Nothing is added to this runtime's store, so a load through first that consulted the current
    // runtime instead would not find star.
    Runtime second;  // now the current one
    std::string error;
    ASSERT_TRUE(first.loadSceneNow("S", &error)) << error;
    EXPECT_EQ(first.findPath("pic")->get<engine::UiImage>()->sprite, star);
}

TEST(Templates, EachInstanceRefersWithinItselfAndHangsUnderTheGivenParent) {
    Runtime rt;
    // Templates are registered under the templates/ prefix but instantiated by the bare name.
    rt.scenes().registerText("templates/Badge", R"({"objects": [
        {"id": "badge", "name": "Badge", "components": [{"type": "Probe", "label": "badge", "buddy": "icon", "image": "icon"}]},
        {"id": "icon", "name": "Icon", "parent": "badge", "position": [0, 5, 0], "components": [{"type": "UiImage"}]}]})");
    Object& shelf = rt.createObject("Shelf");
    shelf.transform().localPosition = {100, 0, 0};
    ProbeJournal::take();
    Object* a = rt.instantiateTemplate("Badge", &shelf);
    Object* b = rt.instantiateTemplate("Badge", &shelf);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), &shelf);
    EXPECT_EQ(shelf.children(), (std::vector<Object*>{a, b}));
    for (Object* badge : {a, b}) {
        Object* icon = badge->findChild("Icon");
        ASSERT_NE(icon, nullptr);
        auto* probe = badge->get<Probe>();
        // Both instances come from the same ids. If those were resolved across instances, one
        // badge could end up pointing at the other's icon.
        EXPECT_EQ(probe->buddy.get(), icon);
        EXPECT_EQ(probe->image.get(), icon->get<engine::UiImage>());
        // The shelf gives 100 in x and the icon 5 in y; the badge between them has no position of
        // its own and adds nothing.
        expectNear(icon->transform().position(), {100, 5, 0});
    }
    EXPECT_EQ(ProbeJournal::take(), (std::vector<std::string>{"badge.create", "badge.enable", "badge.create", "badge.enable"}))
        << "a template's lifecycle runs inside the call";
}

}  // namespace
