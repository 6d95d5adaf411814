// What a registration gives: static classes reached by name without an instance, and derived
// types that have every field and operation of their registered base.

#include <gtest/gtest.h>

#include "Gadgets.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/SceneRegistry.hpp"

using engine::Object;
using engine::Runtime;
using engine::TypeInfo;
using engine::TypeRegistry;
using engine::Value;

namespace {

// Throws when the name is missing, so a lost registration fails with its name instead of a null
// dereference. The reference points at the registry's own entry, which lets tests compare types by
// address.
const TypeInfo& typeNamed(std::string_view name) {
    const TypeInfo* t = TypeRegistry::instance().find(name);
    if (!t) throw std::runtime_error("not registered: " + std::string(name));
    return *t;
}

// The steps build on each other through shared static state: best goes from 12 to 17 and back to
// 0, and later checks rely on those values.
TEST(StaticClass, FieldsAndOperationsWorkWithoutAnInstance) {
    const TypeInfo& board = typeNamed("Scoreboard");
    EXPECT_TRUE(board.isStatic);
    // A static class is never instantiated, so it has no factory.
    EXPECT_FALSE(board.factory);
    EXPECT_EQ(TypeRegistry::instance().find(typeid(Scoreboard)), &board);

    std::string error;
    auto& ctx = engine::runtimeDecodeContext();
    // The null stands where an instance would go, since static members need none. Text is decoded
    // by the field's type, as it is for arguments.
    ASSERT_TRUE(board.field("best")->set(nullptr, Value("12"), ctx, error)) << error;
    ASSERT_TRUE(board.field("pace")->set(nullptr, Value("Fast"), ctx, error)) << error;
    EXPECT_EQ(Scoreboard::best, 12);
    EXPECT_EQ(Scoreboard::pace, Pace::Fast);
    EXPECT_EQ(board.field("best")->get(nullptr).toText(), "12");
    bool equal = false;
    ASSERT_TRUE(board.field("pace")->equals(nullptr, Value("Fast"), ctx, equal, error));
    EXPECT_TRUE(equal);

    // A number is not converted for a string field.
    EXPECT_FALSE(board.field("player")->set(nullptr, Value(5), ctx, error));
    EXPECT_EQ(error, "expected a string, got a number 5");
    EXPECT_EQ(Scoreboard::player, "nobody") << "a refused value leaves the field alone";

    // version was registered from a getter function alone, so it can be read like a field but
    // refuses every write.
    EXPECT_FALSE(board.field("version")->set(nullptr, Value(4), ctx, error));
    EXPECT_EQ(error, "version is read-only");
    EXPECT_EQ(board.field("version")->get(nullptr).toText(), "3");

    Value result;
    // Bump adds 5 to the 12 set through the field, and its int return value comes back as 17.
    ASSERT_TRUE(board.op("Bump", 1)->call(nullptr, std::vector<Value>{"5"}, ctx, result, error)) << error;
    EXPECT_EQ(result.toText(), "17");
    ASSERT_TRUE(board.op("Reset")->call(nullptr, {}, ctx, result, error)) << error;
    EXPECT_EQ(Scoreboard::best, 0);
    // Looking up Bump without a count finds it even though no arguments follow. The operation's
    // own count check then refuses the call, with a message that does not name the operation.
    EXPECT_FALSE(board.op("Bump")->call(nullptr, {}, ctx, result, error));
    EXPECT_EQ(error, "expects 1 argument(s), got 0");

    // For a static class the defaults are read from the live members. The four entries are best,
    // player, pace and the read-only version.
    const Value now = board.defaults();
    EXPECT_EQ(now.find("player")->toText(), "nobody");
    EXPECT_EQ(now.find("version")->toText(), "3");
    EXPECT_EQ(now.asObject().size(), 4u);
}

TEST(StaticClass, IsNotAComponentASceneFileCanAdd) {
    Runtime rt;
    // Scoreboard is in the registry, so being registered is not enough for a scene: the loader
    // refuses it as a component. The error gives the scene's name and the path of the offending
    // value in the JSON.
    rt.scenes().registerText("S", R"({"objects": [{"id": "a", "components": [{"type": "Scoreboard"}]}]})");
    std::string error;
    EXPECT_FALSE(rt.loadSceneNow("S", &error));
    EXPECT_EQ(error, "<S>: /objects/0/components/0/type: unknown component 'Scoreboard'");
}

TEST(BaseRegistration, ADerivedTypeHasTheFieldsAndOperationsOfItsBase) {
    const TypeInfo& bird = typeNamed("Bird");
    const TypeInfo& creature = typeNamed("Creature");
    EXPECT_TRUE(bird.isA(creature));
    EXPECT_FALSE(creature.isA(bird));
    ASSERT_NE(bird.field("hp"), nullptr);
    // The pointers are equal, so Bird finds Creature's own field entry and not a duplicate.
    EXPECT_EQ(bird.field("hp"), creature.field("hp")) << "one registration, shared";
    EXPECT_EQ(creature.field("wingspan"), nullptr);
    EXPECT_TRUE(bird.hasOp("Hurt"));
    EXPECT_EQ(bird.op("Hurt", 1), creature.op("Hurt", 1));
    EXPECT_NE(bird.op("Speak"), creature.op("Speak")) << "its own registration hides the base's";

    const Value defaults = bird.defaults();
    EXPECT_EQ(defaults.find("hp")->toText(), "10");
    EXPECT_EQ(defaults.find("voice")->toText(), "...");
    // The field is a float, and 0.3f widened to double is about 0.300000012. The text must still
    // be the short form.
    EXPECT_EQ(defaults.find("wingspan")->toText(), "0.3");

    Runtime rt;
    Bird& b = rt.createObject("B").add<Bird>();
    Value result;
    std::string error;
    auto& ctx = engine::runtimeDecodeContext();
    // The result pointer may be null when the caller does not want the value. Hurt takes the
    // default 10 down to 6, which Health then reads from the same Bird.
    ASSERT_TRUE(engine::callOperation(b, "Hurt", std::vector<Value>{"4"}, ctx, nullptr, &error)) << error;
    ASSERT_TRUE(engine::callOperation(b, "Health", {}, ctx, &result, &error)) << error;
    EXPECT_EQ(result.toText(), "6");
    ASSERT_TRUE(engine::callOperation(b, "Speak", {}, ctx, &result, &error));
    EXPECT_EQ(result.toText(), "tweet") << "the derived type's own registration comes first";
    // A plain Creature still answers with its own voice, so Bird's Speak has not replaced the
    // base's entry.
    Creature& c = rt.createObject("C").add<Creature>();
    ASSERT_TRUE(engine::callOperation(c, "Speak", {}, ctx, &result, &error));
    EXPECT_EQ(result.toText(), "...");
}

TEST(BaseRegistration, SceneFilesCopiesAndLookupsSeeTheBase) {
    Runtime rt;
    // Components refer to other objects by id, here robin, while findPath uses the name, Robin.
    // Nest's resident is typed Creature, so loading has to find a component of that type on the
    // object named.
    rt.scenes().registerText("Yard", R"({"objects": [
        {"id": "robin", "name": "Robin", "components": [{"type": "Bird", "hp": 3, "voice": "chirp", "wingspan": 0.25}]},
        {"id": "nest", "name": "Nest", "components": [{"type": "Nest", "resident": "robin"}]},
        {"id": "stone", "name": "Stone"}]})");
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Yard", &error)) << error;
    Object* robin = rt.findPath("Robin");
    auto* bird = robin->get<Bird>();
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->hp, 3);
    EXPECT_EQ(bird->voice, "chirp");
    EXPECT_FLOAT_EQ(bird->wingspan, 0.25f);
    EXPECT_EQ(robin->get("Creature"), bird) << "found by its base's name";
    EXPECT_EQ(rt.findPath("Nest")->get<Nest>()->resident.get(), bird) << "a base-typed reference takes the derived one";

    // Differs from both the file's 3 and the default 10, so the copy can only get 8 from the live
    // component.
    bird->hp = 8;
    Object& copy = rt.copy(*robin);
    ASSERT_NE(copy.get<Bird>(), nullptr);
    EXPECT_EQ(copy.get<Bird>()->hp, 8) << "the base's fields are copied too";
    EXPECT_EQ(copy.get<Bird>()->voice, "chirp");

    // The stone object exists but carries no components, so the refusal is about the missing
    // Creature and not an unknown id. Indexes in the path start at 0, so objects/1 is the nest.
    rt.scenes().registerText("Bad", R"({"objects": [
        {"id": "stone"}, {"id": "nest", "components": [{"type": "Nest", "resident": "stone"}]}]})");
    EXPECT_FALSE(rt.loadSceneNow("Bad", &error));
    EXPECT_EQ(error, "<Bad>: /objects/1/components/0/resident: object 'stone' has no Creature");
}

