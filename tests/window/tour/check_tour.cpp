// Looks at the screenshots of tests/window/tour.script and says whether each shows what it should:
// the backgrounds and buttons as their pictures (sampled where nothing else covers them), the
// labels' letters inside their rects, panels that should be gone gone, and a colouring stroke where
// the finger drew it.
//
//   check_tour --content DIR --shots DIR
//
// Exit status: 0 everything as expected, 1 something is not, 2 a file could not be read.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Screenshot.hpp"

namespace {

int distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

std::string str(Rgb c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

// Where a sprite is laid out, in units of a 1920 x 1080 box over the canvas's 800 x 450 (2.4 to a
// canvas unit; origin at the centre, y up): the trace and colouring layouts are drawn in them, and at
// 16:9 they are the screen's pixels scaled by width / 1920.
struct Placed {
    const char* sprite;
    float x, y, w, h;
};

constexpr float kBoxPerCanvasUnit = 1080.0f / 450.0f;
constexpr Placed kMenuBackground{"menu_bg_0", 0, 0, 1920, 1080};
constexpr Placed kTraceBackground{"menu_bg_1", 0, 0, 1920, 1080};

// What the checks need of the activity scene: its full-screen background and its first text placed
// straight on the canvas.
struct Activity {
    std::string backgroundSprite, caption;
    Placed background{nullptr, 0, 0, 1920, 1080};
    Placed text{nullptr, 0, 0, 0, 0};

    bool read(const std::string& file, std::string& why) {
        std::ifstream in(file);
        nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded() || !scene.contains("objects")) {
            why = "cannot read the scene " + file;
            return false;
        }
        static const nlohmann::json none = nlohmann::json::array();
        auto components = [](const nlohmann::json& o) -> const nlohmann::json& {
            return o.contains("components") ? o["components"] : none;
        };
        std::string canvas;
        for (const auto& o : scene["objects"])
            for (const auto& c : components(o))
                if (c.value("type", "") == "Canvas" && canvas.empty()) canvas = o.value("id", "");
        for (const auto& o : scene["objects"]) {
            const nlohmann::json* rect = nullptr;
            const nlohmann::json* image = nullptr;
            const nlohmann::json* label = nullptr;
            for (const auto& c : components(o)) {
                const std::string type = c.value("type", "");
                if (type == "UiRect") rect = &c;
                if (type == "UiImage") image = &c;
                if (type == "UiText") label = &c;
            }
            if (!rect || o.value("parent", "") != canvas || o.value("active", true) == false) continue;
            auto pos = rect->value("anchoredPosition", std::vector<float>{0, 0, 0});
            auto size = rect->value("size", std::vector<float>{100, 100});
            // One anchored to an edge of the screen is measured from there; on 16:9 the screen is the box.
            const auto anchor = rect->value("anchorMin", std::vector<float>{0.5f, 0.5f});
            const float box[2] = {800, 450};
            for (size_t i = 0; i < 2 && i < pos.size() && i < anchor.size(); ++i) pos[i] += (anchor[i] - 0.5f) * box[i];
            // Canvas units to the box's, through the element's own scale.
            const auto scale = o.value("scale", std::vector<float>{1, 1, 1});
            for (size_t i = 0; i < 2 && i < pos.size(); ++i) pos[i] *= kBoxPerCanvasUnit;
            for (size_t i = 0; i < 2 && i < size.size() && i < scale.size(); ++i) size[i] *= scale[i] * kBoxPerCanvasUnit;
            if (o.value("id", "") == "background" && image) backgroundSprite = image->value("sprite", "");
            if (label && caption.empty() && pos.size() >= 2 && size.size() >= 2) {
                caption = label->value("text", "");
                // Only the band of the (centred) line: what the scene puts just above or below a
                // tall rect is not the text's.
                const float band = std::min(size[1], 1.3f * label->value("fontSize", 36.0f) * scale[1] * kBoxPerCanvasUnit);
                text = {nullptr, pos[0], pos[1], size[0], band};
            }
        }
        if (backgroundSprite.empty() || caption.empty()) {
            why = file + " has no object 'background' with a picture, or no text on its canvas";
            return false;
        }
        background.sprite = backgroundSprite.c_str();
        return true;
    }
};

class Checker {
public:
    Checker(std::string content, std::string shots) : content_(std::move(content)), shots_(std::move(shots)) {}

