/*
 * Two story movers are driven frame by frame on a test runtime: a hint hand that glides to a
 * target and taps there, and a group of items that fly out to their places. The fixtures build the
 * scene objects, hook them to the component by reference and step one frame before a test calls
 * it. The tests then compare positions, visibility, log lines and the end message at chosen frames
 * or times. The two tests with several rounds keep one runtime throughout, so they clear the log
 * first and reach their objects through the component's references.
 */
#include "MoverFixture.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/Registration.hpp"
#include "story/MoveToItems.hpp"
#include "story/MoveTouchHand.hpp"

namespace {

using engine::Vec3;

// Takes the end message the hand sends to its controller object.
class EndListener : public engine::Component {
  public:
    int ends = 0;
    void EndAutoMoveHand() { ++ends; }
};

}  // namespace

// The hand holds its controller as a plain object reference, so the name registered here is what
// leads its message to the method.
HANGUL_REGISTER(EndListener) {
    type.op("EndAutoMoveHand", &EndListener::EndAutoMoveHand);
}

namespace {

class HintHand : public MoverFixture {
  protected:
    // The hand at rest at (-3, -2), with its tapping clip and tap effect, and a target at (4, 1).
    MoveTouchHand& hand(bool withController) {
        engine::Object& h = rt.createObject("hand");
        h.transform().setPosition({-3, -2, 0});
        engine::Object& tap = rt.createObject("UI_effhand", &h);
        auto& clip = tap.add<engine::ClipPlayer>();
        clip.clips.push_back({"tap", 0.5f, true, nullptr});
        clip.clip = "tap";
        effect = &rt.createObject("UI_effhand_eff_01", &h);
        target = &rt.createObject("target");
        target->transform().setPosition({4, 1, 0});
        auto& m = h.add<MoveTouchHand>();
        m.pointAutoSelected = target->ref();
        if (withController) {
            engine::Object& c = rt.createObject("controller");
            listener = &c.add<EndListener>();
            m.GameController = c.ref();
        }
        frames(1);
        return m;
    }
    engine::Object* effect = nullptr;
    engine::Object* target = nullptr;
    // Set only when a controller is built. In the round without one it still points to the earlier
    // listener, so it is read only under the same condition.
    EndListener* listener = nullptr;
};

TEST_F(HintHand, GlidesToWhereTheTargetWasTapsAndEndsHiddenAtRest) {
    for (const bool withController : {true, false}) {
        SCOPED_TRACE(withController ? "with a controller" : "without one");
        log->clear();
        MoveTouchHand& m = hand(withController);
        engine::Object& h = m.object();
        auto* clip = h.findChild("UI_effhand")->get<engine::ClipPlayer>();
        m.SetTouchHand();
        EXPECT_TRUE(clip->isPlaying());
        EXPECT_TRUE(effect->activeSelf());

        // The glide takes 60 frames and aims at the place the target had at this call. From (-3,
        // -2) to (4, 1), frame 30 is halfway, at (0.5, -0.5).
        m.MoveHand();
        target->transform().setPosition({9, 9, 0});  // moving the target later changes nothing
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_FALSE(effect->activeSelf());
        frames(30);
        EXPECT_NEAR(glm::distance(h.transform().position(), Vec3(0.5f, -0.5f, 0)), 0, 1e-4) << "linear";
        frames(30);
        EXPECT_EQ(h.transform().position(), Vec3(4, 1, 0));
        EXPECT_TRUE(clip->isPlaying()) << "tapping on the target";
        EXPECT_TRUE(effect->activeSelf());

        // The tapping on the target lasts 60 frames too: the hand is still visible after 59, and
        // the next one hides it and puts it back at rest.
        frames(59);
        EXPECT_TRUE(h.activeSelf());
        frames(1);
        EXPECT_FALSE(h.activeSelf());
        EXPECT_EQ(h.transform().position(), Vec3(-3, -2, 0));
        EXPECT_EQ(logged("EndHitHand :: SendMessage EndAutoMoveHand ==> GameController~~~~~~"),
                  withController);
        if (withController) {
            EXPECT_EQ(listener->ends, 1);
        }

        // A finished run must leave the hand reusable, so a second call shows it again without a
        // new setup.
        m.SetTouchHand();
        EXPECT_TRUE(h.activeSelf()) << "shown again at rest";
        EXPECT_EQ(h.transform().position(), Vec3(-3, -2, 0));
    }
}

class Items : public MoverFixture {
  protected:
    MoveToItems& items(int n, int places) {
        engine::Object& o = rt.createObject("items");
        auto& m = o.add<MoveToItems>();
        for (int i = 0; i < n; ++i) {
            engine::Object& item = rt.createObject("item" + std::to_string(i));
            m.Items.push_back(item.ref());
        }
        for (int i = 0; i < places; ++i) {
            engine::Object& p = rt.createObject("place" + std::to_string(i));
            p.transform().setPosition({static_cast<float>(i + 1), 2, 0});
            m.items_movePoint.push_back(p.ref());
        }
        frames(1);
        return m;
    }
};

TEST_F(Items, HiddenUntilSentThenFlyOutInTurnAndTheLastArrivalEndsIt) {
    struct Case {
        int items, places;
        double lastLands;  // seconds after the call
    };
    // The last landing is 0.5 s of flight plus 0.05 s for each item sent before it, counting only
    // items that have a place. Five items give 0.5 + 4 * 0.05 = 0.7; three items with two places
    // give 0.55.
    const Case cases[] = {{5, 5, 0.7}, {1, 1, 0.5}, {3, 2, 0.55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.places) + " places");
        log->clear();
        MoveToItems& m = items(c.items, c.places);
        for (auto& i : m.Items) EXPECT_FALSE(i->activeSelf());
        const double start = rt.time().time;
        m.ActionStartMove();
        run(1.0);
        const double end = timeOf("MoveToItems :: EndMoveItems.................");
        ASSERT_GE(end, 0);
        // The end can only be noticed on a frame, so it may be off by one frame of 1/60 s.
        EXPECT_NEAR(end - start, c.lastLands, 1.0 / 60 + 1e-6);
        for (int i = 0; i < c.items; ++i) {
            engine::Object& item = *m.Items[static_cast<size_t>(i)];
            if (i < c.places) {
                EXPECT_TRUE(item.activeSelf());
                EXPECT_EQ(item.transform().position(), Vec3(static_cast<float>(i + 1), 2, 0));
            } else {
                EXPECT_FALSE(item.activeSelf()) << "an item without a place stays hidden";
            }
        }
    }
}

// With an empty list of places the call logs its refusal, keeps the items hidden and never reports
// an end.
TEST_F(Items, WithoutItemsOrPlacesNothingMoves) {
    MoveToItems& noPlaces = items(2, 0);
    noPlaces.ActionStartMove();
    EXPECT_TRUE(logged(" MoveToItems :: Items are Null................."));
    run(1);
    EXPECT_FALSE(noPlaces.Items[0]->activeSelf());
    EXPECT_FALSE(logged("EndMoveItems"));
}

}  // namespace
