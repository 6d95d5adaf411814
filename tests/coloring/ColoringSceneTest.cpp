// The colouring scene as it ships (content/scenes/ColoringExercise.json): how it opens, the palette and
// the pens, the model button, the confirm dialog in each language, redo, and a long random session of
// every control pressed while painting, after which the painting is still whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "coloring/ColoringPainter.hpp"
#include "coloring/ColoringTouchControl.hpp"
#include "coloring/SubPanelControl.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/prefs/PictureStore.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "pictures/PictureNote.hpp"
#include "shell/MainTouchControl.hpp"
#include "support/ContentScene.hpp"
#include "trace/LetterPainter.hpp"

using engine::Object;
using engine::Texture;
using engine::Vec2;

namespace {

// Tests load the scene, drive it through pointer() and tap() as a finger would, and then read the
// painter, the dialog and the objects shown. load() fills the three pointers below, so it has to
// come before their use. The painter keeps two textures: baseTexture_Tex is the blank picture and
// baseTexture_Tex_Used the one strokes go to, so ink is told from paper by comparing the two.
class ColoringScene : public ContentScene {
protected:
    // The picture number goes into the prefs before the scene opens, because the scene takes its
    // picture from there. Another load() opens the scene afresh and finds the components again, so
    // pointers kept from an earlier one must not be used. An assertion that fails in here ends
    // load() only, not the test that called it.
    void load(const std::string& language = "Korean", int picture = 0) {
        rt.prefs().setInt("ColoringImageIndex", picture);
        ASSERT_NO_FATAL_FAILURE(open("ColoringExercise", language));
        control = rt.findComponent<ColoringTouchControl>();
        painter = rt.findComponent<ColoringPainter>();
        dialog = rt.findComponent<SubPanelControl>();
        ASSERT_TRUE(control && painter && dialog);
        frame();
    }
    // A stroke across the picture's middle, from left to right at height dy (canvas units).
    void stroke(float dy = 0) {
        // One press 200 to the left, forty held moves 10 apart and a release 200 to the right. The
        // last move (k = 200) already reaches the end point, so the release adds no new ground.
        const Vec2 c = centre(at("Canvas/Outline"));
        pointer({c.x - 200, c.y + dy}, true);
        for (int k = -190; k <= 200; k += 10) pointer({c.x + static_cast<float>(k), c.y + dy}, true);
        pointer({c.x + 200, c.y + dy}, false);
    }
    // Single digits are padded to match the object names: 3 gives Crayon_03 and 10 gives
    // Crayon_10.
    static std::string crayon(int entry) { return "Canvas/Palette/Crayon_" + std::string(entry < 10 ? "0" : "") + std::to_string(entry); }