TEST(BaseRegistration, APlainStructAComponentIsBuiltOnGivesItsFields) {
    Runtime rt;
    // The outer name belongs to the object and the inner one is Runner's own field.
    rt.scenes().registerText("Track", R"({"objects": [
        {"id": "ann", "name": "Ann", "components": [{"type": "Runner", "name": "Ann", "laps": 4, "best": 61.5}]}]})");
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Track", &error)) << error;
    Object* ann = rt.findPath("Ann");
    auto* runner = ann->get<Runner>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->laps, 4);
    EXPECT_FLOAT_EQ(runner->best, 61.5f);
    EXPECT_EQ(runner->name, "Ann");
    const TypeInfo& type = typeNamed("Runner");
    // The caller passes the Runner itself. Reading laps must still account for where Tally sits
    // inside it.
    EXPECT_EQ(type.field("laps")->get(runner).toText(), "4");

    // Changed after loading, so the copy must read the current 5 and not the file's 4.
    runner->laps = 5;
    Object& copy = rt.copy(*ann);
    EXPECT_EQ(copy.get<Runner>()->laps, 5);
    EXPECT_FLOAT_EQ(copy.get<Runner>()->best, 61.5f);
    EXPECT_EQ(runner->laps, 5) << "the copy wrote only itself";
}

}  // namespace
