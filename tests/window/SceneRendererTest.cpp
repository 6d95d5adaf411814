// Drawing the runtime's state: camera viewports, canvases in sorting order, trees in drawing order,
// canvas-group fades, filled images, sprite pictures the right way up, and texts. Drawn by SDL's
// software renderer into a small surface, so no display is needed.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/window/SceneRenderer.hpp"
#include "app/window/TextRenderer.hpp"
#include "engine/render/Font.hpp"
#include "app/window/TextureCache.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "support/TestRuntime.hpp"

namespace {

// Channels run from 0 to 255 and are held as int, so the differences taken in near can be
// negative.
struct Rgb {
    int r, g, b;
};

// Each channel is judged by itself. The small default tolerance takes up the rounding of blends,
// where half of 255 may come out as 127 or 128.
bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string str(Rgb c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

// Pixels brighter than this count as the white text's ink on black.
constexpr int kInk = 100;

// Starts inside out, with the minimum far above the maximum, so the first pixel sets all four
// edges. The edges are inclusive: 20 to 29 is 10 wide. Width and height mean nothing while the box
// is empty, so tests look at empty first where ink might be missing.
struct Box {
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    int count = 0;
    bool empty() const { return count == 0; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Each test loads a small scene from JSON, may change its objects, calls draw and then reads
// colours back from the surface. The runtime's screen is given the surface's size, 200 x 100, so
// on a canvas without a scaler one canvas unit is one pixel and the expected places can be worked
// out directly from the scene.
class Draw : public TestRuntime {
protected:
    static constexpr int W = 200, H = 100;

    Draw() {
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.app().screenWidth = W;
        rt.app().screenHeight = H;
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        textures = std::make_unique<window::TextureCache>(renderer);
        texts = std::make_unique<window::TextRenderer>(renderer, std::string(HANGUL_CONTENT_DIR) + "/fonts/NanumSquareRoundB.ttf");
        scene = std::make_unique<window::SceneRenderer>(renderer, *textures, *texts);
    }
    ~Draw() override {
        // The reverse of the order of creation. The scene renderer uses both caches, and their SDL
        // textures belong to the renderer, which frees them when it is destroyed, so the caches
        // must let go first. The surface goes last because the renderer draws into it.
        scene.reset();
        texts.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void load(const std::string& json) { loadText("S", json); }
    void draw() { scene->draw(rt); }

    // The colour at a runtime screen pixel (origin lower left).
    Rgb at(int x, int y) const {
        // The surface's first row is the top of the picture while y counts from the bottom, so y =
        // 0 reads row 99. The pitch is used for the row's length in bytes, and the RGBA32 format
        // puts red, green and blue in the first three bytes on every platform.
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + (H - 1 - y) * surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }
    // Where the bright pixels are, in runtime screen pixels.
    Box ink() const {
        Box b;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Rgb c = at(x, y);
                // The brightest channel decides, so coloured text counts as ink as well as white.
                if (std::max({c.r, c.g, c.b}) < kInk) continue;
                ++b.count;
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
            }
        return b;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<window::TextureCache> textures;
    std::unique_ptr<window::TextRenderer> texts;
    std::unique_ptr<window::SceneRenderer> scene;
};

// Reports the place and the colour found, and a test may stream its own words after it. A colour
// written out with braces has to stand in parentheses, because the preprocessor would split it at
// its commas.
#define EXPECT_COLOUR(x, y, want) EXPECT_PRED3(near, at(x, y), want, 3) << "at (" << x << ", " << y << ") " << str(at(x, y))

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// A sprite's own pixels, read from its file, to compare with what was drawn.
class SpritePixels {
  public:
    // A picture that cannot be read leaves the surface null, so a test must ask loaded before it
    // calls at. The pixels are converted to RGBA32 so that at can read their bytes in a fixed
    // order.
    explicit SpritePixels(const char* name) {
        SDL_Surface* png = IMG_Load((std::string(HANGUL_CONTENT_DIR "/sprites/") + name + ".png").c_str());
        if (!png) return;
        rgb_ = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(png);
    }
    // SDL_FreeSurface accepts null, so a picture that did not load needs no check.
    ~SpritePixels() { SDL_FreeSurface(rgb_); }
    // A copy would free the same surface a second time.
    SpritePixels(const SpritePixels&) = delete;
    SpritePixels& operator=(const SpritePixels&) = delete;
    bool loaded() const { return rgb_ != nullptr; }
    Rgb at(float u, float v) const {  // v from the picture's top
        // Scaled to the last index, so 1 is the last column or row and not one beyond it. Rows
        // count from the top here, the other way round from Draw::at.
        const int x = static_cast<int>(u * (rgb_->w - 1)), y = static_cast<int>(v * (rgb_->h - 1));
        const Uint8* p = static_cast<const Uint8*>(rgb_->pixels) + y * rgb_->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* rgb_ = nullptr;
};

TEST_F(Draw, CamerasFillTheirViewportsInDepthOrder) {
    load(R"({"objects": [
      {"id": "front", "components": [{"type": "Camera", "depth": 1, "rect": [0, 0, 0.5, 1], "backgroundColor": [1, 0, 0]}]},
      {"id": "back", "components": [{"type": "Camera", "depth": 0, "rect": [0.25, 0, 0.75, 0.5], "backgroundColor": [0, 1, 0]}]},
      {"id": "off", "components": [{"type": "Camera", "depth": 2, "backgroundColor": [0, 0, 1], "enabled": false}]},
      {"id": "away", "active": false, "components": [{"type": "Camera", "depth": 3, "backgroundColor": [1, 1, 1]}]}
    ]})");
    // The front viewport covers x 0 to 100 at full height and the back one x 50 to 200 in the
    // lower half, so (75, 10) lies in both. The disabled camera and the one on an inactive object
    // have the greatest depths, so neither may show over the others.
    draw();
    EXPECT_COLOUR(10, 50, kRed);
    EXPECT_COLOUR(75, 10, kRed) << "the deeper camera draws over the shallower one";
    EXPECT_COLOUR(150, 10, kGreen) << "the lower half of the screen is the bottom rows";
    EXPECT_COLOUR(150, 90, kBlack) << "outside every viewport stays black";
}

TEST_F(Draw, CanvasesBySortingOrderAndTreesParentsFirst) {
    // Canvas units are half a pixel (a 400 x 200 layout on a 200 x 100 screen).
    load(R"({"objects": [
      {"id": "over", "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "CanvasScaler", "referenceResolution": [400, 200]}, {"type": "UiRect"}]},
      {"id": "redStripe", "parent": "over", "components": [{"type": "UiRect", "anchoredPosition": [-150, 0, 0], "size": [100, 200]}, {"type": "UiImage", "color": [1, 0, 0]}]},
      {"id": "under", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [400, 200]}, {"type": "UiRect"}]},
      {"id": "blueAll", "parent": "under", "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "UiImage", "color": [0, 0, 1]}]},
      {"id": "corner", "parent": "under", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [40, 20]}, {"type": "UiImage", "color": [0, 1, 0]}]},
      {"id": "parent", "parent": "under", "components": [{"type": "UiRect", "anchoredPosition": [100, 0, 0], "size": [100, 100]}, {"type": "UiImage", "color": [1, 1, 0]}]},
      {"id": "child", "parent": "parent", "components": [{"type": "UiRect", "size": [50, 50]}, {"type": "UiImage", "color": [1, 0, 1]}]},
      {"id": "hidden", "parent": "under", "active": false, "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "UiImage", "color": [1, 1, 1]}]},
      {"id": "hiddenKid", "parent": "hidden", "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "UiImage", "color": [1, 1, 1]}]},
      {"id": "switchedOff", "parent": "under", "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "UiImage", "color": [1, 1, 1], "enabled": false}]}
    ]})");
    // The hidden, hiddenKid and switchedOff images are white, as large as their canvas and last in
    // it. If one were drawn, the blue, green and magenta places checked below would be white.
    draw();
    EXPECT_COLOUR(10, 50, kRed) << "the canvas of higher order draws last, though it comes first";
    EXPECT_COLOUR(100, 90, kBlue) << "a sprite-less image is a rect of its colour";
    // The corner image (pixels 0..20 x 0..10) lies under the red stripe: take the stripe away.
    rt.findPath("over")->setActive(false);
    draw();
    EXPECT_COLOUR(5, 5, kGreen) << "anchored to the lower left, it is in the bottom rows";
    EXPECT_COLOUR(5, 95, kBlue);
    EXPECT_COLOUR(30, 5, kBlue);
    // In pixels the parent covers x 125 to 175 and the child, centred in it, about 137 to 163. So
    // (150, 50) shows the child and (130, 50) the strip of the parent beside it.
    EXPECT_COLOUR(150, 50, (Rgb{255, 0, 255})) << "children draw over their parents";
    EXPECT_COLOUR(130, 50, (Rgb{255, 255, 0}));
}

TEST_F(Draw, CanvasGroupAlphasMultiplyDownTheTree) {
    load(R"({"objects": [
      {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
      {"id": "blue", "parent": "canvas", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "UiImage", "color": [0, 0, 1]}]},
      {"id": "half", "parent": "canvas", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "CanvasGroup", "alpha": 0.5}]},
      {"id": "left", "parent": "half", "components": [{"type": "UiRect", "anchoredPosition": [-50, 0, 0], "size": [100, 100]}, {"type": "UiImage", "color": [1, 0, 0]}]},
      {"id": "quarter", "parent": "half", "components": [{"type": "UiRect", "anchoredPosition": [50, 0, 0], "size": [100, 100]}, {"type": "CanvasGroup", "alpha": 0.5}]},
      {"id": "right", "parent": "quarter", "components": [{"type": "UiRect", "size": [100, 50]}, {"type": "UiImage", "color": [1, 0, 0, 0.5]}]},
      {"id": "gone", "parent": "quarter", "components": [{"type": "UiRect", "anchoredPosition": [0, 40, 0], "size": [100, 20]}, {"type": "CanvasGroup", "alpha": 0}]},
      {"id": "goneKid", "parent": "gone", "components": [{"type": "UiRect", "size": [100, 20]}, {"type": "UiImage", "color": [1, 1, 1]}]}
    ]})");
    draw();
    EXPECT_COLOUR(50, 50, (Rgb{128, 0, 127})) << "red at half over blue";
    // The colour's alpha and both groups multiply, 0.5 x 0.5 x 0.5 = 0.125, which leaves 32 of the
    // red and 223 of the blue beneath.
    EXPECT_COLOUR(150, 50, (Rgb{32, 0, 223})) << "a half-alpha colour under two half groups";
    // The vanished group covers y 80 to 100 and its white child fills it, while the red image ends
    // at y 75; the background's blue must come through untouched.
    EXPECT_COLOUR(150, 90, kBlue) << "a group at alpha 0 hides what is below it";
}