    ColoringTouchControl* control = nullptr;
    ColoringPainter* painter = nullptr;
    SubPanelControl* dialog = nullptr;
};

TEST_F(ColoringScene, OpensOnTheChosenPictureWithTheFirstCrayonAndTheSmallestPen) {
    load("Korean", 4);
    EXPECT_EQ(sprite("Canvas/Outline"), "coloring_outline_04");
    EXPECT_EQ(sprite("Canvas/ColoringModel"), "coloring_model_04");
    EXPECT_FALSE(shown("Canvas/ColoringModel"));
    EXPECT_EQ(at("Canvas/ImageName").get<engine::UiText>()->text, "자동차");
    EXPECT_EQ(control->colorIndex, 1);
    // Entry 0 is the eraser's, so the crayons, and the loops over them, start at 1.
    for (int entry = 1; entry < static_cast<int>(painter->paintColor.size()); ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(shown(crayon(entry) + "/Img_Check"), entry == 1);
        EXPECT_EQ(at(crayon(entry)).get<engine::UiImage>()->color, painter->paintColor[entry]);
    }
    EXPECT_GE(painter->paintColor.size(), 9u) << "at least eight crayons and the eraser";
    EXPECT_TRUE(shown("Pen_Crayon"));
    EXPECT_FALSE(shown("Pen_Eraser"));
    EXPECT_EQ(sprite("Canvas/PenSize_0"), "coloring_size_0_on");
    EXPECT_EQ(sprite("Canvas/PenSize_1"), "coloring_size_1");
    EXPECT_EQ(sprite("Canvas/PenSize_2"), "coloring_size_2");
}

TEST_F(ColoringScene, OnEveryScreenShapeTheFingerPaintsTheSpotOfThePictureItTouches) {
    struct Case {
        int width, height;
    } cases[] = {{1920, 1080}, {2560, 1600}, {1024, 768}, {2340, 1080}, {1080, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // screenRate belongs to the class and not to an object, so it outlives the scene. It is
        // zeroed to keep one screen shape's value from carrying over to the next.
        MainTouchControl::screenRate = 0;
        rt.app().screenWidth = c.width;
        rt.app().screenHeight = c.height;
        load();
        Vec2 corners[4];
        at("Canvas/Outline").get<engine::UiRect>()->screenCorners(corners);
        for (Vec2 f : {Vec2(0.5f, 0.5f), Vec2(0.2f, 0.8f), Vec2(0.9f, 0.15f)}) {
            // The corners serve as axes: 0 to 1 is the picture's width and 0 to 3 its height. For
            // f = (0.2, 0.8) the point lies a fifth along the first edge and four fifths along the
            // second, and the same two fractions must come back from the painted pixel.
            const Vec2 p = corners[0] + f.x * (corners[1] - corners[0]) + f.y * (corners[3] - corners[0]);
            pointer(p, true);
            pointer(p + Vec2(1, 0), true);
            pointer(p + Vec2(1, 0), false);
            const Texture& t = *painter->baseTexture_Tex_Used;
            EXPECT_NEAR(painter->pixelUV_Tex.x / static_cast<float>(t.width()), f.x, 0.005f);
            EXPECT_NEAR(painter->pixelUV_Tex.y / static_cast<float>(t.height()), f.y, 0.005f);
        }
    }
}

TEST_F(ColoringScene, TheEraserHidesEveryMarkAndAColourBringsTheCrayonBackInPlace) {
    load();
    stroke();
    // Taken after the stroke, where the crayon was left, so that both swaps below are checked
    // against one spot.
    const engine::Vec3 pen = at("Pen_Crayon").transform().position();
    tap("Canvas/Eraser");
    EXPECT_EQ(painter->colorIndex, 0);
    for (int entry = 1; entry < static_cast<int>(painter->paintColor.size()); ++entry)
        EXPECT_FALSE(shown(crayon(entry) + "/Img_Check")) << entry;
    EXPECT_FALSE(shown("Pen_Crayon"));
    EXPECT_TRUE(shown("Pen_Eraser"));
    EXPECT_EQ(at("Pen_Eraser").transform().position(), pen);
    tap(crayon(3));
    EXPECT_TRUE(shown(crayon(3) + "/Img_Check"));
    EXPECT_TRUE(shown("Pen_Crayon"));
    EXPECT_FALSE(shown("Pen_Eraser"));
    EXPECT_EQ(at("Pen_Crayon").transform().position(), pen);
    EXPECT_EQ(painter->colorIndex, 3);
}

TEST_F(ColoringScene, DialogTextsInEachLanguageAndKoreanOnTwoLines) {
    struct Case {
        const char* language;
        const char* home;
        const char* font;
        const char* name;
    } cases[] = {{"Korean", "처음 화면으로\n돌아갈까요?", "NanumSquareRoundB", "사과"},
                 {"English", "Go back to the home screen?", "NanumSquareRoundB", "Apple"},
                 {"Vietnamese", "Về màn hình chính nhé?", "NanumSquareRoundB", "Quả táo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        load(c.language);
        const auto* home = at("Canvas/SubPanel/BasePanel/Panel_Home/Question").get<engine::UiText>();
        EXPECT_EQ(home->text, c.home);
        EXPECT_EQ(home->font->name, c.font);
        EXPECT_EQ(at("Canvas/SubPanel/BasePanel/Panel_Redo/Question").get<engine::UiText>()->text.find('_'),
                  std::string::npos);
        const auto* name = at("Canvas/ImageName").get<engine::UiText>();
        EXPECT_EQ(name->text, c.name);
        EXPECT_EQ(name->font->name, c.font);
    }
}

// A quick zigzag, one corner a frame, as a child scribbles: the crayon draws it as one unbroken line
// with every pen size, and one eraser pass along it brings back exactly the blank picture.
TEST_F(ColoringScene, AQuickScribbleIsOneLineAndOneEraserPassClearsItToTheBlankPicture) {
    load();
    const Vec2 c = centre(at("Canvas/Outline"));
    // Each leg spans 200 by 400, about 447 long, and is crossed in a single frame, so the painter
    // has to fill in the points between the corners itself.
    const std::vector<Vec2> corners = {{c.x - 300, c.y - 200}, {c.x - 100, c.y + 200}, {c.x + 100, c.y - 200},
                                       {c.x + 300, c.y + 200}};
    auto scribble = [&] {
        for (const Vec2& p : corners) pointer(p, true);
        pointer(corners.back(), false);
    };
    for (int size : {0, 1, 2}) {
        SCOPED_TRACE(size);
        // Later rounds start with the eraser in hand, so the crayon is picked anew. The size is
        // chosen once and holds for both passes, which lets the eraser cover the line's full
        // width.
        tap(crayon(7));
        tap("Canvas/PenSize_" + std::to_string(size));
        scribble();
        // Halfway along the first leg, where a stamp per frame would have left nothing.
        const Vec2 mid = (corners[0] + corners[1]) * 0.5f;
        engine::RaycastHit hit;
        // The ray turns the screen point into a texture coordinate from 0 to 1, and multiplying by
        // the texture's size gives the texel: 0.25 on a texture 1024 wide is column 256. The point
        // is well inside the picture, so the result stays in range.
        ASSERT_TRUE(LetterPainter::CastFromCamera(painter->object(), {mid.x, mid.y, 0}, hit));
        const Texture& ink = *painter->baseTexture_Tex_Used;
        const int x = static_cast<int>(hit.textureCoord.x * static_cast<float>(ink.width()));
        const int y = static_cast<int>(hit.textureCoord.y * static_cast<float>(ink.height()));
        // Any difference from the blank counts as ink, so the check does not hang on the crayon's
        // colour.
        EXPECT_FALSE(ink.getPixel(x, y) == painter->baseTexture_Tex->getPixel(x, y)) << "a gap mid-leg";
        tap("Canvas/Eraser");
        scribble();
        EXPECT_EQ(painter->PaintedPixels(), 0);
    }
}

TEST_F(ColoringScene, RedoConfirmedGivesABlankPictureAndPaintingGoesOnInTheSameColourAndSize) {
    load();
    tap(crayon(5));
    tap("Canvas/PenSize_2");
    stroke();
    ASSERT_GT(painter->PaintedPixels(), 0);
    tap("Canvas/RedoButton");
    EXPECT_FALSE(painter->paintable);
    EXPECT_FALSE(shown("Pen_Crayon"));
    EXPECT_TRUE(shown("Canvas/SubPanel/Dim"));
    EXPECT_TRUE(shown("Canvas/SubPanel/BasePanel/Panel_Redo"));
    EXPECT_FALSE(shown("Canvas/SubPanel/BasePanel/Panel_Home"));
    // Behind the dim the palette does not answer.
    tap(crayon(2));
    EXPECT_EQ(painter->colorIndex, 5);
    tap("Canvas/SubPanel/BasePanel/Yes");
    EXPECT_FALSE(shown("Canvas/SubPanel/Dim"));
    EXPECT_FALSE(shown("Canvas/SubPanel/BasePanel"));
    EXPECT_EQ(painter->PaintedPixels(), 0);
    auto* renderer = at("PaintSurface").get<engine::MeshRenderer>();
    // A redo may put a new texture in place, so the surface must show the one the painter now
    // writes to; otherwise strokes would land where nobody sees them.
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture, painter->baseTexture_Tex_Used);
    stroke(100);
    EXPECT_GT(painter->PaintedPixels(), 0);
    EXPECT_EQ(painter->colorIndex, 5);
    EXPECT_EQ(painter->brushIndex, 2);
}

TEST_F(ColoringScene, NoClosesTheDialogHalfASecondLaterAndTheModelButtonShowsThePictureWhileHeld) {
    load();
    tap("Canvas/HomeButton");
    EXPECT_EQ(dialog->subPanelIndex, 0);
    tap("Canvas/SubPanel/BasePanel/No");
    // The two waits bracket the half second: still open at 0.4, closed by 0.6.
    run(0.4);
    EXPECT_TRUE(shown("Canvas/SubPanel/BasePanel"));
    run(0.2);
    EXPECT_FALSE(shown("Canvas/SubPanel/BasePanel"));
    EXPECT_FALSE(shown("Canvas/SubPanel/Dim"));
    EXPECT_TRUE(painter->paintable);
    EXPECT_TRUE(shown("Pen_Crayon"));

    // One index above the panels and one below zero: both are logged and open nothing, so the dim
    // stays hidden.
    dialog->AcitvePanel(3);
    dialog->AcitvePanel(-1);
    EXPECT_TRUE(logged("SubPanelControl :: AcitvePane l- subIndex=3 No Panel...."));
    EXPECT_TRUE(logged("SubPanelControl :: AcitvePane l- subIndex=-1 No Panel...."));
    EXPECT_FALSE(shown("Canvas/SubPanel/Dim"));

    const Vec2 button = centre(at("Canvas/ModelButton"));
    pointer(button, true);
    EXPECT_TRUE(shown("Canvas/ColoringModel"));
    EXPECT_FALSE(painter->paintable);
    EXPECT_TRUE(logged("Sound :: Preview plays coloring_preview"));
    // Let go anywhere: the button still hears it.
    pointer(centre(at("Canvas/Outline")), true);
    pointer(centre(at("Canvas/Outline")), false);
    EXPECT_FALSE(shown("Canvas/ColoringModel"));
    EXPECT_TRUE(painter->paintable);
    // The held finger was dragged onto the picture before it was lifted, yet it leaves no ink,
    // because painting is off until the button is let go.
    EXPECT_EQ(painter->PaintedPixels(), 0);
}

// Every control, strokes on and off the picture, the model held across other presses and dialogs
// answered both ways but never left: whatever happens, the painting stays one texture of the blank's
// size shown on the surface, a replaced one is never written again, and a redo leaves it blank.
TEST_F(ColoringScene, ALongRandomSessionNeverCorruptsThePainting) {
    load("English", 2);
    // Yes is left out, because on the home question it would leave the scene; the loop presses it
    // only for a redo. Taps on controls that are hidden or behind the dim are part of the mix.
    const std::vector<std::string> controls = {
        "Canvas/Eraser", "Canvas/PenSize_0", "Canvas/PenSize_1", "Canvas/PenSize_2", "Canvas/Direction",
        "Canvas/RedoButton", "Canvas/HomeButton", "Canvas/BackButton", "Canvas/SubPanel/BasePanel/No",
        crayon(1), crayon(4), crayon(7), crayon(10)};
    // A fixed seed gives the same session on each run. The plain remainder in pick() keeps that
    // true across standard libraries, where the results of uniform_int_distribution may differ.
    // pick(n) gives 0 to n - 1 and needs n above zero.
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const Texture& blank = *painter->baseTexture_Tex;
    // The working textures seen so far, the current one last, with the upload count each had when
    // last checked. Holding them by shared_ptr keeps replaced ones alive, so their counts can
    // still be read and no new texture can turn up at an old address and pass for one of them.
    std::vector<std::shared_ptr<Texture>> replaced;
    std::vector<long> replacedUploads;
    // Has to run before a painted texture can be replaced: uploads made between its last check and
    // its replacement would look like writes to a replaced one. A failed ASSERT in here leaves
    // only the lambda.
    auto check = [&] {
        const auto& used = painter->baseTexture_Tex_Used;
        ASSERT_TRUE(used);
        ASSERT_EQ(used->width(), blank.width());
        ASSERT_EQ(used->height(), blank.height());
        ASSERT_EQ(at("PaintSurface").get<engine::MeshRenderer>()->sharedMaterial()->mainTexture, used);
        if (replaced.empty() || replaced.back() != used) {
            replaced.push_back(used);
            replacedUploads.push_back(used->applyCount());
        }
        // The last entry is the one in use, so it is skipped: once B has replaced A, only A is
        // compared. B's count is brought up to date afterwards, ready to be held against it if B
        // is replaced in turn.
        for (size_t k = 0; k + 1 < replaced.size(); ++k) ASSERT_EQ(replaced[k]->applyCount(), replacedUploads[k]);
        replacedUploads.back() = used->applyCount();
    };
    const Vec2 middle = centre(at("Canvas/Outline"));
    int frames = 0;
    while (frames < 6000) {
        // Of the ten values, 0 to 3 paint, 4 holds the model button and 5 confirms a redo if that
        // question (panel 1) is up. Whatever does not apply, such as painting while a dialog is
        // open, falls through to a tap on a random control.
        const int action = pick(10);
        if (action < 4 && !dialog->IsOpen()) {
            Vec2 p{middle.x + static_cast<float>(pick(1000) - 500), middle.y + static_cast<float>(pick(1000) - 500)};
            pointer(p, true);
            // Up to 29 moves of at most 40 each way, from a start up to 500 off the middle, so a
            // stroke can wander off the picture and back.
            for (int k = pick(30); k > 0; --k, ++frames) {
                p += Vec2(static_cast<float>(pick(81) - 40), static_cast<float>(pick(81) - 40));
                pointer(p, true);
                check();
            }
            pointer(p, false);
        } else if (action == 4) {
            const Vec2 button = centre(at("Canvas/ModelButton"));
            pointer(button, true);
            for (int k = pick(20); k > 0; --k, ++frames) pointer(button, true);
            pointer(middle, false);
            if (!dialog->IsOpen()) {
                ASSERT_TRUE(painter->paintable);
            }
        } else if (action == 5 && dialog->subPanelIndex == 1) {
            tap("Canvas/SubPanel/BasePanel/Yes");
            ASSERT_EQ(painter->PaintedPixels(), 0);
        } else {
            tap(controls[static_cast<size_t>(pick(static_cast<int>(controls.size())))]);
        }
        // Added even when no move was made, so the loop is sure to end.
        frames += 2;
        check();
        ASSERT_EQ(rt.sceneName(), "ColoringExercise");
    }
    EXPECT_GT(replaced.size(), 1u) << "the session redid the picture at least once";
}

TEST_F(ColoringScene, APaintedPictureIsKeptOnceAsTheChildSawIt) {
    load();
    tap(crayon(1));
    control->ActiveRedo();
    EXPECT_TRUE(rt.pictures().list().empty()) << "a blank page is not a picture";
    stroke();
    tap("Canvas/RedoButton");
    tap("Canvas/SubPanel/BasePanel/Yes");
    const std::vector<std::string> kept = rt.pictures().list();
    ASSERT_EQ(kept.size(), 1u);
    // Left again without another stroke: nothing more to keep.
    EXPECT_TRUE(control->KeepPicture());
    control->ActiveRedo();
    // The same single picture is still there although KeepPicture() answered true, so true does
    // not mean that something was written.
    EXPECT_EQ(rt.pictures().list(), kept);

    std::string error;
    std::optional<engine::PngImage> picture = rt.pictures().load(kept[0], error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->width, painter->baseTexture_Tex_Used->width());
    // The stroke's red is there, and so is the outline's dark ink, which the painted texture never has.
    int red = 0, ink = 0;
    // Four bytes to a pixel: red, green, blue, alpha. The two counts cannot overlap, since red
    // needs more than 200 in the first byte and ink less than 110: (230, 40, 40) is red, (20, 20,
    // 20) is ink, and white paper is neither.
    for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
        const std::uint8_t* px = &picture->rgba[i];
        EXPECT_EQ(px[3], 255) << "a picture on paper";
        if (px[0] > 200 && px[1] < 90 && px[2] < 90) ++red;
        if (px[0] < 110 && px[1] < 110 && px[2] < 130) ++ink;
    }
    EXPECT_GT(red, 500);
    EXPECT_GT(ink, 500);
}

TEST_F(ColoringScene, APictureTheDiskRefusesIsSaidOnScreenAndLosesNoEarlierOne) {
    namespace fs = std::filesystem;
    // The process id keeps runs going on at the same time apart, and the first remove_all clears
    // what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("hangul-coloring-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "plain") << "a file where the folder would be";
    struct Case {
        const char* what;
        fs::path folder;
        bool fullDisk;
    } cases[] = {{"full disk", dir / "pictures", true}, {"no folder", dir / "plain" / "pictures", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt.setPictures(engine::PictureStore::openFolder(c.folder));
        // Two by two pixels at four bytes each make the 16 bytes. In the full disk case it is
        // saved while writing still works; the failing writer is set only afterwards, so the
        // refusal has an earlier picture to endanger.
        engine::PngImage earlier{2, 2, std::vector<std::uint8_t>(16, 200)};
        const auto before = rt.pictures().save(earlier);
        EXPECT_EQ(before.saved, c.fullDisk) << before.failure;
        if (c.fullDisk)
            rt.pictures().setWriter([](int, std::span<const std::uint8_t>, std::string& why) {
                why = "No space left on device";
                return false;
            });
        rt.prefs().setInt("Language", 1);
        load("English");
        stroke();
        tap("Canvas/HomeButton");
        tap("Canvas/SubPanel/BasePanel/Yes");
        EXPECT_TRUE(logged("KeptPicture :: not kept"));
        auto* note = rt.findComponent<PictureNote>();
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->IsShown());
        EXPECT_EQ(note->txtNote.get()->text, "We couldn't keep this picture,\nbut you can keep playing!");
        // The way home waits until the note has been read, then goes.
        run(2);
        EXPECT_EQ(rt.sceneName(), "ColoringExercise");
        // Two seconds have gone already, so this makes 2 + showTime in all, past the end of the
        // note.
        run(note->showTime);
        EXPECT_EQ(rt.sceneName(), "Main");
        const std::vector<std::string> left = rt.pictures().list();
        EXPECT_EQ(left.size(), c.fullDisk ? 1u : 0u);
        if (c.fullDisk) {
            std::string error;
            auto back = rt.pictures().load(left[0], error);
            ASSERT_TRUE(back) << error;
            EXPECT_EQ(back->rgba, earlier.rgba);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
