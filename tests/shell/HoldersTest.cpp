/*
 * Checks that records made of lists can be read from scene text, written back, compared and
 * copied, including object references, assets and records inside records. HolderProbe carries the
 * game's records as registered fields, and the fixture builds a small board scene around whatever
 * field text a test supplies. Knob is a record of the test's own, used to call the codec directly
 * without a scene. The later tests call the records' own methods and use the fixture for its
 * runtime and log.
 */
#include "ShellFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/Record.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/SecondStepArray2.hpp"
#include "shell/SecondStepArray_AudioClip.hpp"
#include "shell/SecondStepArray_AudioSource.hpp"
#include "shell/SecondStepArray_Int.hpp"
#include "shell/SecondStepArray_Story.hpp"
#include "shell/SecondStepArray_Vector3.hpp"
#include "shell/StorageSoundAndImage.hpp"
#include "shell/ThirdStepArray.hpp"

using engine::Value;

// A record whose members have defaults worth keeping. Outside the unnamed namespace, because there
// the members of its codec that this file never calls would be unused-function errors.
struct Knob {
    // The defaults differ from zero and from empty, so a test can tell a default that was kept
    // from a member that was merely cleared.
    int turns = 5;
    float level = 0.5f;
    std::string label = "knob";
    engine::Ref<engine::Object> target;
};

namespace {

// Holds the game's records the way a scene component would.
class HolderProbe : public engine::Component {
public:
    std::vector<SecondStepArray_AudioSource> players;
    std::vector<ThirdStepArray> grid;
    std::vector<SecondStepArray_Story> story;
    std::vector<SecondStepArray_AudioClip> clips;
    std::vector<SecondStepArray_Vector3> paths;
    // A single record and not a list, so both shapes of field are covered.
    SecondStepArray_Int counts;
};

}  // namespace

HANGUL_RECORD_TYPE(Knob);
// These names are the keys that a Knob accepts when it is read; a key that is not listed makes the
// read fail.
HANGUL_RECORD(Knob, field("turns", &Knob::turns), field("level", &Knob::level), field("label", &Knob::label),
              field("target", &Knob::target));

// Registration is what lets scene text name HolderProbe as a component type and lets field() find
// its members in the type registry.
HANGUL_REGISTER(HolderProbe) {
    type.field("players", &HolderProbe::players)
        .field("grid", &HolderProbe::grid)
        .field("story", &HolderProbe::story)
        .field("clips", &HolderProbe::clips)
        .field("paths", &HolderProbe::paths)
        .field("counts", &HolderProbe::counts);
}

namespace {

class Holders : public ShellFixture {
public:
    // The board and its actor are one tree; the two players stand outside it.
    static std::string scene(const std::string& probeFields) {
        // probeFields follows a comma, so it must hold at least one field and must not begin with
        // a comma itself.
        return R"({"objects": [
          {"id": "board", "components": [{"type": "HolderProbe", )" + probeFields + R"(}]},
          {"id": "actor", "parent": "board"},
          {"id": "voiceA", "components": [{"type": "AudioSource"}]},
          {"id": "voiceB", "components": [{"type": "AudioSource"}]}]})";
    }
    // Registers the text under the same name on each call, so a test can load one board after
    // another. On failure it returns false and puts the reason in error, if one is passed.
    bool load(const std::string& probeFields, std::string* error = nullptr) {
        rt.scenes().registerText("Board", scene(probeFields));
        return rt.loadSceneNow("Board", error);
    }
    // Call this after a successful load; it follows the lookups without checking them.
    HolderProbe& probe() { return *rt.findPath("board")->get<HolderProbe>(); }
    // Gives the registered description of a field, through which its value is read and compared
    // without naming the member's type.
    const engine::FieldInfo& field(const char* name) { return *engine::TypeRegistry::instance().find("HolderProbe")->field(name); }
};

// Mixes the shapes that a reader has to cope with: a filled list, an empty one, a record with no
// keys, null entries in lists of objects and sounds, and a vector written once as an array and
// once as text.
const std::string kFullBoard = R"(
    "players": [{"sound": ["voiceA", "voiceB"]}, {"sound": []}, {}],
    "grid": [{"SecondStep_Obj": [{"obj": ["actor", "voiceA", null]}, {}]}],
    "story": [{"noStoryAudio": [3, 1], "actorMotion": ["actor"], "nameAnimator": ["Walk"], "timeMotionPlay": [1.5],
               "timeWait": [0.25], "noNowCam": [2]}],
    "clips": [{"sound": ["voice", null]}],
    "paths": [{"v3Pos": [[1, 2, 3], "4, 5, 6"]}],
    "counts": {"no": [7, 8]})";