TEST_F(Draw, FillAmountFillsFromTheLeft) {
    load(R"({"objects": [
      {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
      {"id": "half", "parent": "canvas", "components": [{"type": "UiRect", "anchoredPosition": [0, 25, 0], "size": [200, 50]}, {"type": "UiImage", "color": [0, 1, 0], "fillAmount": 0.5}]},
      {"id": "empty", "parent": "canvas", "components": [{"type": "UiRect", "anchoredPosition": [0, -25, 0], "size": [200, 50]}, {"type": "UiImage", "color": [0, 1, 0], "fillAmount": 0}]}
    ]})");
    draw();
    // The upper image is 200 wide, so half of it ends at x 100, and the samples at 95 and 105 sit
    // close to either side of that edge. The lower image has an amount of 0 and must leave
    // nothing.
    EXPECT_COLOUR(10, 75, kGreen);
    EXPECT_COLOUR(95, 75, kGreen);
    EXPECT_COLOUR(105, 75, kBlack);
    EXPECT_COLOUR(10, 25, kBlack);
}

TEST_F(Draw, SpritesAreDrawnTheRightWayUp) {
    // The trace panel's warm sky: orange at the top, pale hills at the bottom.
    load(R"({"objects": [
      {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
      {"id": "bg", "parent": "canvas", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "UiImage", "sprite": "menu_bg_1"}]}
    ]})");
    draw();
    const SpritePixels picture("menu_bg_1");
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    auto source = [&](float u, float v) { return picture.at(u, v); };
    for (float u : {0.1f, 0.9f})
        for (float v : {0.05f, 0.5f, 0.95f}) {
            // Here v counts from the picture's top and y from the screen's bottom: v = 0.05 gives
            // y = 94. The source is read with the same u and v, so a picture drawn upside down
            // would be compared with the wrong end.
            const int x = static_cast<int>(u * W), y = H - 1 - static_cast<int>(v * H);
            // The tolerance is wider than elsewhere because the picture is scaled down to the
            // small surface, which mixes neighbouring pixels.
            EXPECT_PRED3(near, at(x, y), source(u, v), 8) << "u " << u << " v " << v << ": " << str(at(x, y)) << " vs " << str(source(u, v));
        }
}

