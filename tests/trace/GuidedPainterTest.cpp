// The guided letter painters: runs that follow the pen, free painting that follows the finger, the
// panels and their working copies, the pens, the sound, and how each letter scene's painter differs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "trace/SanPainter_005.hpp"
#include "trace/SanPainter_008.hpp"
#include "trace/SanPainter_009.hpp"
#include "trace/SanPainter_021.hpp"
#include "trace/SanPainter_023.hpp"
#include "trace/SanPainter_031.hpp"
#include "trace/SanPainter_035.hpp"
#include "support/PaintingParts.hpp"
#include "support/TestRuntime.hpp"

using engine::Color;
using engine::Texture;
using engine::TextureFormat;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

namespace {

// Both letter textures are 32 x 32. On a 4-unit panel a texel is 0.125 units wide.
constexpr int kSize = 32;
constexpr const char* kNoTexture =
    "The Object That You Wanted To Paint On Does Not Have A Main Texture Applied. Please Add One.";
// The missing-parts test compares whole log lines with this, so it must match the painter's
// message to the last dot.
constexpr const char* kNoSound = "ActivePaintingSound:: PaintSound is Null................";
const Color kClear{0, 0, 0, 0};

// Two 4 x 4 panels side by side in front of the camera, a third quad above them that is no panel, five
// pens (one per colour, the last with a star tail) and a silent sound object.
std::string scene(const std::string& type, const std::string& fields) {
    // `type` names the painter component, so one layout serves every variant; `fields` must be
    // empty or start with a comma. The run flags are authored true so that a test can see the
    // first frame clear them, and Offset is not zero so that touches have to allow for it.
    return R"({"objects": [
      {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": ")" +
           type + R"(", "objectToBePainted": ["panel0", "panel1"],
         "baseTexture_Tex": ["letter0", "letter1"], "brushTexture": ["dot", "dot"],
         "GuidePen": ["pen0", "pen1", "pen2", "pen3", "pen4"], "paintingSound": "sound",
         "colour": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1], [1, 1, 0, 1], [0, 1, 1, 1]],
         "Offset": [12, -8], "paintable": true, "GuideStart": true, "HintStart": true, "isMove": true)" +
           fields + R"(}]},
      {"id": "panel0", "position": [-2.5, 0, 0], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "panel1", "position": [2.5, 0, 0], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "other", "position": [0, 3.5, 0], "scale": [4, 2, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "pen0"}, {"id": "pen1"}, {"id": "pen2"}, {"id": "pen3"}, {"id": "pen4"},
      {"id": "tail", "name": "StarTailEffect", "parent": "pen0", "active": false},
      {"id": "sound", "active": false}
    ]})";
}

// Two orientations are the same when their quaternions agree up to sign.
bool facesAs(const engine::Object* o, const Vec3& degrees) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between the two, so the limit lets through about half a degree.
    return std::abs(glm::dot(o->transform().rotation(), engine::quatFromEuler(degrees))) > 1 - 1e-5f;
}

// Loads a scene for one painter type, then drives it by placing pens or queuing touches and
// stepping frames. The checks read the working copy, the pens and the sound object.
class Guided : public TestRuntime {
  protected:
    void SetUp() override {
        // Static fields outlive a test, so touch state left by an earlier one is dropped before
        // anything loads.
        TouchControl::ResetStaticFields();
        for (const char* name : {"letter0", "letter1"}) authored.push_back(addTexture(rt, name, kSize));
        addBrush(rt);
    }

    // The painter is found through the base class, so this works for each type derived from
    // GuidedPainter. The closing frame lets it make its first update; tests start from the state
    // that leaves.
    void load(const std::string& type = "SanPainter_035", const std::string& fields = "") {
        ASSERT_NO_FATAL_FAILURE(loadText("Guided", scene(type, fields)));
        painter = rt.findComponent<GuidedPainter>();
        ASSERT_NE(painter, nullptr);
        frame();
    }
    void frame() { rt.frame(1.0 / 60); }
    engine::Object* obj(const char* path) const { return rt.findPath(path); }
    engine::Camera* camera() const { return painter->object().get<engine::Camera>(); }
    // The world point at the centre of texel (x, y) of a quad.
    Vec3 texel(const char* quad, int x, int y) const { return texelOf(*obj(quad), kSize, x, y); }
    // Puts a pen where its tip (with the painter's gap) lies on texel (x, y) of a quad.
    void penOver(const char* pen, const char* quad, int x, int y) {
        // Asking for the brush point of the origin yields the bare gap, which is then taken off.
        // In scene 23 the gap is -0.046 in z, so the pen stands 0.046 further along z than the
        // texel. The gap is that of the painter's current colour, whichever pen is named, so
        // choose the colour first.
        obj(pen)->transform().setPosition(texel(quad, x, y) - painter->SetBrushPoint(false, {0, 0, 0}));
    }
    // A touch of the next frame whose ray, with the painter's offset, passes through texel (x, y).
    void touch(TouchPhase phase, const char* quad, int x, int y) {
        const Vec3 s = camera()->worldToScreenPoint(texel(quad, x, y));
        // The painter adds Offset to the finger's position before casting its ray, so it is
        // subtracted here: for a texel seen at (100, 100), the finger goes down at (88, 108). The
        // touch is only queued, and takes effect when the test calls frame().
        rt.input().addTouch({0, phase, Vec2(s.x, s.y) - painter->Offset, {0, 0}});
    }
    // The raw screen position, without making up for Offset.
    void touchAt(TouchPhase phase, Vec2 screen) { rt.input().addTouch({0, phase, screen, {0, 0}}); }
    const Texture& working() const { return *painter->baseTexture_Tex_Used; }
    // Texels with any ink. Overlapping stamps count once, so the result is 9 per stamp only while
    // stamps stay apart and inside the panel.
    int painted() const { return working().countAlphaAbove(0); }
    bool soundOn() const { return obj("sound")->activeSelf(); }

