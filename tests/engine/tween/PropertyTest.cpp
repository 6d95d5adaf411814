// What each kind of tween moves: rotations by their Euler numbers, colours and fades by the rule of
// which component wins, fill amounts, and moves relative to where the object is at the start.

#include <cmath>
#include <functional>

#include "TweenFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

using engine::Color;
using engine::Ease;
using engine::Object;
using engine::TweenLoop;
using engine::Vec3;

namespace {

class Property : public TweenFixture {};

void expectNear(const Vec3& got, const Vec3& want, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " [" << i << "]";
}

// The signed change from one angle to the next, taking the short way (frames turn far less than 180).
float turnBetween(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

// A full turn ends at the angle it began with, so the end angle cannot tell 360 from 0 or 720. The
// test steps one frame at a time and adds up the signed changes instead.
TEST_F(Property, RotationsTurnAsFarAsTheirEulerNumbersSay) {
    using Start = std::function<engine::TweenBuilder(Object&)>;
    // The turn is the goal's number minus the start's, not the shortest way: from 350 to 10 is
    // -340, where the short way would be +20. The By rows turn by their offset whatever the start
    // is.
    const struct {
        const char* what;
        float startZ;
        Start start;
        float turn;
    } cases[] = {
        {"to 360 from 0", 0, [](Object& o) { return engine::rotateTo(o, Vec3(0, 0, 360), 1); }, 360},
        {"by 720", 0, [](Object& o) { return engine::rotateLocalBy(o, Vec3(0, 0, 720), 1); }, 720},
        {"by -90 from 30", 30, [](Object& o) { return engine::rotateBy(o, Vec3(0, 0, -90), 1); }, -90},
        {"to 10 from 350, as numbers", 350, [](Object& o) { return engine::rotateLocalTo(o, Vec3(0, 0, 10), 1); }, -340},
        {"to where it is", 90, [](Object& o) { return engine::rotateTo(o, Vec3(0, 0, 90), 1); }, 0},
    };
    for (auto& c : cases) {
        Object& o = rt.createObject(c.what);
        o.transform().setLocalEulerAngles(Vec3(0, 0, c.startZ));
        c.start(o).ease(Ease::Linear);
        float turned = 0, last = o.transform().localEulerAngles().z;
        for (int f = 0; f < 60; ++f) {
            frames(1);
            const float now = o.transform().localEulerAngles().z;
            // The fastest row turns 720 / 60 = 12 degrees a frame. Crossing zero from 350 to 2
            // gives fmod(2 - 350 + 540, 360) - 180 = 12, so the wrap does not show up as a jump.
            turned += turnBetween(last, now);
            last = now;
        }
        // The tolerance is wider than elsewhere because the sum gathers the rounding of 60
        // readings.
        EXPECT_NEAR(turned, c.turn, 0.05f) << c.what;
        EXPECT_EQ(tweens().countFor(o), 0) << c.what;
    }
}

TEST_F(Property, WorldRotationsAndMovesAccountForTheParent) {
    Object& parent = rt.createObject("parent");
    parent.transform().setLocalEulerAngles(Vec3(0, 0, 45));
    parent.transform().localPosition = Vec3(100, 0, 0);
    Object& world = rt.createObject("world", &parent);
    Object& local = rt.createObject("local", &parent);
    // Under a parent turned by 45, a world goal of 90 needs a local angle of 90 - 45 = 45, while a
    // local goal of 90 shows as 135 in the world. Only the end values are checked, so the default
    // ease does not matter here.
    engine::rotateTo(world, Vec3(0, 0, 90), 0.5f);
    engine::moveTo(world, Vec3(0, 50, 0), 0.5f);
    engine::rotateLocalTo(local, Vec3(0, 0, 90), 0.5f);
    engine::moveLocalTo(local, Vec3(0, 50, 0), 0.5f);
    frames(30);
    EXPECT_NEAR(world.transform().eulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(world.transform().localEulerAngles().z, 45, 1e-3f);
    expectNear(world.transform().position(), Vec3(0, 50, 0), "world move");
    EXPECT_NEAR(local.transform().eulerAngles().z, 135, 1e-3f);
    expectNear(local.transform().localPosition, Vec3(0, 50, 0), "local move");
}

// A null pointer means that makeUi was not asked for that component, so the checks test the
// pointer before they read through it.
struct Ui {
    engine::UiImage* image = nullptr;
    engine::UiText* text = nullptr;
    engine::CanvasGroup* group = nullptr;
};

Ui makeUi(Object& o, bool image, bool text, bool group) {
    Ui ui;
    if (image) ui.image = &o.add<engine::UiImage>();
    if (text) ui.text = &o.add<engine::UiText>();
    if (group) ui.group = &o.add<engine::CanvasGroup>();
    return ui;
}

TEST_F(Property, AFadeMovesTheImageElseTheTextElseTheCanvasGroup) {
    // The rows with several components settle the order of choice: image before text, text before
    // group. The last row has nothing to fade, yet its tween must still take its half second and
    // make its completion call.
    const struct {
        bool image, text, group;
        char fades;  // 'i', 't', 'g' or '-'
    } cases[] = {
        {true, false, false, 'i'}, {false, true, false, 't'}, {false, false, true, 'g'},
        {true, true, true, 'i'},   {false, true, true, 't'},  {false, false, false, '-'},
    };
    std::vector<Ui> made;
    std::vector<Listener*> listeners;
    for (auto& c : cases) {
        Object& o = rt.createObject("ui");
        made.push_back(makeUi(o, c.image, c.text, c.group));
        // Each object has a listener of its own, so a completion call can be traced to its row.
        listeners.push_back(&o.add<Listener>());
        engine::fadeTo(o, 0.2f, 0.5f).onComplete(listeners.back(), "Done");
    }
    frames(30);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Ui& ui = made[i];
        const char f = cases[i].fades;
        if (ui.image) {
            // Components passed over must keep their starting alpha of 1, which shows that a fade
            // moves just one of them.
            EXPECT_FLOAT_EQ(ui.image->color.a, f == 'i' ? 0.2f : 1.0f) << i;
            EXPECT_EQ(ui.image->color.r, 1.0f) << "a fade leaves the colour " << i;
        }
        if (ui.text) {
            EXPECT_FLOAT_EQ(ui.text->color.a, f == 't' ? 0.2f : 1.0f) << i;
        }
        if (ui.group) {
            EXPECT_FLOAT_EQ(ui.group->alpha, f == 'g' ? 0.2f : 1.0f) << i;
        }
        EXPECT_EQ(listeners[i]->calls, std::vector<std::string>{"Done@30"}) << "with nothing to fade it still ends " << i;
    }
}

TEST_F(Property, AColourTweenMovesTheImageElseTheTextAndFillMovesTheImage) {
    Object& both = rt.createObject("both");
    Ui bothUi = makeUi(both, true, true, false);
    Object& text = rt.createObject("text");
    Ui textUi = makeUi(text, false, true, false);
    // The text's starting colour is read, not assumed, because the halfway check below is worked
    // out from it.
    const Color textStart = textUi.text->color;
    const Color goal{1, 0, 0.5f, 0.5f};
    engine::colorTo(both, goal, 0.5f).ease(Ease::Linear);
    engine::colorTo(text, goal, 0.5f).ease(Ease::Linear);
    engine::fillTo(both, 0.25f, 0.5f).ease(Ease::Linear);
    // This object has no image to fill. The colour tween running beside it must still reach its
    // goal.
    engine::fillTo(text, 0.25f, 0.5f);
    frames(15);
    // Halfway, green has gone from 1 towards 0 and stands at 0.5, and the fill from 1 towards 0.25
    // stands at (1 + 0.25) / 2 = 0.625.
    EXPECT_NEAR(bothUi.image->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(bothUi.image->fillAmount, 0.625f, 1e-4f);
    EXPECT_NEAR(textUi.text->color.r, (textStart.r + 1) / 2, 1e-4f);
    frames(15);
    EXPECT_EQ(bothUi.image->color, goal);
    EXPECT_EQ(bothUi.text->color, engine::UiText().color) << "the image took the colour";
    EXPECT_EQ(textUi.text->color, goal);
    EXPECT_EQ(bothUi.image->fillAmount, 0.25f);
}

TEST_F(Property, ByMovesAddTheirOffsetToWhereTheObjectIsWhenTheyStart) {
    Object& parent = rt.createObject("parent");
    parent.transform().localPosition = Vec3(100, 0, 0);
    Object& world = rt.createObject("world", &parent);
    world.transform().localPosition = Vec3(1, 2, 3);
    Object& late = rt.createObject("late");
    Object& ui = rt.createObject("ui");
    auto& rect = ui.add<engine::UiRect>();
    rect.anchoredPosition = Vec3(5, 5, 0);
    Object& looped = rt.createObject("looped");

    engine::moveBy(world, Vec3(10, 0, 0), 0.5f);
    // The delay is 15 frames and the move 30, so it ends in frame 45, the last one stepped. The
    // object is shifted in frame 5, before the start is read, so it goes from (7, 0, 0) to (7, 10,
    // 0).
    engine::moveLocalBy(late, Vec3(0, 10, 0), 0.5f).delay(0.25f);
    engine::moveAnchoredBy(ui, Vec3(10, -5, 0), 0.5f);
    // Three passes of 15 frames also end in frame 45. Each pass covers the same way from 0 to 10;
    // reading the start anew for each would end at 30.
    engine::moveLocalBy(looped, Vec3(10, 0, 0), 0.25f).loop(TweenLoop::Loop, 3);
    frames(5);
    late.transform().localPosition = Vec3(7, 0, 0);  // during its delay
    frames(40);
    // The parent's 100, the object's own 1 and the offset of 10 make 111.
    expectNear(world.transform().position(), Vec3(111, 2, 3), "world");
    expectNear(late.transform().localPosition, Vec3(7, 10, 0), "moved during the delay");
    expectNear(rect.anchoredPosition, Vec3(15, 0, 0), "anchored");
    expectNear(looped.transform().localPosition, Vec3(10, 0, 0), "a loop repeats one offset, not three");
}

}  // namespace