// A painted texture (the trace scenes' demonstration page) keeps row 0 at the bottom, as painters
// write it, and is drawn in place of the image's sprite; what is painted later shows in the next frame.
TEST_F(Draw, APaintedTextureOnAnImageIsDrawnTheRightWayUpAndFollowsItsPainting) {
    load(R"({"objects": [
      {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
      {"id": "page", "name": "Page", "parent": "canvas", "components": [{"type": "UiRect", "size": [200, 100]},
        {"type": "UiImage", "sprite": "menu_bg_1"}]}
    ]})");
    // The lower two rows are red and the upper two blue. Stretched over 200 x 100, each texel
    // covers 50 x 25 pixels, so y 10 shows row 0 and y 90 row 3.
    auto page = std::make_shared<engine::Texture>(4, 4);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) page->setPixel(x, y, {1, 0, 0, 1});
        for (int y = 2; y < 4; ++y) page->setPixel(x, y, {0, 0, 1, 1});
    }
    rt.find("Page")->get<engine::UiImage>()->texture = page;
    draw();
    EXPECT_COLOUR(100, 10, kRed);
    EXPECT_COLOUR(100, 90, kBlue);
    // Repaints column 0, which covers x 0 to 50, after the texture has been drawn once. The change
    // is announced by apply, and a picture kept from the first draw would still show red and blue
    // at x 10.
    for (int y = 0; y < 4; ++y) page->setPixel(0, y, {0, 1, 0, 1});
    page->apply();
    draw();
    EXPECT_COLOUR(10, 10, kGreen);
    EXPECT_COLOUR(10, 90, kGreen);
    EXPECT_COLOUR(190, 90, kBlue);
}