    // The letter textures as loaded, in panel order, kept to show that painting goes to a copy and
    // leaves these alone.
    std::vector<std::shared_ptr<Texture>> authored;
    // Owned by the loaded scene and replaced by each load().
    GuidedPainter* painter = nullptr;
};

TEST_F(Guided, TheFirstFrameClearsTheRunsHidesThePenAndShowsAWorkingCopyOfPanelZero) {
    load("SanPainter_035", R"(, "GuidePen_BasicAngle": [0, 90, 0])");
    // All four were authored true in the scene, so finding them false shows that the first frame
    // resets them.
    EXPECT_FALSE(painter->paintable || painter->GuideStart || painter->HintStart || painter->isMove);
    EXPECT_FALSE(obj("pen0")->activeSelf());
    EXPECT_TRUE(facesAs(obj("pen0"), {0, 90, 0}));
    EXPECT_EQ(painter->panelIndex, 0);
    EXPECT_TRUE(painter->proceed);
    ASSERT_NE(painter->baseTexture_Tex_Used, nullptr);
    // Painting on the authored texture itself would leave ink in the shared asset.
    EXPECT_NE(painter->baseTexture_Tex_Used, authored[0]);
    EXPECT_EQ(obj("panel0")->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture,
              painter->baseTexture_Tex_Used);
    // One entry for each texel of the 3 x 3 brush.
    EXPECT_EQ(painter->brushUV_Col.size(), 9u);
    EXPECT_TRUE(
        log->contains("BrushInit :: brushTexture width=3 height=3 baseTexture_Tex_Used Width=32 Height=32"));
}

TEST_F(Guided, AGuideRunPaintsUnderThePenEveryFrameUpToAndIncludingTheEndingFrame) {
    load();
    painter->SetGuideStart();
    EXPECT_TRUE(obj("pen0")->activeSelf());
    EXPECT_TRUE(soundOn());
    EXPECT_EQ(painter->brushOpacity, 0.9f);
    // The places are 5 texels apart and a stamp is 3 wide, so no two stamps touch and each centre
    // holds exactly one coat of 0.9.
    const int xs[] = {5, 10, 15};
    for (int x : xs) {
        penOver("pen0", "panel0", x, 16);
        frame();
        EXPECT_NEAR(working().getPixel(x, 16).r, 0.9f, 1e-6f) << x;
    }
    penOver("pen0", "panel0", 20, 16);
    // How a run ends differs between painters, so the base pointer is cast to the type load() uses
    // by default.
    auto* p = static_cast<SanPainter_035*>(painter);
    // The first flag keeps the pen in view and the second keeps the panel. The sound stops at
    // once, but the run itself lasts through the next frame.
    p->SetGuideEnd(true, true);
    EXPECT_FALSE(soundOn());
    EXPECT_TRUE(obj("pen0")->activeSelf()) << "the scene asked to keep the pen in view";
    frame();
    EXPECT_NEAR(working().getPixel(20, 16).r, 0.9f, 1e-6f) << "the frame that honours the end still paints";
    EXPECT_FALSE(painter->GuideStart || painter->GuideEnd);
    penOver("pen0", "panel0", 25, 16);
    frame();
    EXPECT_EQ(working().getPixel(25, 16), kClear);
    // Three stamps during the run and one in the ending frame, 36 texels in all. The count also
    // shows that a guide run does not fill in between the pen's positions, as a finger's stroke
    // does.
    EXPECT_EQ(painted(), 4 * 9);
    p->SetGuideEnd(false, false);
    EXPECT_FALSE(obj("pen0")->activeSelf());
    EXPECT_FALSE(obj("panel0")->activeSelf()) << "the painted panel can be put away";
}