    bool open(const std::string& name) {
        name_ = name;
        if (!shot_.load(shots_ + "/" + name + ".png")) {
            std::fprintf(stderr, "check_tour: cannot read %s/%s.png: %s\n", shots_.c_str(), name.c_str(), IMG_GetError());
            unreadable_ = true;
            return false;
        }
        // The canvases are matched on height.
        scale_ = shot_.h / 1080.0f;
        return true;
    }

    void size(int w, int h) {
        report(shot_.w == w && shot_.h == h, "is " + std::to_string(w) + "x" + std::to_string(h),
               "it is " + std::to_string(shot_.w) + "x" + std::to_string(shot_.h));
    }

    // The screenshot at canvas point (cx, cy) shows the sprite where it is placed.
    void shows(const Placed& p, float cx, float cy, const std::string& what) {
        Rgb got, lo, hi;
        if (!spriteOf(p.sprite)) return;
        const bool ok = matches(p, cx, cy, &got, &lo, &hi);
        report(ok, what + " shows " + p.sprite + " at canvas (" + fmt(cx) + ", " + fmt(cy) + ")",
               "the pixel is " + str(got) + ", the picture there runs " + str(lo) + " to " + str(hi));
    }

private:
    bool matches(const Placed& p, float cx, float cy, Rgb* gotOut = nullptr, Rgb* loOut = nullptr, Rgb* hiOut = nullptr) {
        const Picture* sprite = spriteOf(p.sprite);
        if (!sprite) return false;
        const Rgb got = pixel(cx, cy);
        // The picture's colours around the point, a screen pixel's worth either way: scaled and
        // filtered, an edge blends its two sides, so the pixel must lie within their range.
        const float u = (cx - (p.x - p.w / 2)) / p.w, v = ((p.y + p.h / 2) - cy) / p.h;
        const float sx = u * sprite->w, sy = v * sprite->h;
        const int reach = static_cast<int>(std::ceil(std::max(sprite->w / (p.w * scale_), sprite->h / (p.h * scale_)))) + 1;
        Rgb lo{255, 255, 255}, hi{0, 0, 0};
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const Rgb c = sprite->at(static_cast<int>(sx) + dx, static_cast<int>(sy) + dy);
                lo = {std::min(lo.r, c.r), std::min(lo.g, c.g), std::min(lo.b, c.b)};
                hi = {std::max(hi.r, c.r), std::max(hi.g, c.g), std::max(hi.b, c.b)};
            }
        auto within = [](int v, int a, int b) { return v >= a - kTolerance && v <= b + kTolerance; };
        if (gotOut) *gotOut = got;
        if (loOut) *loOut = lo;
        if (hiOut) *hiOut = hi;
        return within(got.r, lo.r, hi.r) && within(got.g, lo.g, hi.g) && within(got.b, lo.b, hi.b);
    }

public:

    // The screenshot at canvas point (cx, cy) is within `tolerance` of a colour in every channel.
    void colour(float cx, float cy, Rgb want, int tolerance, const std::string& what) {
        const Rgb got = pixel(cx, cy);
        report(distance(got, want) <= tolerance,
               what + " is " + str(want) + " at canvas (" + fmt(cx) + ", " + fmt(cy) + ")", "the pixel is " + str(got));
    }