TEST_F(Draw, AnUnreadablePictureDrawsNothingAndIsReportedOnce) {
    auto ghost = std::make_shared<engine::Sprite>();
    ghost->name = "ghost";
    ghost->width = ghost->height = 8;
    ghost->file = "/nonexistent/ghost.png";
    // Registered before the scene is loaded, so that the image can find the sprite by its name.
    rt.assets().add(ghost);
    load(R"({"objects": [
      {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
      {"id": "g", "parent": "canvas", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "UiImage", "sprite": "ghost"}]}
    ]})");
    draw();
    // The second draw must remember that the file could not be read; trying again would log a
    // second report.
    draw();
    EXPECT_COLOUR(100, 50, kBlack);
    int reports = 0;
    for (auto& r : log->records()) reports += r.text.find("TextureCache :: cannot load /nonexistent/ghost.png") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(Draw, AUiTreeWithoutACanvasIsLaidOutOnTheScreen) {
    load(R"({"objects": [
      {"id": "root", "components": [{"type": "UiRect", "size": [200, 100]}]},
      {"id": "low", "parent": "root", "components": [{"type": "UiRect", "anchoredPosition": [0, -40, 0], "size": [200, 20]}, {"type": "UiImage", "color": [1, 0, 0]}]}
    ]})");
    draw();
    // The image is centred 40 below the middle of the screen and 20 high, so it fills y 0 to 20.
    EXPECT_COLOUR(100, 5, kRed);
    EXPECT_COLOUR(100, 50, kBlack);
}

// --- texts: white on black, so the ink is what is bright ---

constexpr const char* kTextScene = R"({"objects": [
  {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
  {"id": "label", "parent": "canvas", "components": [{"type": "UiRect", "size": [160, 80]}, {"type": "UiText", "text": "가나", "fontSize": 24, "color": [1, 1, 1]}]}
]})";

// Expects a scene whose canvas object has a label below it, as kTextScene does; neither the path
// nor the component is checked.
engine::UiText& label(engine::Runtime& rt) { return *rt.findPath("canvas/label")->get<engine::UiText>(); }