TEST_F(Guided, TheFingerIsIgnoredDuringRunsAndAHintRunInsideAGuideRunTakesPrecedence) {
    load();
    // Free painting is opened first, so the finger would paint if the run did not shut it out.
    painter->SetPainterStart(0);
    painter->SetGuideStart();
    // With the pen's ray hitting nothing, any ink found below could have come only from the
    // finger.
    obj("pen0")->transform().setPosition({0, -20, 0});  // off every collider
    touch(TouchPhase::Began, "panel0", 8, 8);
    frame();
    touch(TouchPhase::Moved, "panel0", 8, 8);
    frame();
    EXPECT_EQ(painted(), 0);
    EXPECT_FALSE(painter->isMove);
    painter->SetHintStart();
    // The hint is started and ended before any frame runs, so the single frame that follows both
    // plays it and closes it.
    static_cast<SanPainter_035*>(painter)->SetHintEnd(false);
    frame();
    EXPECT_FALSE(painter->HintStart);
    EXPECT_TRUE(painter->GuideStart) << "the guide run goes on after the hint";
    penOver("pen0", "panel0", 4, 4);
    frame();
    EXPECT_GT(working().getPixel(4, 4).a, 0);
}

TEST_F(Guided, AStrokeStartsWhereTheFingerFirstReachesThePanelAndEndsWhenItLifts) {
    load();
    // There are only panels 0 and 1. After a start with 2 the ink still goes on panel 0, as the
    // checks below show.
    painter->SetPainterStart(2);
    painter->ChangeColor(2);
    touchAt(TouchPhase::Began, {1, 1});  // far off every collider
    frame();
    EXPECT_FALSE(painter->isMove);
    // A stroke need not begin with a finger going down on the panel: the first move that reaches
    // it starts the stroke and paints in the same frame.
    touch(TouchPhase::Moved, "panel0", 10, 10);
    frame();
    EXPECT_TRUE(painter->isMove);
    EXPECT_TRUE(soundOn());
    EXPECT_NEAR(working().getPixel(10, 10).b, 0.9f, 1e-6f);
    const Vec3 pen = obj("pen2")->transform().position();
    // The position goes through the screen and back by a ray, so it agrees within a small
    // tolerance, not exactly.
    EXPECT_NEAR(pen.x, texel("panel0", 10, 10).x, 1e-3);
    touch(TouchPhase::Moved, "other", 10, 10);
    frame();
    EXPECT_EQ(obj("pen2")->transform().position(), pen) << "another object leaves the pen where it was";
    EXPECT_EQ(painted(), 9);
    touch(TouchPhase::Moved, "panel1", 10, 10);
    frame();
    EXPECT_EQ(painted(), 9) << "panel 1 is not the current panel";
    // The finger lifts over a clean texel, so a stamp made on lifting would raise the count above
    // 9.
    touch(TouchPhase::Ended, "panel0", 20, 20);
    frame();
    EXPECT_FALSE(painter->isMove);
    EXPECT_FALSE(soundOn());
    EXPECT_EQ(painted(), 9);
}

// A finger crosses many brush widths in one frame; the painters join its paint points as colouring
// does, so a fast stroke is one line, not a row of dots. Off the panel the line breaks.
TEST_F(Guided, AFastStrokePaintsAnUnbrokenLineThatBreaksOffThePanel) {
    // The scene is loaded anew for each type, so both painters begin on a clean panel.
    for (const char* type : {"SanPainter_035", "SanPainter_021"}) {
        SCOPED_TRACE(type);
        load(type);
        painter->SetPainterStart(0);
        touch(TouchPhase::Began, "panel0", 4, 16);
        frame();
        // Separate stamps would cover columns 3 to 5, 13 to 15 and 25 to 27, leaving 6 to 12 and
        // 16 to 24 blank. Only a joined line fills them.
        for (int x : {4, 14, 26}) {
            touch(TouchPhase::Moved, "panel0", x, 16);
            frame();
        }
        for (int x = 4; x <= 26; ++x) EXPECT_GT(working().getPixel(x, 16).a, 0.5f) << "gap at " << x;
        // One frame over another object is enough to forget the last paint point.
        touch(TouchPhase::Moved, "other", 10, 10);
        frame();
        touch(TouchPhase::Moved, "panel0", 26, 4);
        frame();
        // Joining (26, 16) to (26, 4) would ink this column. The old line reaches down to row 15
        // and the new stamp up to row 5, so rows 6 to 14 must stay clear.
        for (int y = 6; y <= 14; ++y) EXPECT_EQ(working().getPixel(26, y).a, 0) << "joined across the gap at " << y;
        // Lifting the finger closes the stroke before the next type is loaded.
        touch(TouchPhase::Ended, "panel0", 26, 4);
        frame();
    }
}