    // The same in screen pixels from the top left, for a shot whose layout is not matched on height.
    void colourAtPixel(int x, int y, Rgb want, int tolerance, const std::string& what) {
        const Rgb got = shot_.at(x, y);
        report(distance(got, want) <= tolerance,
               what + " is " + str(want) + " at pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")",
               "the pixel is " + str(got));
    }

    // The screenshot at canvas point (cx, cy) is at least `distance` away from a colour in some channel.
    void unlike(float cx, float cy, Rgb other, int least, const std::string& what) {
        const Rgb got = pixel(cx, cy);
        report(distance(got, other) >= least, what + " is not " + str(other) + " at canvas (" + fmt(cx) + ", " + fmt(cy) + ")",
               "the pixel is " + str(got));
    }

    // Over a grid across the whole screen, at least `share` of the points show the picture (the
    // rest may be covered by whatever the scene puts on it).
    void mostlyShows(const Placed& p, float share, const std::string& what) {
        int shown = 0, points = 0;
        for (float y = -480; y <= 480; y += 80)
            for (float x = -900; x <= 900; x += 100) {
                ++points;
                shown += matches(p, x, y);
            }
        report(shown >= share * static_cast<float>(points), what + " shows " + p.sprite + " over the screen",
               std::to_string(shown) + " of " + std::to_string(points) + " points");
    }

    // Letters inside a label's rect: enough pixels unlike the background, their middle near the
    // rect's middle (labels are centred). The middle is the median column of those pixels, so a
    // decoration reaching into the rect does not move it.
    void lettersIn(const Placed& background, float cx, float cy, float w, float h, const std::string& what) {
        Ink ink = inkIn(background, cx, cy, w, h);
        const int area = static_cast<int>(w * scale_ * h * scale_);
        const bool enough = ink.count * 100 >= area;
        float midX = 0;
        if (enough) {
            std::nth_element(ink.columns.begin(), ink.columns.begin() + ink.count / 2, ink.columns.end());
            midX = (static_cast<float>(ink.columns[static_cast<size_t>(ink.count / 2)]) - static_cast<float>(shot_.w) / 2) / scale_;
        }
        const bool centred = enough && std::abs(midX - cx) <= 30;
        report(enough && centred, what + ": letters in the rect at canvas (" + fmt(cx) + ", " + fmt(cy) + ")",
               std::to_string(ink.count) + " letter pixels of " + std::to_string(area) +
                   (enough ? ", centred at canvas x " + fmt(midX) : ""));
    }

    // Nothing but the background in a rect (a panel that should have gone).
    void plain(const Placed& background, float cx, float cy, float w, float h, const std::string& what) {
        const Ink ink = inkIn(background, cx, cy, w, h);
        report(ink.count == 0, what + ": only " + background.sprite + " at canvas (" + fmt(cx) + ", " + fmt(cy) + ")",
               std::to_string(ink.count) + " pixels differ");
    }

    int status() const { return unreadable_ ? 2 : failures_ > 0 ? 1 : 0; }
    int failures() const { return failures_; }