TEST_F(Draw, TextIsAlignedInsideItsRect) {
    load(kTextScene);
    // The rect spans x 20..180 and y 10..90.
    struct Case {
        engine::TextAlign align;
        const char* name;
        bool left, right, top, bottom;  // which edges the ink must hug
    } cases[] = {
        {engine::TextAlign::UpperLeft, "UpperLeft", true, false, true, false},
        {engine::TextAlign::MiddleCenter, "MiddleCenter", false, false, false, false},
        {engine::TextAlign::LowerRight, "LowerRight", false, true, false, true},
    };
    for (const Case& c : cases) {
        label(rt).alignment = c.align;
        draw();
        const Box b = ink();
        ASSERT_FALSE(b.empty()) << c.name << ": no ink (the fallback font has Hangul)";
        EXPECT_GE(b.minX, 20) << c.name;
        EXPECT_LE(b.maxX, 180) << c.name;
        EXPECT_GE(b.minY, 10) << c.name;
        EXPECT_LE(b.maxY, 90) << c.name;
        // Ink does not start right at the edge of its line, as glyphs carry some empty room around
        // them, so hugging an edge means within 10 pixels of it.
        const int slack = 10;
        if (c.left) {
            EXPECT_LE(b.minX, 20 + slack) << c.name;
        }
        if (c.right) {
            EXPECT_GE(b.maxX, 180 - slack) << c.name;
        }
        if (c.top) {
            EXPECT_GE(b.maxY, 90 - slack) << c.name;
        }
        if (c.bottom) {
            EXPECT_LE(b.minY, 10 + slack) << c.name;
        }
        // An axis on which the ink hugs neither edge must be centred: the middle of the rect is x
        // 100 and y 50.
        if (!c.left && !c.right) {
            EXPECT_NEAR((b.minX + b.maxX) / 2.0, 100, 3) << c.name;
        }
        if (!c.top && !c.bottom) {
            EXPECT_NEAR((b.minY + b.maxY) / 2.0, 50, 4) << c.name;
        }
    }
}

TEST_F(Draw, SizeMarkupRunsDrawInSequenceAtTheirSizes) {
    load(kTextScene);
    label(rt).text = "가";
    draw();
    const Box plain = ink();
    label(rt).text = "가<size=48>가</size>";
    draw();
    const Box rich = ink();
    ASSERT_FALSE(plain.empty());
    // The second run has twice the font size. A factor of one and a half for the height is enough
    // to tell it apart without relying on exact glyph sizes; side by side the two runs should be
    // about three times as wide as the plain one, and two and a half is asked for.
    EXPECT_GT(rich.height(), plain.height() * 3 / 2) << "the bigger run is taller";
    EXPECT_GT(rich.width(), plain.width() * 5 / 2) << "both runs, side by side";
}

TEST_F(Draw, LongTextWrapsAtTheRectWidth) {
    load(kTextScene);
    label(rt).text = "가나 다라 마바";
    draw();
    const Box oneLine = ink();
    // Narrowed from 160 to 70, the rect holds one of the words on a line but not two, so the text
    // breaks at both spaces.
    rt.findPath("canvas/label")->get<engine::UiRect>()->size = {70, 80};
    draw();
    const Box wrapped = ink();
    EXPECT_GT(wrapped.height(), oneLine.height() * 2) << "three words, each on its own line";
    EXPECT_LE(wrapped.width(), 70);
    EXPECT_LT(wrapped.width(), oneLine.width() / 2);
}

TEST_F(Draw, AGlyphTheFontLacksIsDrawnFromTheGamesOtherFonts) {
    // The Hangul font has no Vietnamese tone marks and the Latin ones no Hangul: each such glyph must
    // come out exactly as the first font of fallbacks.txt that has it draws it, not as a box.
    load(kTextScene);
    auto fontOf = [](const char* name) {
        auto f = std::make_shared<engine::Font>();
        f->file = std::string(HANGUL_CONTENT_DIR) + "/fonts/" + name + ".ttf";
        return f;
    };
    const auto hangulFont = fontOf("NanumSquareRoundB"), roundLatin = fontOf("Quicksand-Bold"),
               latinFont = fontOf("DejaVuSans-Bold");
    struct Case {
        const char* text;
        std::shared_ptr<engine::Font> lacking, having;
    };
    // Each text is drawn first with a font that has the glyph, then with one that lacks it, and
    // the extents of the ink must be equal. Where the ink lies is not compared.
    for (const Case& c : {Case{"ự", hangulFont, roundLatin}, Case{"ễ", hangulFont, roundLatin}, Case{"가", latinFont, hangulFont}}) {
        SCOPED_TRACE(c.text);
        label(rt).text = c.text;
        label(rt).font = c.having;
        draw();
        const Box want = ink();
        label(rt).font = c.lacking;
        draw();
        const Box got = ink();
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(got.width(), want.width());
        EXPECT_EQ(got.height(), want.height());
    }
}