// The pen is drawn in the colour it paints, whichever colour the painting has come to.
TEST_F(Guided, ThePenShowsTheColourItPaints) {
    load();
    for (const char* pen : {"pen0", "pen1", "pen2", "pen3", "pen4"})
        rt.createObject("Picture", obj(pen)).add<engine::SpriteRenderer>();
    // Colour 0 comes last, so the test also covers a return to the first entry after others were
    // used.
    for (int colour : {1, 3, 0}) {
        painter->ChangeColor(colour);
        painter->SetPainterStart(0);
        frame();
        // Pens and palette share an index here: colour 3 is painted by pen3.
        const Color shown = painter->GuidePen[static_cast<size_t>(colour)]->getInChildren<engine::SpriteRenderer>()->color;
        EXPECT_EQ(shown, painter->colour[static_cast<size_t>(colour)]) << colour;
    }
}

TEST_F(Guided, AFingerDownOnThePanelPlacesThePenAndLogsWhereverItLands) {
    load();
    painter->SetPainterStart(0);
    touch(TouchPhase::Began, "panel0", 16, 16);
    frame();
    EXPECT_TRUE(painter->isMove);
    EXPECT_TRUE(soundOn());
    EXPECT_NEAR(obj("pen0")->transform().position().x, texel("panel0", 16, 16).x, 1e-3);
    EXPECT_EQ(painted(), 0) << "the finger going down only starts the stroke";
    // Texel 16 has its centre at (16.5 / 32 - 0.5) x 4 = 0.0625 from the middle of the panel.
    // Adding the panel's x of -2.5 gives -2.4375, logged as -2.44, and y is logged as 0.06.
    EXPECT_TRUE(log->contains("DetectPaintableTex :: GuidePen.transform.position = (-2.44, 0.06, 0.00)"));
    // A finger that rests paints as a moving one does.
    touch(TouchPhase::Stationary, "panel0", 16, 16);
    frame();
    EXPECT_EQ(painted(), 9);
    painter->SetPainterEnd();
    EXPECT_FALSE(obj("pen0")->activeSelf());
    EXPECT_FALSE(soundOn());
    // The finger was not lifted, so this shows that ending the painter cuts off a stroke already
    // under way.
    touch(TouchPhase::Moved, "panel0", 2, 2);
    frame();
    EXPECT_EQ(painted(), 9);
}

TEST_F(Guided, AStampNearAnEdgePaintsTheInsidePartWithEachPixelsOwnBlend) {
    load();
    auto soft = std::make_shared<Texture>(3, 3, TextureFormat::RGBA32F);
    // Nine different alphas, from 0.1 to 0.9 along the rows, so a shifted or flipped brush would
    // give wrong values.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) soft->setPixel(c, r, {1, 1, 1, 0.1f * static_cast<float>(1 + c + 3 * r)});
    painter->brushTexture[0] = soft;
    // BrushInit has to run again after the swap, so that the painter works from the soft brush and
    // not from the one it read at the start.
    painter->BrushInit();
    painter->brushOpacity = 0.5f;
    // Texel (0, 31) is a corner. The brush's left column falls at x = -1 and its row 2 at y = 32,
    // both outside, which leaves 2 x 2 texels.
    painter->PaintBrushCol(0, 31, soft);
    EXPECT_EQ(painted(), 4);
    // Brush pixel (c, r) lands on (c - 1, 31 + r - 1): only c >= 1, r <= 1 are inside.
    for (int c = 1; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            // Brush pixel (1, 0) has alpha 0.2 and leaves 0.1 at (0, 30); pixel (2, 1) has alpha
            // 0.6 and leaves 0.3 at (1, 31). Colour 0 is red, so the red channel holds the blend.
            const float a = 0.1f * static_cast<float>(1 + c + 3 * r);
            EXPECT_FLOAT_EQ(working().getPixel(c - 1, 30 + r).r, a * 0.5f) << c << "," << r;
        }
}

TEST_F(Guided, AColourOutsideThePaletteFallsBackToEntryZeroAndItsPen) {
    load();
    obj("pen3")->setActive(false);
    // Moving to a valid colour first shows that the fallback goes to entry 0 and does not just
    // keep the colour in use.
    painter->ChangeColor(3);
    painter->ChangeColor(7);
    EXPECT_TRUE(log->contains("ChangeColor :: No Color...................."));
    EXPECT_EQ(painter->colorIndex, 0);
    painter->SetPainterStart(0);
    EXPECT_TRUE(obj("pen0")->activeSelf());
    EXPECT_FALSE(obj("pen3")->activeSelf());
    // A negative index falls back in the same way as one past the end.
    painter->ChangeColor(-1);
    EXPECT_EQ(painter->colorIndex, 0);
}