private:
    static constexpr int kTolerance = 10;
    // A letter pixel differs from the background by this much in some channel.
    static constexpr int kInkContrast = 90;

    struct Ink {
        int count = 0;
        std::vector<int> columns;  // of each pixel
    };

    static std::string fmt(float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
        return b;
    }

    Rgb pixel(float cx, float cy) const {
        return shot_.at(static_cast<int>(std::lround(static_cast<float>(shot_.w) / 2 + cx * scale_)),
                        static_cast<int>(std::lround(static_cast<float>(shot_.h) / 2 - cy * scale_)));
    }

    Ink inkIn(const Placed& background, float cx, float cy, float w, float h) {
        Ink ink;
        const Picture* bg = spriteOf(background.sprite);
        if (!bg) return ink;
        const int x0 = static_cast<int>(static_cast<float>(shot_.w) / 2 + (cx - w / 2) * scale_);
        const int x1 = static_cast<int>(static_cast<float>(shot_.w) / 2 + (cx + w / 2) * scale_);
        const int y0 = static_cast<int>(static_cast<float>(shot_.h) / 2 - (cy + h / 2) * scale_);
        const int y1 = static_cast<int>(static_cast<float>(shot_.h) / 2 - (cy - h / 2) * scale_);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb want = bg->at(x * bg->w / shot_.w, y * bg->h / shot_.h);
                if (distance(shot_.at(x, y), want) < kInkContrast) continue;
                ++ink.count;
                ink.columns.push_back(x);
            }
        return ink;
    }

    const Picture* spriteOf(const std::string& name) {
        auto it = sprites_.find(name);
        if (it == sprites_.end()) {
            Picture p;
            if (!p.load(content_ + "/sprites/" + name + ".png")) {
                std::fprintf(stderr, "check_tour: cannot read sprite %s: %s\n", name.c_str(), IMG_GetError());
                unreadable_ = true;
                return nullptr;
            }
            it = sprites_.emplace(name, std::move(p)).first;
        }
        return &it->second;
    }

    void report(bool ok, const std::string& what, const std::string& why) {
        if (ok) {
            std::printf("ok    %s: %s\n", name_.c_str(), what.c_str());
        } else {
            std::printf("FAIL  %s: %s (%s)\n", name_.c_str(), what.c_str(), why.c_str());
            ++failures_;
        }
    }

    std::string content_, shots_, name_;
    Picture shot_;
    float scale_ = 1;
    std::map<std::string, Picture> sprites_;
    int failures_ = 0;
    bool unreadable_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::string content, shots;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0) content = argv[i + 1];
        if (std::strcmp(argv[i], "--shots") == 0) shots = argv[i + 1];
    }
    if (content.empty() || shots.empty()) {
        std::fprintf(stderr, "usage: check_tour --content DIR --shots DIR\n");
        return 2;
    }
    IMG_Init(IMG_INIT_PNG);
    Checker c(content, shots);

    if (c.open("menu")) {
        c.size(1280, 720);
        for (auto [x, y] : {std::pair{-880.0f, 150.0f}, {880, 150}, {0, 200}, {-420, -420}, {420, -420}, {0, -480}})
            c.shows(kMenuBackground, x, y, "the sky");
        // The four main buttons: centre and a corner of the face.
        const Placed buttons[] = {{"menu_btn_trace", -628.8f, -72, 336, 336}, {"menu_btn_games", -208.8f, -72, 336, 336},
                                  {"menu_btn_coloring", 211.2f, -72, 336, 336}, {"menu_btn_final", 631.2f, -72, 336, 336}};
        for (const Placed& b : buttons) {
            c.shows(b, b.x, b.y, std::string(b.sprite) + "'s centre");
            c.shows(b, b.x - 110, b.y - 100, std::string(b.sprite) + "'s face");
        }
        c.lettersIn(kMenuBackground, -628.8f, -292.8f, 384, 72, "글자 따라 쓰기");
        c.lettersIn(kMenuBackground, -208.8f, -292.8f, 384, 72, "놀이");
    }
    if (c.open("trace_menu")) {
        c.size(1280, 720);
        for (auto [x, y] : {std::pair{880.0f, 150.0f}, {840, 420}, {-880, -150}, {0, 200}, {420, -420}})
            c.shows(kTraceBackground, x, y, "the warm sky (the quit button gone with the main panel)");
        // The centre of ㄲ falls in the gap between its two strokes, so each face is read above its letter.
        const Placed buttons[] = {{"menu_btn_trace_00", -520, -36, 300, 300}, {"menu_btn_trace_01", 0, -36, 300, 300},
                                  {"menu_btn_trace_02", 520, -36, 300, 300}};
        for (const Placed& b : buttons) {
            c.shows(b, b.x, b.y + 100, std::string(b.sprite) + "'s face above its letter");
            c.shows(b, b.x - 100, b.y - 90, std::string(b.sprite) + "'s face");
        }
        c.shows({"button_back", -840, 420, 150, 150}, -840, 420, "the back button");
        c.lettersIn(kTraceBackground, -520.8f, -252, 480, 110, "자음");
        c.lettersIn(kTraceBackground, 520.8f, -252, 480, 110, "쌍자음과 겹모음");
        // The lower half of where the main panel's 받침 was, below the sub-menu's own label.
        c.plain(kTraceBackground, 631, -300, 80, 26, "the main panel's label 받침");
    }
    // The activity is whatever HangulTrace_00 now holds: its background and first text are read
    // from the scene file, the back and home buttons sit where every activity has them.
    Activity act;
    std::string why;
    if (!act.read(content + "/scenes/HangulTrace_00.json", why)) {
        std::fprintf(stderr, "check_tour: %s\n", why.c_str());
        return 2;
    }
    if (c.open("activity")) {
        c.size(1280, 720);
        c.mostlyShows(act.background, 0.4f, "the activity's background");
        c.shows({"button_back", -840, 420, 150, 150}, -840, 420, "the back button");
        c.shows({"button_home", 840, 420, 150, 150}, 840, 420, "the home button");
        c.lettersIn(act.background, act.text.x, act.text.y, act.text.w, act.text.h, act.caption);
    }

    if (c.open("coloring")) {
        c.size(1280, 720);
        const Placed outline{"coloring_outline_00", 0, -40, 840, 840};
        c.shows(outline, -405, -40, "the picture's frame");
        c.shows(outline, 405, 200, "the picture's frame");
        // The stroke lies where the finger went, under the outline, in the first crayon's red
        // (opacity 0.9 and the crayon's grain lighten it a little); a finger's width away the
        // apple is still white.
        for (float x : {-100.0f, 0.0f, 100.0f}) c.colour(x, -60, {235, 56, 54}, 45, "the red stroke");
        c.colour(0, -20, {255, 255, 255}, 10, "the unpainted apple above the stroke");
        c.colour(0, -100, {255, 255, 255}, 10, "the unpainted apple below the stroke");
    }

    // The grown-up checks, laid out in units of an 800 x 450 screen (tools/make_kidslock.py).
    constexpr float kU = 1080.0f / 450;
    // The gallery (tools/make_pictures_content.py): thumbnails 180 units wide, 215 apart; the
    // colouring's picture at 180 / 350 of its size there.
    if (c.open("pictures")) {
        c.size(1280, 720);
        constexpr float kThumb = 180.0f / 350;
        c.colour(-215 * kU, 20 * kThumb, {255, 217, 38}, 45, "the newest picture, painted yellow, first");
        for (float x : {-100.0f, 0.0f, 100.0f})
            c.colour(x * kThumb, -20 * kThumb, {235, 56, 54}, 60, "the red stroke in the earlier picture");
        c.colour(0, 20 * kThumb, {255, 255, 255}, 16, "the unpainted apple of the earlier picture");
        c.shows({"coloring_backdrop", 0, 0, 1920, 1080}, 215 * kU, 0, "the backdrop where no third picture is");
    }
    if (c.open("kidslock_picture")) {
        c.size(1280, 720);
        // Held for half of the three seconds: the bar is green on its left half only.
        c.colour(-150 * kU, -128 * kU, {120, 200, 110}, 25, "the filled half of the hold bar");
        c.colour(150 * kU, -128 * kU, {235, 230, 245}, 25, "the empty half of the hold bar");
        for (int i = 0; i < 3; ++i)
            c.colour((-160 + i * 160 - 64) * kU, -20 * kU, {255, 255, 255}, 12, "the white of picture slot " + std::to_string(i));
    }
    if (c.open("kidslock_math")) {
        c.size(1280, 720);
        for (int i = 0; i < 4; ++i)
            c.colour((-189 + i * 126 + 45) * kU, -70 * kU, {120, 170, 240}, 25, "answer button " + std::to_string(i));
        c.lettersIn({"menu_popup", 0, 0, 540 * kU, 340 * kU}, 0, 30 * kU, 420 * kU, 70 * kU, "the question");
    }

    // A letter story, laid out in units of an 800 x 450 screen, its world 100 of them to a unit
    // (tools/make_story_content.py).
    if (c.open("story_dialog")) {
        c.size(1280, 720);
        c.colour(280 * kU, 120 * kU, {255, 255, 255}, 12, "the dialog's bubble");
        c.colour(0, 50 * kU, {253, 238, 206}, 12, "the story's room around the bubble");
        c.lettersIn({"story_bubble", 80 * kU, 150 * kU, 580 * kU, 118 * kU}, 88 * kU, 152 * kU, 520 * kU, 96 * kU,
                    "the dialog's words");
    }
    if (c.open("story_hand")) {
        c.size(1280, 720);
        c.colour(240 * kU, -138 * kU, {255, 255, 255}, 12, "the hand hint");
        c.colour(140 * kU, -30 * kU, {90, 60, 140}, 25, "the hat to touch");
    }
    // A line story, its world 50 canvas units to a unit (tools/make_story_line.py).
    if (c.open("line_story_question")) {
        c.size(1280, 720);
        c.colour(25 * kU, -137.5f * kU, {255, 250, 235}, 14, "the ieung card");
        c.colour(180 * kU, -188 * kU, {255, 220, 190}, 16, "the resting hand");
        c.colour(40 * kU, 200 * kU, {255, 255, 255}, 16, "the question's bubble");
    }
    // Game 2, laid out in units of an 800 x 450 screen (tools/make_game02_content.py).
    if (c.open("game02_flight")) {
        c.size(1280, 720);
        c.shows({"game02_monster", -300 * kU, -60 * kU, 170 * kU, 190 * kU}, -330 * kU, -40 * kU, "the monster");
        c.shows({"game02_zodo", 345 * kU, -70 * kU, 100 * kU, 125 * kU}, 345 * kU, -95 * kU, "Zodo's belly");
        c.colour(290 * kU, -150 * kU, {236, 144, 130}, 45, "the limit line");
        // 0.9 s after the balls set off, the top one has drifted 135 units right of its place.
        c.colour(-80 * kU, 109 * kU, {255, 125, 35}, 50, "the rim of the top fire ball");
    }
    // 0.4 s after the top ball was tapped as the answer: it stays whole, the other two are bursting
    // (their pale middles fading into the meadow).
    if (c.open("game02_burst")) {
        c.size(1280, 720);
        const Rgb middle{255, 245, 200};
        c.colour(-60 * kU, 109 * kU, middle, 12, "the answer ball's middle");
        c.unlike(-60 * kU, 0, middle, 18, "the middle ball, bursting,");
        c.unlike(-60 * kU, -109 * kU, middle, 18, "the bottom ball, bursting,");
    }
    if (c.open("game02_result")) {
        c.size(1280, 720);
        c.shows({"game02_panel", 0, 0, 470 * kU, 340 * kU}, -200 * kU, -150 * kU, "the result panel");
        c.shows({"game02_panel", 0, 0, 470 * kU, 340 * kU}, 200 * kU, 150 * kU, "the result panel");
        c.lettersIn({"game02_panel", 0, 0, 470 * kU, 340 * kU}, 0, 48 * kU, 300 * kU, 84 * kU, "the score");
    }

    // A letter painting in a portrait window (tests/window/tour_portrait.script): the board as wide as
    // the window allows, whole in the middle with the painting's own background at its sides and above
    // it, not zoomed past the window's edges.
    if (c.open("paint_portrait")) {
        c.size(1080, 1920);
        const int boardY = 960 + static_cast<int>(0.25f * 1080 / 8);  // the board's centre, 0.25 below the camera's
        for (int x : {8, 1071}) c.colourAtPixel(x, boardY, {252, 242, 219}, 12, "the painting's background beside the board");
        // The board takes the window's width less a margin: its blank paper near two opposite corners.
        for (auto [x, y] : {std::pair{200, 660}, std::pair{900, 1400}}) c.colourAtPixel(x, y, {255, 255, 250}, 12, "the board");
    }

    // Game 3 back from its result (tools/make_game03_content.py): the selection card and its start button.
    if (c.open("game03_select_again")) {
        c.size(1280, 720);
        c.colour(-200 * kU, -110 * kU, {241, 238, 221}, 12, "the selection card");
        c.colour(200 * kU, -110 * kU, {241, 238, 221}, 12, "the selection card");
        c.colour(0, -150 * kU, {255, 214, 110}, 20, "the start button");
    }

    // A syllable built by dragging (tools/make_syllable_content.py): 가 whole in the block, the parts'
    // empty places gone, the picture of 가방 beside it.
    if (c.open("syllable_built")) {
        c.size(1280, 720);
        const Placed block{"syllable_block", -110 * kU, 48 * kU, 150 * kU, 150 * kU};
        c.lettersIn(block, -110 * kU, 44 * kU, 120 * kU, 120 * kU, "the syllable");
        c.colour(-130 * kU, 105 * kU, {255, 250, 235}, 20, "the block's top corner, no empty place left");
        c.shows({"syllable_word_ac00", 175 * kU, 60 * kU, 120 * kU, 120 * kU}, 175 * kU, 50 * kU, "the word's picture");
    }

    IMG_Quit();
    const int status = c.status();
    if (status == 0) std::printf("check_tour: every screenshot shows what it should\n");
    else if (status == 1) std::printf("check_tour: %d check(s) failed\n", c.failures());
    return status;
}
