// Game 1's moving pieces as they ship: each of the fish's reactions moves its picture its own way and
// idle brings it back; a popped tile bursts; the result stars spin in with their sparks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "games/game01/GameManager.hpp"
#include "games/game01/MonsterFish.hpp"
#include "games/game01/TouchObj_Drop.hpp"
#include "games/game01/objMove.hpp"
#include "support/ContentScene.hpp"

using engine::Object;

namespace {

// How far a clip takes the fish's picture from rest, property by property.
struct Reach {
    // Each value is the largest distance from rest, without sign: position in UI units, turn in
    // degrees, scale as the difference from 1, tint as the loss of the darkest colour channel.
    float x = 0, y = 0, turn = 0, scaleX = 0, scaleY = 0, tint = 0;
    // Brings the properties to one measure, where 1 is a clear movement: 20 units, 10 degrees, a
    // tenth of the size or a fifth of a colour. With x at 10 and turn at 12 the result is max(0.5,
    // 1.2) = 1.2.
    float largest() const { return std::max({x / 20, y / 20, turn / 10, scaleX / 0.1f, scaleY / 0.1f, tint / 0.2f}); }
};

// Opens the shipped scene and measures what is on screen frame by frame instead of trusting the
// animation's name. The fish has two parts that matter here: its own object, which holds the
// animator and is the drop target, and the child picture, which the clips move. The pointers
// belong to the open scene and are good for as long as it stays loaded.
class Game01Effects : public ContentScene {
protected:
    void SetUp() override {
        seed(3);
        ASSERT_NO_FATAL_FAILURE(open("Game_01"));
        game = rt.findComponent<GameManager>();
        drop = rt.findComponent<TouchObj_Drop>();
        fish = rt.findComponent<MonsterFish>();
        ASSERT_TRUE(game && drop && fish);
        body = fish->object().findChild("Body");
        ASSERT_NE(body, nullptr);
        frame();
    }
    engine::Animator& animator() { return *fish->object().get<engine::Animator>(); }
    static float turn(const Object& o) {
        // Euler angles come back from 0 to 360, so a tilt of 10 degrees the other way reads as
        // 350. Folding it to -10 keeps a small tilt small when its absolute value is taken.
        float z = o.transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    static float scale(const Object& o) { return o.transform().localScale.x; }
    Reach reach(double seconds) {
        Reach r;
        // Works in frames of a sixtieth of a second, so 0.5 seconds is 30 frames. Measuring moves
        // the game on by that time, and callers count on this.
        for (long i = std::lround(seconds * 60); i > 0; --i) {
            frame();
            const auto p = body->get<engine::UiRect>()->anchoredPosition;
            const auto s = body->transform().localScale;
            const auto c = body->get<engine::UiImage>()->color;
            // Each property keeps its own peak, so the peaks may come from different frames and
            // together need not form a pose that was ever shown.
            r.x = std::max(r.x, std::abs(p.x));
            r.y = std::max(r.y, std::abs(p.y));
            r.turn = std::max(r.turn, std::abs(turn(*body)));
            r.scaleX = std::max(r.scaleX, std::abs(s.x - 1));
            r.scaleY = std::max(r.scaleY, std::abs(s.y - 1));
            // White gives 0. A colour of (1, 0.7, 0.7) gives 0.3, whichever channel is the low
            // one.
            r.tint = std::max(r.tint, 1 - std::min({c.r, c.g, c.b}));
        }
        return r;
    }

    GameManager* game = nullptr;
    TouchObj_Drop* drop = nullptr;
    MonsterFish* fish = nullptr;
    Object* body = nullptr;
};

TEST_F(Game01Effects, EachReactionMovesTheFishItsOwnWayAndIdlePutsItBack) {
    // 144 frames of idle. Staying under 0.5 means less than 10 units, 5 degrees and a twentieth of
    // the size, half of what a reaction has to reach.
    const Reach idle = reach(2.4);
    EXPECT_LT(idle.largest(), 0.5) << "idle is a gentle float";

    struct Reaction {
        const char* name;
        float seconds;
        const char* look;
    } reactions[] = {{"Eat", 1.9f, "game01_fish_1"},        {"NoAnswer", 1.1f, "game01_fish_2"},
                     {"TimeOver", 0.8f, "game01_fish_3"},   {"Fish_Touch", 0.8f, "game01_fish_4"},
                     {"Angry", 0.8f, "game01_fish_5"},      {"Spraddle", 0.8f, "game01_fish_6"}};
    std::vector<Reach> seen;
    for (const Reaction& r : reactions) {
        SCOPED_TRACE(r.name);
        fish->Animation(r.name, r.seconds);
        // One frame lets the animator enter the state and put its picture on before either is
        // checked.
        frame();
        EXPECT_TRUE(animator().IsInState(r.name));
        EXPECT_EQ(sprite(*body), r.look);
        // Stops a tenth of a second early, so the return to idle is not measured as part of the
        // reaction.
        const Reach moved = reach(r.seconds - 0.1);
        EXPECT_GE(moved.largest(), 1) << "a reaction is a movement, not only a face";
        for (const Reach& other : seen) {
            // Two reactions differ enough if one property alone is apart by half of the unit used
            // in Reach, such as 10 units or 5 degrees. Signs are gone by now, so a movement and
            // its mirror image would count as alike.
            const float apart = std::max({std::abs(moved.x - other.x) / 10, std::abs(moved.y - other.y) / 10,
                                          std::abs(moved.turn - other.turn) / 5,
                                          std::abs(moved.scaleX - other.scaleX) / 0.05f,
                                          std::abs(moved.scaleY - other.scaleY) / 0.05f,
                                          std::abs(moved.tint - other.tint) / 0.1f});
            EXPECT_GE(apart, 1) << "two reactions move alike";
        }
        seen.push_back(moved);
        // Over: idle again, with nothing of the reaction's pose left behind (a droop, a tint, a puff).
        run(0.3);
        EXPECT_TRUE(animator().IsInState("Fish_Idle"));
        EXPECT_EQ(sprite(*body), "game01_fish_0");
        EXPECT_LT(reach(0.5).largest(), 0.5);
    }
    // The place a tile is dropped on never moved.
    EXPECT_EQ(fish->object().get<engine::UiRect>()->anchoredPosition.y, -140);
}

TEST_F(Game01Effects, APoppedTileBurstsAndTheResultStarsSpinIn) {
    game->difficulty(0);
    game->Level(0);
    // The countdown comes first, for at most 20 seconds. The 0.6 seconds after it let the tiles
    // arrive, so that they can be tapped.
    for (int i = 0; i < 20 * 60 && !game->GameStart; ++i) frame();
    run(0.6);
    ASSERT_TRUE(game->GameStart);

    objMove* tile = game->TouchObj[0].get()->get<objMove>();
    ASSERT_TRUE(tile && tile->object().activeInHierarchy());
    // The burst object is taken before the taps, and its particles are counted straight after the
    // third one, while they are fresh.
    Object* pop = drop->Waterdrop_pung[0].get();
    ASSERT_NE(pop, nullptr);
    for (int k = 0; k < 3; ++k) tap(tile->object());
    ASSERT_FALSE(tile->object().activeSelf());
    EXPECT_GT(pop->get<engine::ParticleSystem>()->particleCount(), 8);
    run(0.35);
    EXPECT_GT(scale(*pop), 1.2f) << "the bubble swells";
    EXPECT_LT(pop->get<engine::UiImage>()->color.a, 0.3f) << "and fades";
    run(0.3);
    EXPECT_EQ(pop->get<engine::ParticleSystem>()->particleCount(), 0) << "the drops are gone by the time it is parked";

    // Goes straight to the result without playing ten questions. The open question is closed
    // first.
    game->GameStart = false;
    game->StartGameOver();
    Object* star = game->Star_eff[0].get();
    ASSERT_NE(star, nullptr);
    for (int i = 0; i < 5 * 60 && !star->activeInHierarchy(); ++i) frame();
    ASSERT_TRUE(star->activeInHierarchy());
    // One frame after the star appears it must still be small, which a star that simply switched
    // on at full size would fail.
    frame();
    EXPECT_LT(scale(*star), 0.5f) << "a star comes out of nothing";
    EXPECT_GT(star->get<engine::ParticleSystem>()->particleCount(), 5);
    float largest = 0;
    // Half a second covers the overshoot. The resting range checked below ends at 1.13, so a peak
    // above 1.2 cannot be the star at rest.
    for (int i = 0; i < 30; ++i) {
        frame();
        largest = std::max(largest, scale(*star));
    }
    EXPECT_GT(largest, 1.2f) << "overshoots";
    run(0.3);
    EXPECT_NEAR(scale(*star), 1.05f, 0.08f);
}

}  // namespace