TEST_F(Guided, StartingOnPanelOneGivesItAFreshCopyEachTimeAndPanelZeroKeepsItsInk) {
    load();
    // Inks the whole of panel 0, so a lost or reset copy would be plain to see afterwards.
    painter->PaintBaseTextureAll();
    const auto first = painter->baseTexture_Tex_Used;
    painter->SetPainterStart(1);
    EXPECT_EQ(painter->panelIndex, 1);
    EXPECT_EQ(obj("panel0")->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture, first);
    EXPECT_EQ(first->countAlphaAbove(0), kSize * kSize);
    // Panel 1 is filled before it is started again, so a count of 0 proves a new blank copy even
    // when the panel does not change.
    painter->PaintBaseTextureAll();
    painter->SetPainterStart(1);
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(obj("panel1")->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture,
              painter->baseTexture_Tex_Used);
    // Had the fill gone to the asset, the second copy would not have come up blank either.
    EXPECT_EQ(authored[1]->countAlphaAbove(0), 0);
}

TEST_F(Guided, MissingTexturesPensOrSoundAreReportedAndNeverCrash) {
    // Panel 1 has no texture, colours 1 to 4 have no pen, and there is no sound object.
    load("SanPainter_035",
         R"(, "baseTexture_Tex": ["letter0"], "paintingSound": null, "GuidePen": ["pen0"])");
    painter->SetPainterStart(1);
    EXPECT_TRUE(log->contains(kNoTexture));
    EXPECT_FALSE(painter->proceed);
    EXPECT_EQ(painter->baseTexture_Tex_Used, nullptr);
    // A whole touch on the panel without a texture must run through the painter without finding
    // anything to paint on.
    touch(TouchPhase::Began, "panel1", 8, 8);
    frame();
    touch(TouchPhase::Moved, "panel1", 8, 8);
    frame();
    EXPECT_EQ(authored[1]->countAlphaAbove(0), 0);
    // Messages from the calls above would otherwise be part of the count at the end.
    log->clear();
    painter->SetGuideStart();
    painter->ChangeColor(4);  // a colour without a pen
    painter->SetHintStart();
    frame();
    // Neither a working copy nor a pen for colour 4 exists, and the pen's ray must cope with both.
    EXPECT_FALSE(painter->DetectGuideStartTex());
    painter->PaintBrushCol(5, 5, nullptr);
    // There is no panel 9, so this must refuse and leave `proceed` false.
    painter->CreatePaintPanel(9);
    EXPECT_FALSE(painter->proceed);
    frame();
    int silent = 0;
    for (auto& r : log->records()) silent += r.text == kNoSound;
    // One message from the guide's start and one from the hint's, since both try to turn the sound
    // on.
    EXPECT_EQ(silent, 2) << "each sound change says so";
}

// How the painters of the other letter scenes differ from scene 35's.

struct VariantCase {
    const char* type;
    // True when any object under the pen's tip lets it paint; false when it has to be the current
    // panel.
    bool penRayAcceptsAnyObject;
    bool endsHidePenAndPanel;  // their ends take no arguments
    // The gap is what is added to the pen's position to get its paint point. The angles are in
    // degrees: basicAngle is the pen's pose at rest and drawAngle its pose during a run.
    Vec3 gap, basicAngle, drawAngle;
};

// The same fixture run once for each VariantCase; the type to load comes from the parameter.
class GuidedVariant : public Guided, public ::testing::WithParamInterface<VariantCase> {};

// The end of a run has no common signature, so the type is tried by casts. Scene 35's flags are
// both true, which keeps its pen and panel. A painter of a type not listed gets no end at all, so
// a new variant needs its line here and in endHint.
void endGuide(GuidedPainter* p) {
    if (auto* v = dynamic_cast<SanPainter_035*>(p)) return v->SetGuideEnd(true, true);
    if (auto* v = dynamic_cast<SanPainter_031*>(p)) return v->SetGuideEnd();
    if (auto* v = dynamic_cast<SanPainter_023*>(p)) return v->SetGuideEnd();
    if (auto* v = dynamic_cast<SanPainter_021*>(p)) return v->SetGuideEnd();
}
void endHint(GuidedPainter* p) {
    if (auto* v = dynamic_cast<SanPainter_035*>(p)) return v->SetHintEnd(true);
    if (auto* v = dynamic_cast<SanPainter_031*>(p)) return v->SetHintEnd();
    if (auto* v = dynamic_cast<SanPainter_023*>(p)) return v->SetHintEnd();
    if (auto* v = dynamic_cast<SanPainter_021*>(p)) return v->SetHintEnd();
}

