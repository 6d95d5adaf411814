// Assets by name: names stay inside their folder, pictures are read from disk once and shared, and
// releasing unused assets drops exactly those nothing holds.

#include <gtest/gtest.h>

#include <memory>

#include "Probe.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"

using engine::AssetStore;
using engine::Runtime;
using engine::Sprite;

namespace {

const std::string kFixtures = HANGUL_TEST_DIR "/engine/scene/fixtures";

// Makes a sprite that has a name and no file behind it, for tests that add assets to the store
// directly.
std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

TEST(AssetNames, NamesThatReachOutsideTheirFolderAreRefused) {
    AssetStore store;
    store.setContentRoot(kFixtures);
    std::string error;
    // The first one would otherwise resolve to fixtures/sprites/../sprites/dot.png, a real picture.
    for (const std::string& name : std::initializer_list<std::string>{"../sprites/dot", "../x", "a/b", "a\\b", "..", ".", "", std::string(201, 'a'),
                                   std::string("dot\0x", 5)}) {
        // The list covers path separators of both kinds, dot names, an empty name and one of 201
        // characters. The last is built with its length, so it keeps its zero byte; cut off there
        // it would read "dot", which exists.
        SCOPED_TRACE(name);
        for (const char* kind : {Sprite::kKind, engine::AudioClip::kKind}) {
            error.clear();
            EXPECT_EQ(store.load(kind, name, error), nullptr);
            EXPECT_EQ(error, "bad " + std::string(kind) + " name '" + name + "'");
        }
    }
    // Refused names leave no entry in the store, and the plain name still loads from it
    // afterwards.
    EXPECT_EQ(store.loadedCount(), 0u);
    EXPECT_NE(store.load<Sprite>("dot", error), nullptr) << error;
}

TEST(AssetNames, PicturesAreReadFromTheirHeaderOnceAndShared) {
    AssetStore store;
    store.setContentRoot(kFixtures);
    std::string error;
    auto dot = store.load<Sprite>("dot", error);
    ASSERT_NE(dot, nullptr) << error;
    // Width and height differ in this picture, so mixing them up would show.
    EXPECT_EQ(dot->width, 2);
    EXPECT_EQ(dot->height, 3);
    EXPECT_EQ(dot->name, "dot");
    EXPECT_EQ(store.load<Sprite>("dot", error), dot);
    EXPECT_EQ(store.loadedCount(), 1u);

    // Each case fails for a different reason: a file that is there but is no PNG, a name with no
    // file, a name that exists as a picture but not as a sound, and a kind the store does not
    // know.
    struct Case {
        const char* kind;
        const char* name;
        const char* reason;
    } cases[] = {
        {Sprite::kKind, "fake", "fake.png: not a readable PNG ("},
        {Sprite::kKind, "absent", "missing sprite 'absent'"},
        {engine::AudioClip::kKind, "dot", "missing sound 'dot'"},
        {"hologram", "dot", "unknown asset kind 'hologram'"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        error.clear();
        EXPECT_EQ(store.load(c.kind, c.name, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(store.loadedCount(), 1u) << "failures are not cached";
}

TEST(AssetNames, ASceneFileReachesPicturesThroughTheContentRoot) {
    Runtime rt;
    rt.setContentRoot(kFixtures);
    std::string error;
    // No text is registered for "Picture", so the scene itself is also read from the content root,
    // and the picture it names comes from there too.
    ASSERT_TRUE(rt.loadSceneNow("Picture", &error)) << error;
    auto* img = rt.findPath("pic")->get<engine::UiImage>();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->height, 3);
    EXPECT_EQ(img->sprite, rt.assets().load<Sprite>("dot", error));
}

TEST(AssetRelease, OnlyAssetsNothingHoldsAreDropped) {
    Runtime rt;
    // The sprites are temporaries, so after this loop the store has the last reference to each.
    // What happens next depends on who takes another one.
    for (const char* n : {"held", "inScene", "loose1", "loose2"}) rt.assets().add(sprite(n));
    std::string error;
    // Two holders of different kinds: this pointer keeps "held", and the Probe's sprite field will
    // keep "inScene" once the scene is loaded.
    auto held = rt.assets().load<Sprite>("held", error);
    rt.scenes().registerText("S", R"({"objects": [{"id": "p", "components": [{"type": "Probe", "sprite": "inScene"}]}]})");
    rt.scenes().registerText("Empty", R"({"objects": []})");
    ASSERT_TRUE(rt.loadSceneNow("S"));

    EXPECT_EQ(rt.assets().releaseUnused(), 2);
    EXPECT_TRUE(rt.assets().isLoaded(Sprite::kKind, "held"));
    EXPECT_TRUE(rt.assets().isLoaded(Sprite::kKind, "inScene")) << "a live component's field holds it";
    EXPECT_FALSE(rt.assets().isLoaded(Sprite::kKind, "loose1"));
    EXPECT_FALSE(rt.assets().isLoaded(Sprite::kKind, "loose2"));
    // A second call right after the first finds nothing, as the loose assets are gone and the
    // other two are still held.
    EXPECT_EQ(rt.assets().releaseUnused(), 0);

    // Loading another scene destroys the Probe and with it the last outside reference to
    // "inScene". The local pointer is untouched by this and keeps "held" until it is reset below.
    ASSERT_TRUE(rt.loadSceneNow("Empty"));
    EXPECT_EQ(rt.assets().releaseUnused(), 1) << "the scene that held it is gone";
    EXPECT_TRUE(rt.assets().isLoaded(Sprite::kKind, "held"));
    held.reset();
    EXPECT_EQ(rt.assets().releaseUnused(), 1);
    EXPECT_EQ(rt.assets().loadedCount(), 0u);
}

TEST(AssetRelease, AssetsAreKeptApartByKind) {
    AssetStore store;
    // The kind is part of the key. If the name alone were used, the clip would replace the sprite
    // and the count would be 1.
    store.add(sprite("same"));
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "same";
    store.add(clip);
    EXPECT_EQ(store.loadedCount(), 2u);
    std::string error;
    EXPECT_EQ(store.load<engine::AudioClip>("same", error), clip);
    EXPECT_NE(store.load<Sprite>("same", error), nullptr);
}

}  // namespace