TEST_F(Draw, TextFadesWithItsGroupsAndTakesItsColour) {
    load(R"({"objects": [
      {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}, {"type": "CanvasGroup", "alpha": 0.5}]},
      {"id": "label", "parent": "canvas", "components": [{"type": "UiRect", "size": [160, 80]}, {"type": "UiText", "text": "ㅁ", "fontSize": 60, "color": [1, 0, 0]}]}
    ]})");
    draw();
    // The edges of glyphs are smoothed and therefore darker, so the brightest pixel is taken for
    // the text's full colour: 255 at the group's half alpha is about 128. A trace of green or blue
    // would mean that the colour was not applied throughout.
    int brightest = 0, other = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            brightest = std::max(brightest, at(x, y).r);
            other = std::max({other, at(x, y).g, at(x, y).b});
        }
    EXPECT_NEAR(brightest, 128, 3);
    EXPECT_EQ(other, 0);
}

TEST_F(Draw, ExtremeFontSizesAreDrawnWithinBounds) {
    load(kTextScene);
    // One size is far beyond what can be drawn and the other is negative. Both must be brought
    // into range, with no more than one font opened for each of the two runs.
    label(rt).text = "<size=100000>가</size><size=-50>나</size>";
    draw();
    EXPECT_FALSE(ink().empty());
    EXPECT_LE(texts->openFonts(), 2u);
}

TEST_F(Draw, TextPicturesDoNotPileUpWhileAColourIsTweened) {
    load(kTextScene);
    engine::UiText& t = label(rt);
    // The green channel changes every frame, so every frame needs a text picture in a new colour.
    // Three times the keeping period is long enough for old ones to have to go.
    for (int frame = 0; frame < 3 * window::TextRenderer::kKeepFrames; ++frame) {
        t.color = {1, static_cast<float>(frame % 256) / 255, 1, 1};
        draw();
    }
    // What may remain are the pictures of the last kKeepFrames frames and the one just drawn.
    EXPECT_LE(texts->cachedPieces(), static_cast<size_t>(window::TextRenderer::kKeepFrames) + 1);
    t.color = {1, 1, 1, 1};
    // One draw more than kKeepFrames, so that even the last tweened colour has gone unused long
    // enough to be dropped.
    for (int frame = 0; frame <= window::TextRenderer::kKeepFrames; ++frame) draw();
    EXPECT_EQ(texts->cachedPieces(), 1u) << "the tweened colours are let go";
    for (int frame = 1; frame <= 50; ++frame) {
        // Unlike the green above, alpha must not lead to a new picture: it is applied when the
        // picture is drawn, so a fade over 50 frames goes on using the same one.
        t.color.a = static_cast<float>(frame) / 50;
        draw();
    }
    EXPECT_EQ(texts->cachedPieces(), 1u) << "a fade renders nothing new";
}

}  // namespace

namespace {

TEST_F(Draw, BestFitShrinksALongTextIntoItsBoxAndLeavesAShortOneAlone) {
    load(kTextScene);
    engine::UiText& t = label(rt);
    // With best fit on, this is the largest size allowed and resizeTextMinSize the smallest. The
    // short text must keep the full 60, while the long one has to go down until it fits.
    t.fontSize = 60;
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 8;
    t.text = "가나";
    draw();
    const Box shortText = ink();
    // The rect spans x 20..180 and y 10..90.
    t.text = "가나다라 마바사아 자차카타 파하가나";
    draw();
    const Box longText = ink();
    EXPECT_GE(longText.minX, 20);
    EXPECT_LE(longText.maxX, 180);
    EXPECT_GE(longText.minY, 10);
    EXPECT_LE(longText.maxY, 90);
    EXPECT_GT(shortText.height(), 40) << "two glyphs fit at the full 60";
    // Without best fit the same text runs out of its box.
    t.resizeTextForBestFit = false;
    draw();
    const Box unfitted = ink();
    // Which edge is passed depends on how the lines break, so passing any one of them is enough.
    EXPECT_TRUE(unfitted.minY < 10 || unfitted.maxY > 90 || unfitted.minX < 20 || unfitted.maxX > 180);
}

TEST_F(Draw, ABestFitTextWithGlyphsFromAnotherFontKeepsItsFitFromFrameToFrame) {
    // Trying every size opens the other font at each size too; that must not empty the caches every
    // frame (which would fit, render and report the text anew each frame).
    LogCapture log;
    load(kTextScene);
    engine::UiText& t = label(rt);
    t.fontSize = 90;
    t.resizeTextForBestFit = true;
    // Even at 40 the sentence is too large for the 160 x 80 rect, so all sizes are tried and the
    // failure is reported. Five frames with one report show that the result is kept.
    t.resizeTextMinSize = 40;
    t.text = "Ứng dụng khác của chúng tôi";
    for (int frame = 0; frame < 5; ++frame) draw();
    EXPECT_EQ(log.countLogged("does not fit its box"), 1) << "reported once, not once a frame";
}

TEST_F(Draw, APictureThatKeepsItsAspectIsFittedInsideItsRectCentred) {
    // menu_bg_1 is 16:9; in a 200 x 100 rect it is 177.8 wide, leaving about 11 pixels each side.
    load(R"({"objects": [
      {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
      {"id": "bg", "parent": "canvas", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "UiImage", "sprite": "menu_bg_1", "preserveAspect": true}]}
    ]})");
    draw();
    EXPECT_COLOUR(5, 50, kBlack);
    EXPECT_COLOUR(194, 50, kBlack);
    // Any channel above 0 proves that the picture is there; its colours are checked in
    // SpritesAreDrawnTheRightWayUp.
    EXPECT_NE(std::max({at(20, 50).r, at(20, 50).g, at(20, 50).b}), 0);
    EXPECT_NE(std::max({at(180, 50).r, at(180, 50).g, at(180, 50).b}), 0);
}