TEST_P(GuidedVariant, PenRayEndsAndPenPose) {
    const VariantCase& v = GetParam();
    load(v.type);
    EXPECT_EQ(painter->SetBrushPoint(false, {1, 2, 3}), Vec3(1, 2, 3) + v.gap);
    // These painters give the same point for either value of the flag, while scene 8's uses it to
    // choose the direction.
    EXPECT_EQ(painter->SetBrushPoint(true, {1, 2, 3}), Vec3(1, 2, 3) + v.gap);
    painter->SetGuideStart();
    EXPECT_TRUE(facesAs(obj("pen0"), v.drawAngle));
    // This quad is not a panel, so it separates painters that ask what the ray hit from those that
    // take just its texture position.
    penOver("pen0", "other", 10, 10);
    EXPECT_EQ(painter->DetectGuideStartTex(), v.penRayAcceptsAnyObject);
    frame();
    // The hit on the other quad is used as a place on the panel's texture: texel (10, 10) there
    // inks round (10, 10) here, one stamp of 9.
    EXPECT_EQ(painted(), v.penRayAcceptsAnyObject ? 9 : 0) << "ink lands on the panel's texture";
    endGuide(painter);
    EXPECT_EQ(obj("pen0")->activeSelf(), !v.endsHidePenAndPanel);
    EXPECT_EQ(obj("panel0")->activeSelf(), !v.endsHidePenAndPanel);
    painter->SetHintStart();
    // No frame runs between start and end, so the pose and visibility checked next are set by the
    // calls themselves.
    endHint(painter);
    EXPECT_EQ(obj("pen0")->activeSelf(), !v.endsHidePenAndPanel);
    EXPECT_TRUE(facesAs(obj("pen0"), v.basicAngle));
    EXPECT_FALSE(soundOn());
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GuidedVariant,
    ::testing::Values(VariantCase{"SanPainter_035", false, false, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                      VariantCase{"SanPainter_031", true, true, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                      VariantCase{"SanPainter_023", true, true, {0, 0, -0.046f}, {0, 180, 0}, {-45, 180, 0}},
                      VariantCase{"SanPainter_021", true, true, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(Guided, SceneTwentyOnesWandsTrailStarsHaveOwnTipsAndChimeOnlyOnLanding) {
    // Gaps are given for two of the five pens, to cover a pen that has one and a pen past the end
    // of the list.
    load("SanPainter_021", R"(, "GuidePen_GapPosition": [[0, 0, 0], [0, 0.5, 0]])");
    auto* p = static_cast<SanPainter_021*>(painter);
    EXPECT_FALSE(obj("pen0/StarTailEffect")->activeSelf());
    // The tail follows the two flags only when they agree: both true show it and both false hide
    // it.
    painter->AcitveGuidePen(true, true);
    EXPECT_TRUE(obj("pen0/StarTailEffect")->activeSelf());
    painter->AcitveGuidePen(false, true);
    EXPECT_TRUE(obj("pen0/StarTailEffect")->activeSelf()) << "mixed flags leave the tail alone";
    painter->AcitveGuidePen(false, false);
    EXPECT_FALSE(obj("pen0/StarTailEffect")->activeSelf());
    EXPECT_FALSE(obj("pen0")->activeSelf());

    painter->ChangeColor(1);
    EXPECT_EQ(painter->SetBrushPoint(false, {0, 0, 0}), Vec3(0, 0.5f, 0));
    painter->ChangeColor(4);
    EXPECT_EQ(painter->SetBrushPoint(false, {0, 0, 0}), Vec3(0, 0, 0)) << "no gap given for this pen";

    // The colour goes back to 0 so that touches are drawn with pen0, whose gap is zero.
    painter->ChangeColor(0);
    p->SetPainterStart(1);
    // Unlike scene 35's painter, this one stays on panel 0 when started with 1.
    EXPECT_EQ(painter->panelIndex, 0);
    // The finger goes down off the panel, so the stroke can begin only by dragging onto it, where
    // scene 35's painter would turn the sound on.
    touchAt(TouchPhase::Began, {1, 1});
    frame();
    touch(TouchPhase::Moved, "panel0", 10, 10);
    frame();
    EXPECT_TRUE(painter->isMove);
    EXPECT_EQ(painted(), 9);
    EXPECT_FALSE(soundOn()) << "a drag onto the panel is silent";
    touch(TouchPhase::Ended, "panel0", 10, 10);
    frame();
    // The earlier stroke had to be lifted first; this touch lands directly on the panel, and that
    // turns the sound on.
    touch(TouchPhase::Began, "panel0", 12, 12);
    frame();
    EXPECT_TRUE(soundOn());
}

// Scene 9's painter only demonstrates, on one surface, with the pen's own position as its tip.
TEST_F(Guided, SceneNinesPenPaintsOnlyOnceThePanelIsMadeAndWrapsPastTheEdges) {
    // Set on the authored texture before the panel is made, since the working copy takes its
    // wrapping from there. The last stamp depends on it.
    authored[0]->setWrapMode(engine::TextureWrapMode::Repeat);
    ASSERT_NO_FATAL_FAILURE(loadText("Nine", R"({"objects": [
      {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": "SanPainter_009", "objectToBePainted": "panel0", "baseTexture_Tex": "letter0",
         "brushTexture": "dot", "GuidePen": "pen0", "colour": [1, 0, 0, 1], "GuideStart": true}]},
      {"id": "panel0", "position": [-2.5, 0, 0], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "other", "position": [0, 3.5, 0], "scale": [4, 2, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "pen0"}
    ]})"));
    auto* nine = rt.findComponent<SanPainter_009>();
    frame();
    EXPECT_FALSE(nine->GuideStart);
    // The pen's own position is the tip here, so there is no gap to take off.
    obj("pen0")->transform().setPosition(texel("panel0", 8, 8));
    nine->GuideStart = true;
    // The run is on and the pen is over the panel, so the missing working copy is what stops the
    // paint.
    frame();
    EXPECT_EQ(nine->baseTexture_Tex_Used, nullptr) << "nothing to paint on before CreatePaintPanel";
    nine->CreatePaintPanel();
    ASSERT_TRUE(nine->proceed);
    const Texture& ink = *nine->baseTexture_Tex_Used;
    EXPECT_EQ(obj("panel0")->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture,
              nine->baseTexture_Tex_Used);
    frame();
    // Full strength after one stamp, where the painters of the base class leave 0.9.
    EXPECT_EQ(ink.getPixel(8, 8).r, 1);
    obj("pen0")->transform().setPosition(texel("other", 20, 20));
    nine->GuideEnd = true;
    frame();
    EXPECT_EQ(ink.getPixel(20, 20).r, 1) << "the ending frame paints, whatever the ray hits";
    EXPECT_FALSE(nine->GuideStart || nine->GuideEnd);
    // The brush spans columns -1 to 1, and column -1 comes round to 31.
    nine->PaintBrushCol(0, 16, nine->brushTexture);
    EXPECT_EQ(ink.getPixel(31, 16).r, 1) << "no edge test: the brush wraps round";
    // Three stamps of 9, at (8, 8), (20, 20) and (0, 16). The wrapped column still counts, as it
    // lands on clean texels.
    EXPECT_EQ(ink.countAlphaAbove(0), 27);
}

// Scene 5's pen follows the finger one frame behind, by the finger's own movement.
TEST_F(Guided, SceneFivesPenTrailsTheFingerByOneFrameAndPaintsWhereverTheFingerIs) {
    ASSERT_NO_FATAL_FAILURE(loadText("Five", R"({"objects": [
      {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": "SanPainter_005", "objectToBePainted": "panel0", "baseTexture_Tex": "letter0",
         "brushTexture": "dot", "GuidePen": "pen0", "colour": [1, 0, 0, 1]}]},
      {"id": "panel0", "position": [-2.5, 0, 0], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "other", "position": [0, 3.5, 0], "scale": [4, 2, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "pen0"}
    ]})"));
    auto* five = rt.findComponent<SanPainter_005>();
    frame();
    five->paintable = true;
    const engine::Camera* cam = five->object().get<engine::Camera>();
    // The scene gives this painter no Offset, so the finger is placed right over the texel. Each
    // call steps its own frame, and the trailing pen depends on exactly one frame per touch.
    auto finger = [&](TouchPhase phase, const char* quad, int x, int y) {
        const Vec3 s = cam->worldToScreenPoint(texel(quad, x, y));
        rt.input().addTouch({0, phase, {s.x, s.y}, {0, 0}});
        frame();
    };
    const Texture& ink = *five->baseTexture_Tex_Used;
    finger(TouchPhase::Began, "panel0", 8, 8);
    EXPECT_TRUE(five->isMove);
    EXPECT_NEAR(glm::distance(obj("pen0")->transform().position(), texel("panel0", 8, 8)), 0, 1e-3);
    finger(TouchPhase::Moved, "panel0", 12, 8);
    EXPECT_EQ(ink.getPixel(12, 8).r, 1);
    // The ink is already at texel 12 while the pen still stands at 8; the next touch brings the
    // pen to 12, even though the finger has by then gone elsewhere.
    EXPECT_NEAR(glm::distance(obj("pen0")->transform().position(), texel("panel0", 8, 8)), 0, 1e-3)
        << "the pen has not yet caught up";
    finger(TouchPhase::Moved, "other", 20, 20);
    EXPECT_NEAR(glm::distance(obj("pen0")->transform().position(), texel("panel0", 12, 8)), 0, 1e-3);
    EXPECT_EQ(ink.getPixel(20, 20).r, 1) << "any object under the finger takes paint";
    finger(TouchPhase::Ended, "panel0", 20, 20);
    EXPECT_FALSE(five->isMove);
    five->GuideStart = true;
    // The brush hangs over the left edge by one column. Clamping puts that column on x = 0, so the
    // far edge at x = 31 stays clear, unlike scene 9's repeating texture.
    obj("pen0")->transform().setPosition(texel("panel0", 0, 4));
    frame();
    EXPECT_EQ(ink.getPixel(31, 4), kClear) << "a clamped texture folds the overhang onto its edge";
    EXPECT_EQ(ink.getPixel(0, 4).r, 1);
}

// Scene 8's painter gives every stroke the next colour and stands its pen's tip on the paint point.
TEST_F(Guided, SceneEightsStrokesCycleThroughThePaletteAndThePenTipSitsOnThePaintPoint) {
    ASSERT_NO_FATAL_FAILURE(loadText("Eight", R"({"objects": [
      {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": "SanPainter_008", "objectToBePainted": "panel0", "baseTexture_Tex": "letter0",
         "brushTexture": "dot", "GuidePen": "pen0", "colour": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]]}]},
      {"id": "panel0", "position": [-2.5, 0, 0], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "other", "position": [0, 3.5, 0], "scale": [4, 2, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "pen0"}, {"id": "holder", "parent": "pen0"},
      {"id": "model", "parent": "holder", "scale": [1, 0.4, 1], "components": [{"type": "MeshRenderer"}, {"type": "SpriteRenderer"}]}
    ]})"));
    auto* eight = rt.findComponent<SanPainter_008>();
    frame();
    // With true, a paint point becomes a pen position; with false, the reverse. The step is 0.2 in
    // y, half of the model's scale of 0.4, so the two calls undo each other.
    EXPECT_NEAR(glm::distance(eight->SetBrushPoint(true, {1, 1, 1}), Vec3(1, 1.2f, 1)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(eight->SetBrushPoint(false, {1, 1.2f, 1}), Vec3(1, 1, 1)), 0, 1e-5);
    eight->SetPainterStart();
    const engine::Camera* cam = eight->object().get<engine::Camera>();
    auto finger = [&](TouchPhase phase, int x, int y) {
        const Vec3 s = cam->worldToScreenPoint(texel("panel0", x, y));
        rt.input().addTouch({0, phase, {s.x, s.y}, {0, 0}});
        frame();
    };
    const Texture& ink = *eight->baseTexture_Tex_Used;
    // Each palette entry at 0.9 opacity over clear. The fourth stroke is red again because the
    // palette has three entries.
    const Color expected[] = {{0.9f, 0, 0, 0.9f}, {0, 0.9f, 0, 0.9f}, {0, 0, 0.9f, 0.9f}, {0.9f, 0, 0, 0.9f}};
    for (int stroke = 0; stroke < 4; ++stroke) {
        // Rows 4, 10, 16 and 22, far enough apart that the 3 x 3 stamps do not blend.
        const int y = 4 + 6 * stroke;
        finger(TouchPhase::Began, 10, y);
        finger(TouchPhase::Moved, 10, y);
        finger(TouchPhase::Ended, 10, y);
        const Color c = ink.getPixel(10, y);
        const Color& e = expected[stroke];
        EXPECT_NEAR(std::abs(c.r - e.r) + std::abs(c.g - e.g) + std::abs(c.b - e.b) + std::abs(c.a - e.a), 0,
                    1e-5)
            << "stroke " << stroke;
    }
    // The last stroke was on row 22, and the pen stays 0.2 above its paint point after the finger
    // lifts.
    EXPECT_NEAR(obj("pen0")->transform().position().y, texel("panel0", 10, 22).y + 0.2f, 1e-3);
    // The colour moves on as a stroke ends, so after four strokes the index already shows the next
    // one's: 4 mod 3 = 1.
    EXPECT_EQ(eight->colorIndex, 1);
    // The sprite is tinted during a frame, so one has to pass before its colour is read.
    frame();
    EXPECT_EQ(obj("pen0")->getInChildren<engine::SpriteRenderer>()->color, (Color{0, 1, 0, 1}))
        << "its one pen takes each stroke's colour";
    // Guide runs step through the same palette, once at the start and once at the end: from 1 to
    // 2, then round to 0.
    eight->SetGuideStart(true);
    EXPECT_EQ(eight->colorIndex, 2);
    eight->SetGuideEnd();
    EXPECT_EQ(eight->colorIndex, 0);
    eight->SetHintStart();
    eight->SetHintEnd();
    eight->ChangeColor();
    // Hint start, hint end and the plain colour change together leave the index at 2, having set
    // out from 0.
    EXPECT_EQ(eight->colorIndex, 2);
}

}  // namespace