TEST_F(Holders, SceneFieldsReadListsOfRecordsWithReferencesAssetsAndNesting) {
    std::string error;
    ASSERT_TRUE(load(kFullBoard, &error)) << error;
    HolderProbe& p = probe();
    auto* a = rt.findPath("voiceA")->get<engine::AudioSource>();
    auto* b = rt.findPath("voiceB")->get<engine::AudioSource>();
    // The scene text names the actor by its bare id, while the path lookup has to go through its
    // parent.
    engine::Object* actor = rt.findPath("board/actor");

    ASSERT_EQ(p.players.size(), 3u);
    ASSERT_EQ(p.players[0].sound.size(), 2u);
    // The text names an object, but the field holds an AudioSource, so the reference ends at the
    // component on that object.
    EXPECT_EQ(p.players[0].sound[0].get(), a);
    EXPECT_EQ(p.players[0].sound[1].get(), b);
    EXPECT_TRUE(p.players[1].sound.empty());
    EXPECT_TRUE(p.players[2].sound.empty()) << "a record with no keys keeps its defaults";

    ASSERT_EQ(p.grid.size(), 1u);
    ASSERT_EQ(p.grid[0].SecondStep_Obj.size(), 2u);
    const auto& row = p.grid[0].SecondStep_Obj[0].obj;
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].get(), actor);
    EXPECT_EQ(row[1].get(), rt.findPath("voiceA"));
    // A null entry keeps its place in the list as an empty reference, so the entries after it
    // would not move up.
    EXPECT_EQ(row[2], nullptr);

    ASSERT_EQ(p.story.size(), 1u);
    const SecondStepArray_Story& s = p.story[0];
    EXPECT_EQ(s.noStoryAudio, (std::vector<int>{3, 1}));
    ASSERT_EQ(s.actorMotion.size(), 1u);
    EXPECT_EQ(s.actorMotion[0].get(), actor);
    EXPECT_EQ(s.nameAnimator, std::vector<std::string>{"Walk"});
    EXPECT_EQ(s.timeMotionPlay, std::vector<float>{1.5f});
    EXPECT_EQ(s.timeWait, std::vector<float>{0.25f});
    EXPECT_EQ(s.noNowCam, std::vector<int>{2});

    ASSERT_EQ(p.clips.size(), 1u);
    ASSERT_EQ(p.clips[0].sound.size(), 2u);
    ASSERT_NE(p.clips[0].sound[0], nullptr);
    EXPECT_EQ(p.clips[0].sound[0]->name, "voice");
    EXPECT_EQ(p.clips[0].sound[1], nullptr);

    ASSERT_EQ(p.paths.size(), 1u);
    EXPECT_EQ(p.paths[0].v3Pos, (std::vector<engine::Vec3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(p.counts.no, (std::vector<int>{7, 8}));
}

TEST_F(Holders, AFaultInsideARecordFailsTheSceneAndSaysWhere) {
    // The reason is built from the outside in. "/players: [0]: sound: [0]:" leads through the
    // field, the record's index, the member in that record and the index in its list, and then
    // comes the fault itself. Nested records add more steps, as the grid case shows.
    const std::pair<std::string, std::string> cases[] = {
        {R"("players": [{"sounds": ["voiceA"]}])", "/players: [0]: unknown key 'sounds'"},
        {R"("players": [{"sound": ["actor"]}])", "/players: [0]: sound: [0]: object 'actor' has no AudioSource"},
        {R"("players": [{"sound": ["ghost"]}])", "/players: [0]: sound: [0]: no object with id 'ghost'"},
        {R"("players": ["voiceA"])", "/players: [0]: expected an object, got a string voiceA"},
        {R"("grid": [{"SecondStep_Obj": [{"obj": [4]}]}])", "/grid: [0]: SecondStep_Obj: [0]: obj: [0]: expected an object id"},
        {R"("story": [{"timeWait": ["soon"]}])", "/story: [0]: timeWait: [0]: expected a number"},
        {R"("clips": [{"sound": ["silence"]}])", "/clips: [0]: sound: [0]: missing sound 'silence'"},
        {R"("counts": [7])", "/counts: expected an object, got an array"},
    };
    for (auto& [fields, reason] : cases) {
        std::string error;
        EXPECT_FALSE(load(fields, &error)) << fields;
        // Searched for within the message, because the loader may put more text around it.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST_F(Holders, RecordsWriteBackCompareAndFollowACopiedTree) {
    std::string error;
    ASSERT_TRUE(load(kFullBoard, &error)) << error;
    HolderProbe& p = probe();

    const Value players = field("players").get(&p);
    ASSERT_TRUE(players.isArray());
    const Value* sound = players.asArray()[0].find("sound");
    ASSERT_NE(sound, nullptr);
    // A component reference is written as the name of its object, and the text form of a list uses
    // round brackets.
    EXPECT_EQ(sound->toText(), R"(("voiceA", "voiceB"))");
    for (const char* name : {"players", "grid", "story", "clips", "paths", "counts"}) {
        bool equal = false;
        // The return value says whether the value could be read at all, and `equal` holds the
        // answer, so both are checked.
        ASSERT_TRUE(field(name).equals(&p, field(name).get(&p), engine::runtimeDecodeContext(), equal, error)) << name << ": " << error;
        EXPECT_TRUE(equal) << name << " reads back what it wrote";
    }
    bool equal = false;
    // 3.00001 is off by 0.00001, which still counts as equal to 3. The second point is given as
    // text to show that the comparison accepts both ways of writing a vector.
    const Value nearly = Value::Array{Value::Object{{"v3Pos", Value::Array{Value::Array{1, 2, 3.00001}, "4, 5, 6"}}}};
    ASSERT_TRUE(field("paths").equals(&p, nearly, engine::runtimeDecodeContext(), equal, error)) << error;
    EXPECT_TRUE(equal);
    // The one point given matches the first of the two stored, so the length alone makes the lists
    // differ.
    const Value shorter = Value::Array{Value::Object{{"v3Pos", Value::Array{Value::Array{1, 2, 3}}}}};
    ASSERT_TRUE(field("paths").equals(&p, shorter, engine::runtimeDecodeContext(), equal, error)) << error;
    EXPECT_FALSE(equal);

    // Copies the board and its child actor, but not the two voices outside the tree. References to
    // the actor must therefore move to the copied actor, while references to the voices keep
    // pointing at the same objects.
    engine::Object& copy = rt.copy(*rt.findPath("board"));
    engine::Object* copiedActor = copy.findChild("actor");
    ASSERT_NE(copiedActor, nullptr);
    const HolderProbe& c = *copy.get<HolderProbe>();
    EXPECT_EQ(c.story[0].actorMotion[0].get(), copiedActor) << "a reference into the tree follows the copy";
    EXPECT_EQ(c.grid[0].SecondStep_Obj[0].obj[0].get(), copiedActor) << "two records deep too";
    EXPECT_EQ(c.grid[0].SecondStep_Obj[0].obj[1].get(), rt.findPath("voiceA")) << "one out of it stays";
    EXPECT_EQ(c.players[0].sound[0].get(), p.players[0].sound[0].get());
    EXPECT_EQ(p.story[0].actorMotion[0].get(), rt.findPath("board/actor")) << "the original is untouched";
}

TEST_F(Holders, ARecordCodecKeepsDefaultsForMissingKeysAndRejectsStrangers) {
    using KnobCodec = engine::Codec<Knob>;
    EXPECT_STREQ(KnobCodec::name, "Knob");
    std::string error;
    Knob k;
    // 9 is neither the default nor zero, so the check after decoding can tell which of the three
    // values ended up here.
    k.turns = 9;
    ASSERT_TRUE(KnobCodec::decode(Value::Object{{"label", "volume"}}, k, engine::runtimeDecodeContext(), error)) << error;
    EXPECT_EQ(k.turns, 5) << "a missing key takes the default, not what was there";
    EXPECT_EQ(k.level, 0.5f);
    EXPECT_EQ(k.label, "volume");

    const std::pair<Value, std::string> bad[] = {
        {Value::Object{{"turns", 2}, {"colour", "red"}}, "unknown key 'colour'"},
        {Value::Object{{"turns", 2.5}}, "turns: expected an integer, got a number 2.5"},
        {Value::Object{{"target", "nobody"}}, "target: no object 'nobody'"},
        {Value(3), "expected an object, got a number 3"},
    };
    for (auto& [v, reason] : bad) {
        Knob before;
        // A value other than the default "knob", so a failed decode that reset the record would be
        // noticed.
        before.label = "kept";
        EXPECT_FALSE(KnobCodec::decode(v, before, engine::runtimeDecodeContext(), error)) << reason;
        EXPECT_EQ(error, reason);
        EXPECT_EQ(before.label, "kept") << "a failed decode leaves the record as it was";
    }

    // A reference is written as a name and looked up again when it is read, so the object must
    // exist for the whole round trip.
    engine::Object& dial = rt.createObject("Dial");
    Knob a;
    a.target = dial.ref();
    const Value written = KnobCodec::encode(a);
    ASSERT_TRUE(written.isObject());
    // All four members are written, including those that still have their default.
    EXPECT_EQ(written.asObject().size(), 4u);
    EXPECT_EQ(written.find("target")->asString(), "Dial");
    Knob back;
    ASSERT_TRUE(KnobCodec::decode(written, back, engine::runtimeDecodeContext(), error)) << error;
    EXPECT_TRUE(KnobCodec::equal(a, back));
    back.level += 0.00005f;
    EXPECT_TRUE(KnobCodec::equal(a, back)) << "numbers compare within the usual tolerance";
    // Level is within the tolerance, so the emptied target alone makes the two records differ.
    back.target = nullptr;
    EXPECT_FALSE(KnobCodec::equal(a, back));
}

TEST_F(Holders, SetLengthReplacesTheListWithZeros) {
    SecondStepArray_Int ints;
    ints.no = {4, 5};
    // The first case starts from {4, 5}. Growing that list to 3 would give 4, 5, 0, whereas the
    // expected result is 0, 0, 0, so old entries must not survive.
    const std::pair<int, size_t> cases[] = {{3, 3}, {0, 0}, {1, 1}};
    for (auto [count, size] : cases) {
        ints.SetLength(count);
        EXPECT_EQ(ints.no, std::vector<int>(size, 0)) << count;
    }
    // Refilled, because an empty result proves nothing unless there was something to remove.
    ints.no = {4, 5};
    ints.SetLength(-2);
    EXPECT_TRUE(ints.no.empty());
    EXPECT_TRUE(logged("SecondStepArray_Int::SetLength - count=-2 is negative; the list is now empty"));
}

TEST_F(Holders, MemoryAllocationFillsOnlyTheSlotsThatExist) {
    engine::Object& kept = rt.createObject("Kept");
    SecondStepArray2 slots;
    // An empty slot followed by two that hold the same object, which makes it visible which slots
    // get replaced.
    slots.Obj = {nullptr, kept.ref(), kept.ref()};
    const size_t before = rt.objectCount();

    // Fills the first two slots with new, separate objects. Slot 1 is replaced although it was
    // taken, and slot 2 lies past the size and keeps Kept.
    slots.MemoryAllocation(2);
    ASSERT_NE(slots.Obj[0], nullptr);
    ASSERT_NE(slots.Obj[1], nullptr);
    EXPECT_NE(slots.Obj[0].get(), slots.Obj[1].get());
    EXPECT_NE(slots.Obj[1].get(), &kept);
    EXPECT_TRUE(slots.Obj[0]->components().empty());
    EXPECT_EQ(slots.Obj[2].get(), &kept);
    // Rises by exactly the two new objects: Kept loses its place in slot 1 but stays in the scene.
    EXPECT_EQ(rt.objectCount(), before + 2);
    EXPECT_FALSE(logged("SecondStepArray2::MemoryAllocation"));

    // Asks for more than the three slots there are. Each of them gets a new object, including the
    // two filled a moment ago, so the total comes to 2 + 3 = 5 above the start.
    slots.MemoryAllocation(5);
    EXPECT_EQ(slots.Obj.size(), 3u) << "the list does not grow";
    EXPECT_NE(slots.Obj[2].get(), &kept);
    EXPECT_EQ(rt.objectCount(), before + 5);
    EXPECT_TRUE(logged("SecondStepArray2::MemoryAllocation - size=5 but Obj has 3 slots; filled 3"));

    // Zero and negative sizes create nothing.
    for (int size : {0, -1}) {
        slots.MemoryAllocation(size);
        EXPECT_EQ(rt.objectCount(), before + 5) << size;
    }
}

TEST_F(Holders, StorageSoundAndImageHoldsTheSceneAssets) {
    // The null in soundClip holds its place, so the list has two entries and the second is empty.
    rt.scenes().registerText("Shelf", R"({"objects": [{"id": "shelf", "components": [
        {"type": "StorageSoundAndImage", "soundClip": ["voice", null], "imageTexture": ["k", "pic"]}]}]})");
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Shelf", &error)) << error;
    const auto* shelf = rt.findPath("shelf")->get<StorageSoundAndImage>();
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->soundClip.size(), 2u);
    EXPECT_EQ(shelf->soundClip[0]->name, "voice");
    EXPECT_EQ(shelf->soundClip[1], nullptr);
    ASSERT_EQ(shelf->imageTexture.size(), 2u);
    EXPECT_EQ(shelf->imageTexture[1]->name, "pic");
}

}  // namespace