TEST_F(Draw, ABleedingBackgroundRunsItsEdgesOnToTheScreensEdges) {
    // menu_bg_1 in the middle half of the screen; beside it, its edge columns and rows; beyond its
    // corners, its corner pixels. The same picture without bleed leaves black around it.
    const SpritePixels picture("menu_bg_1");
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    auto source = [&](float u, float v) { return picture.at(u, v); };
    for (bool bleed : {true, false}) {
        load(std::string(R"({"objects": [
          {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
          {"id": "bg", "parent": "canvas", "components": [{"type": "UiRect", "size": [100, 50]}, {"type": "UiImage", "sprite": "menu_bg_1", "bleed": )") +
             (bleed ? "true" : "false") + "}]}]}");
        draw();
        const struct {
            int x, y;
            float u, v;
        } places[] = {{5, 50, 0, 0.5f}, {195, 50, 1, 0.5f}, {100, 97, 0.5f, 0}, {100, 2, 0.5f, 1}, {3, 97, 0, 0}, {196, 2, 1, 1}};
        // The image covers x 50 to 150 and y 25 to 75, so all six places lie outside it. A place
        // beside it takes the nearest edge: (5, 50) reads u = 0 at half height, and (100, 97),
        // above it, reads v = 0, since v counts from the top. The corner places read the corner
        // pixels.
        for (const auto& p : places) {
            const Rgb want = bleed ? source(p.u, p.v) : kBlack;
            EXPECT_PRED3(near, at(p.x, p.y), want, 8) << (bleed ? "bleed " : "") << p.x << ", " << p.y << ": " << str(at(p.x, p.y));
        }
    }
}

TEST_F(Draw, ABackdropCanvasIsDrawnBehindTheCameras) {
    load(R"({"objects": [
      {"id": "cam", "components": [{"type": "Camera", "rect": [0, 0, 0.5, 1], "backgroundColor": [0, 1, 0]}]},
      {"id": "backdrop", "components": [{"type": "Canvas", "sortingOrder": -1}, {"type": "UiRect"}]},
      {"id": "red", "parent": "backdrop", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, {"type": "UiImage", "color": [1, 0, 0]}]},
      {"id": "front", "components": [{"type": "Canvas"}, {"type": "UiRect"}]},
      {"id": "blue", "parent": "front", "components": [{"type": "UiRect", "size": [20, 20]}, {"type": "UiImage", "color": [0, 0, 1]}]}
    ]})");
    // The camera covers x 0 to 100. The red image has no size of its own, but its anchors span the
    // whole canvas, so it would fill the screen; the blue square covers x 90 to 110, across the
    // viewport's edge.
    draw();
    EXPECT_COLOUR(20, 50, kGreen) << "the camera's viewport over the backdrop";
    EXPECT_COLOUR(180, 50, kRed) << "the backdrop beyond the viewport";
    EXPECT_COLOUR(100, 50, kBlue) << "an ordinary canvas over both";
}

}  // namespace
