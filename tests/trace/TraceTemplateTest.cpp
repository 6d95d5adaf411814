// The letter templates and trace scenes as committed, against content/letters/strokes.json: the touch
// points are re-derived by the rule of tools/make_trace_content.py (written down there) and must match,
// so an edit of the strokes without running the tool fails here; a finger sliding along every stroke
// meets its points in order; and every scene shows its row of letters and builds every letter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TraceFixture.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/CSVParser.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "trace/AutoPainter.hpp"
#include "trace/StrokeGuide.hpp"

namespace {

using json = nlohmann::json;

// The rule's numbers, as the tool has them.
constexpr double kUnit = 600.0 / 100;  // canvas units per unit of the 100 x 100 writing box
// The wished distance between neighbouring centres, in canvas units. A stroke's length divided by
// it gives the first count of points tried.
constexpr double kTargetSpacing = 92;
// Times the spacing this gives the first square tried, 115 canvas units wide. Being wider than the
// spacing, neighbouring squares overlap and leave no gap for the finger.
constexpr double kSizeFactor = 1.25;
constexpr double kCentreMargin = 4;
// Agrees with the letter's sound table, which has Active_00 to Active_11, one for each possible
// point of a stroke.
constexpr int kMaxPoints = 12;
// Measured in units of the writing box, not of the canvas: 12 here is 72 canvas units.
constexpr double kBoardMargin = 12;
// The square shrinks by a twentieth at a time, 115, 109.25, 103.7875 and so on; the last size not
// under the minimum of 60 is about 62.1.
constexpr double kSizeStep = 0.95;
constexpr double kMinPointSize = 60;

struct P {
    double x, y;
};
double dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The writing box has its origin at the top left with y downwards, the canvas at its centre with y
// upwards. So (50, 50) becomes (0, 0), (0, 0) becomes (-300, 300) and (80, 20) becomes (180, 180).
std::vector<P> canvasPath(const json& stroke) {
    std::vector<P> path;
    for (const json& p : stroke) path.push_back({(p[0].get<double>() - 50) * kUnit, (50 - p[1].get<double>()) * kUnit});
    return path;
}

double length(const std::vector<P>& path) {
    double total = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) total += dist(path[i], path[i + 1]);
    return total;
}

// Walks the segments, taking each one's length off t until the rest falls inside one. On segments
// of 100 and 50, t = 120 leaves 20 for the second, which is u = 0.4 along it.
P atDistance(const std::vector<P>& path, double t) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const double step = dist(path[i], path[i + 1]);
        // The last segment takes whatever is left, and the clamp keeps a t that rounding has
        // pushed past the end on the end point. A segment of no length gives u = 0 instead of
        // dividing by zero.
        if (t <= step || i + 2 == path.size()) {
            const double u = step == 0 ? 0 : std::clamp(t / step, 0.0, 1.0);
            return {path[i].x + (path[i + 1].x - path[i].x) * u, path[i].y + (path[i + 1].y - path[i].y) * u};
        }
        t -= step;
    }
    return path.back();
}

// Compares all pairs, not just neighbours, since a stroke may come back close to itself. Two
// centres are clear when they differ by more than half a square plus the margin on at least one
// axis: for size 115 that is 61.5, so centres 60 apart both ways fail although they are about 85
// apart in a straight line.
bool centresClear(const std::vector<P>& points, double half) {
    for (size_t k = 0; k < points.size(); ++k)
        for (size_t j = k + 1; j < points.size(); ++j)
            if (std::max(std::fabs(points[j].x - points[k].x), std::fabs(points[j].y - points[k].y)) <= half + kCentreMargin)
                return false;
    return true;
}

struct Points {
    std::vector<P> centres;
    double size = 0;
};

// The letter scaled about the box's centre until every point keeps the board's margin.
json fitToBoard(const json& strokes) {
    // One reach is taken over both axes and all strokes, so the whole letter shrinks by a single
    // factor and keeps its proportions.
    double reach = 0;
    for (const json& stroke : strokes)
        for (const json& p : stroke)
            for (const json& c : p) reach = std::max(reach, std::fabs(c.get<double>() - 50));
    // With a reach of 45 the factor is 38 / 45, and a coordinate of 95 moves to 88. A letter
    // within 38 of the centre keeps its size, as it is never enlarged. Centres then lie at most
    // 228 canvas units from the middle, and half of the largest square, 57.5, still ends inside
    // the board's 300.
    const double s = reach > 0 ? std::min(1.0, (50 - kBoardMargin) / reach) : 1.0;
    json out = strokes;
    for (json& stroke : out)
        for (json& p : stroke)
            for (json& c : p) c = std::round((50 + (c.get<double>() - 50) * s) * 1000) / 1000;
    return out;
}

// A stroke's points for squares of `size`; empty when no count fits.
std::vector<P> derive(const json& stroke, double size) {
    const std::vector<P> path = canvasPath(stroke);
    // A closed stroke ends on the very point it starts from. Its last centre would cover its
    // first, so it gets as many points as intervals, while an open stroke gets one more.
    const bool closed = stroke.front() == stroke.back();
    const int lowest = closed ? 3 : 2;
    const double total = length(path);
    // An open stroke 300 long gives floor(3.26 + 0.5) = 3 intervals and so 4 points, 100 apart; a
    // closed one of that length gets 3 points, also 100 apart.
    const int ideal = std::clamp(static_cast<int>(std::floor(total / kTargetSpacing + 0.5)) + (closed ? 0 : 1), lowest, kMaxPoints);
    for (int offset = 0; offset < 2 * kMaxPoints; ++offset) {
        // The counts are tried outwards from the ideal, the larger one first: for 4 the order is
        // 4, 5, 3, 6, 2, 7. Integer division makes the steps 0, 1, 1, 2, 2, and the 24 offsets are
        // enough to pass through the whole allowed range.
        const int n = ideal + (offset + 1) / 2 * (offset % 2 ? 1 : -1);
        if (n < lowest || n > kMaxPoints) continue;
        const double spacing = closed ? total / n : total / (n - 1);
        std::vector<P> centres;
        for (int i = 0; i < n; ++i) centres.push_back(atDistance(path, i * spacing));
        // A spacing of at most one square keeps neighbouring squares touching along a straight
        // run, and one of more than half a square keeps the next centre out of this square. For
        // size 115 the spacing must lie above 57.5 and at most at 115.
        if (size / 2 < spacing && spacing <= size && centresClear(centres, size / 2)) return centres;
    }
    return {};
}

// Every stroke's points, all of one size, the largest from the first down that every stroke takes.
std::vector<Points> deriveLetter(const json& strokes) {
    for (double size = kSizeFactor * kTargetSpacing; size >= kMinPointSize; size = std::round(size * kSizeStep * 1e6) / 1e6) {
        std::vector<Points> out;
        for (const json& stroke : strokes) {
            Points p{derive(stroke, size), size};
            // One stroke that cannot take this size rejects it for the whole letter: the list
            // stays shorter than the strokes, and the loop goes on with the next smaller size.
            if (p.centres.empty()) break;
            out.push_back(std::move(p));
        }
        if (out.size() == strokes.size()) return out;
    }
    return {};
}

// A missing or broken file makes json::parse throw, which ends the test as failed.
json readJson(const std::string& relative) {
    std::ifstream in(std::string(HANGUL_CONTENT_DIR) + "/" + relative);
    return json::parse(in);
}

struct TemplatePoint {
    std::string name, tag;
    // No expected index is negative, so a point without a TouchUIObject component keeps this value
    // and fails the comparison.
    int index = -99;
    P centre{0, 0};
    double w = 0, h = 0;
};

// The points of every stroke object of a template, by stroke name, in file order.
std::map<std::string, std::vector<TemplatePoint>> templatePoints(const json& objects, std::map<std::string, std::string>& strokeTags) {
    std::map<std::string, std::string> strokeOf;  // stroke id -> stroke name
    std::map<std::string, std::vector<TemplatePoint>> out;
    for (const json& o : objects)
        if (o.value("tag", "") == "TargetPoint") {
            strokeOf[o["id"]] = o["name"];
            strokeTags[o["name"]] = o["tag"];
            // Creates the entry even if no point follows, so a stroke without points still counts
            // and its missing points are noticed.
            out[o["name"]];
        }
    // The second pass needs the stroke ids complete, so it does not matter whether a point stands
    // before or after its stroke in the file. Only direct children of a stroke are taken.
    for (const json& o : objects) {
        auto stroke = strokeOf.find(o.value("parent", ""));
        if (stroke == strokeOf.end()) continue;
        TemplatePoint p;
        p.name = o["name"];
        p.tag = o.value("tag", "");
        for (const json& c : o["components"]) {
            if (c["type"] == "UiRect") {
                p.centre = {c["anchoredPosition"][0].get<double>(), c["anchoredPosition"][1].get<double>()};
                p.w = c["size"][0];
                p.h = c["size"][1];
            }
            if (c["type"] == "TouchUIObject") p.index = c["index"];
        }
        out[stroke->second].push_back(p);
    }
    return out;
}

struct Letter {
    std::string scene, file, letter;
    json strokes;
};

std::vector<Letter> everyLetter() {
    const json data = readJson("letters/strokes.json");
    std::map<std::string, json> byLetter;
    for (const json& l : data["letters"]) byLetter[l["letter"]] = l["strokes"];
    std::vector<Letter> out;
    const char* scenes[] = {"HangulTrace_00", "HangulTrace_01", "HangulTrace_02"};
    for (int s = 0; s < 3; ++s) {
        int i = 0;
        for (const json& ch : data["scenes"][scenes[s]]) {
            // The file's name is made of the scene's number and the place in its row: scene 1,
            // place 3 gives Trace_01_03. The strokes are stored already fitted to the board, so
            // both template tests work on the same scaled lines.
            out.push_back({scenes[s], TraceFixture::twoDigits(TraceFixture::twoDigits("Trace_", s) + "_", i), ch,
                           fitToBoard(byLetter[ch])});
            ++i;
        }
    }
    return out;
}

TEST(TraceTemplates, EveryTemplateHoldsThePointsTheToolsRuleGivesForItsLetter) {
    for (const Letter& l : everyLetter()) {
        SCOPED_TRACE(l.file + " " + l.letter);
        const json doc = readJson("templates/" + l.file + ".json");
        ASSERT_EQ(doc["objects"][0]["name"], l.file);
        std::map<std::string, std::string> tags;
        const auto strokes = templatePoints(doc["objects"], tags);
        ASSERT_EQ(strokes.size(), l.strokes.size());
        const std::vector<Points> letter = deriveLetter(l.strokes);
        // An empty result, when no size suits every stroke, stops the test here, before letter[0]
        // is read.
        ASSERT_EQ(letter.size(), l.strokes.size());
        for (size_t k = 0; k < l.strokes.size(); ++k) {
            const std::string name = TraceFixture::twoDigits("Touch_", static_cast<int>(k));
            SCOPED_TRACE(name);
            ASSERT_TRUE(strokes.count(name));
            const std::vector<TemplatePoint>& got = strokes.at(name);
            const Points& want = letter[k];
            // Every square lies on the 600-unit board, and all squares of the letter are one size.
            for (const TemplatePoint& p : got) {
                EXPECT_LE(std::fabs(p.centre.x) + p.w / 2, 300) << p.name;
                EXPECT_LE(std::fabs(p.centre.y) + p.h / 2, 300) << p.name;
                // The tolerance lets through a number rounded to one decimal, which is off by up
                // to 0.05.
                EXPECT_NEAR(p.w, letter[0].size, 0.051) << p.name;
            }
            ASSERT_FALSE(want.centres.empty());
            ASSERT_EQ(got.size(), want.centres.size());
            ASSERT_LE(got.size(), 12u);
            // The points are compared in file order, so the template has to list them in the order
            // in which they are traced.
            for (size_t j = 0; j < got.size(); ++j) {
                EXPECT_EQ(got[j].name, TraceFixture::twoDigits("Img_", static_cast<int>(j)));
                EXPECT_EQ(got[j].tag, "TargetInPoint");
                EXPECT_EQ(got[j].index, static_cast<int>(j));
                EXPECT_NEAR(got[j].centre.x, want.centres[j].x, 0.051) << j;
                EXPECT_NEAR(got[j].centre.y, want.centres[j].y, 0.051) << j;
                EXPECT_NEAR(got[j].w, want.size, 0.051) << j;
                EXPECT_EQ(got[j].w, got[j].h) << j;
            }
        }
    }
}

TEST(TraceTemplates, AFingerSlidingAlongEveryStrokeMeetsItsPointsInOrderAndEachCentreIsItsOwnPoint) {
    for (const Letter& l : everyLetter()) {
        const json doc = readJson("templates/" + l.file + ".json");
        std::map<std::string, std::string> tags;
        const auto strokes = templatePoints(doc["objects"], tags);
        for (size_t k = 0; k < l.strokes.size(); ++k) {
            SCOPED_TRACE(l.file + " " + l.letter + " stroke " + std::to_string(k));
            const std::vector<TemplatePoint>& points = strokes.at(TraceFixture::twoDigits("Touch_", static_cast<int>(k)));
            // The topmost point under a spot: later points are drawn over earlier ones; -1 the ground.
            auto hit = [&](P q) {
                for (int j = static_cast<int>(points.size()) - 1; j >= 0; --j)
                    if (std::fabs(q.x - points[j].centre.x) <= points[j].w / 2 && std::fabs(q.y - points[j].centre.y) <= points[j].h / 2)
                        return j;
                return -1;
            };
            // Squares may overlap, but a later one must not cover an earlier one's centre, or a
            // press in the middle of a point would reach its neighbour.
            for (size_t j = 0; j < points.size(); ++j) EXPECT_EQ(hit(points[j].centre), static_cast<int>(j));
            const std::vector<P> path = canvasPath(l.strokes[k]);
            // Here -2 means that nothing has been met yet; it is kept apart from -1, which is the
            // ground and must be reported as a fault of the path.
            int reached = -2, last = -2;
            // The walk ends at the last point, since the stroke is complete there. What a closed
            // stroke still runs over on its way back to the start is not judged.
            for (size_t s = 0; s + 1 < path.size() && reached < static_cast<int>(points.size()) - 1; ++s) {
                // The finger moves in steps of about one canvas unit: a segment of 250.7 takes 250
                // steps. At least one step keeps a very short segment from dividing by zero below.
                const int steps = std::max(1, static_cast<int>(dist(path[s], path[s + 1])));
                for (int i = 0; i <= steps && reached < static_cast<int>(points.size()) - 1; ++i) {
                    const double u = static_cast<double>(i) / steps;
                    const int h = hit({path[s].x + (path[s + 1].x - path[s].x) * u, path[s].y + (path[s + 1].y - path[s].y) * u});
                    if (h == last) continue;
                    last = h;
                    if (reached == -2) {
                        ASSERT_EQ(h, 0) << "the stroke's start is not its first point";
                        reached = 0;
                        continue;
                    }
                    ASSERT_NE(h, -1) << "the finger leaves the points after point " << reached;
                    // Going back over earlier points is allowed and leaves reached as it is. With
                    // point 2 reached, points 0 to 3 may be met but not point 4.
                    ASSERT_LE(h, reached + 1) << "the finger skips from point " << reached;
                    reached = std::max(reached, h);
                }
            }
            EXPECT_EQ(reached, static_cast<int>(points.size()) - 1);
        }
    }
}

// Takes the fixture's runtime and helpers but loads the committed scenes, not one made up from
// counts of points.
class TraceContent : public TraceFixture {};

TEST_F(TraceContent, EveryTraceSceneShowsItsRowOfLettersAndEveryLetterBuildsItsStrokes) {
    const std::vector<Letter> letters = everyLetter();
    for (const char* scene : {"HangulTrace_00", "HangulTrace_01", "HangulTrace_02"}) {
        SCOPED_TRACE(scene);
        // Points into letters, which stays unchanged for the whole test.
        std::vector<const Letter*> row;
        for (const Letter& l : letters)
            if (l.scene == scene) row.push_back(&l);
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow(scene, &error)) << error;
        control = rt.findComponent<TraceButtonControl>();
        ASSERT_NE(control, nullptr);
        // Every switch of scene goes through the overlay, whose parts must not hide its own wait.
        engine::Object* loading = rt.findWithTag("Loading");
        ASSERT_TRUE(loading && loading->get<LoadingCtrl>());
        // The walk starts at the overlay itself and goes up, because switching off an ancestor
        // would switch the overlay off with it.
        for (auto& part : loading->get<LoadingCtrl>()->objsLoading)
            for (engine::Object* o = loading; o; o = o->parent()) EXPECT_NE(part.get(), o);
        ASSERT_EQ(control->objButton.size(), row.size());
        ASSERT_EQ(control->prefabTrace.size(), row.size());
        for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(control->objButton[i]->getInChildren<engine::UiText>(true)->text, row[i]->letter) << i;
            EXPECT_EQ(control->prefabTrace[i].name, row[i]->file) << i;
            engine::Object* made = rt.instantiate(control->prefabTrace[i], control->pointTrace.get());
            ASSERT_NE(made, nullptr) << i;
            auto* l = made->get<TouchUI_MainControl>();
            EXPECT_EQ(l->pointTarget.size(), row[i]->strokes.size()) << i;
            for (auto& s : l->sndTouchAni) EXPECT_TRUE(s) << i;
            EXPECT_TRUE(l->sndSpeech && l->sndSpeech->clip) << i;
            // Every cue in every language, and the guide of every stroke walks through its own points.
            ASSERT_EQ(l->sndCue.size(), 9u);
            for (auto& s : l->sndCue) EXPECT_TRUE(s && s->clip) << i;
            EXPECT_TRUE(l->objPen && l->objInk) << i;
            for (size_t k = 0; k < l->pointTarget.size(); ++k) {
                engine::Object* stroke = l->pointTarget[k].get();
                auto* guide = stroke->get<StrokeGuide>();
                ASSERT_NE(guide, nullptr) << i << " stroke " << k;
                EXPECT_TRUE(guide->objNumber && guide->objArrow) << i << " stroke " << k;
                // Ends at the first missing name, so the points have to be numbered without a gap
                // to be checked.
                for (size_t j = 0;; ++j) {
                    engine::Object* point = stroke->findChild(TraceFixture::twoDigits("Img_", static_cast<int>(j)));
                    if (!point) break;
                    const engine::Vec3 at = point->get<engine::UiRect>()->anchoredPosition;
                    // Point j is expected j spacings along the guide's path, counted from the
                    // stroke's start, so the moving guide and the touch points cannot drift apart
                    // by more than half a canvas unit.
                    const engine::Vec2 want = guide->PositionAt(guide->pointSpacing * static_cast<float>(j));
                    EXPECT_NEAR(want.x, at.x, 0.5) << i << " stroke " << k << " point " << j;
                    EXPECT_NEAR(want.y, at.y, 0.5) << i << " stroke " << k << " point " << j;
                }
            }
            made->setActive(false);
            rt.destroy(*made);
            frames(1);
        }
        // Every text the controller localises has a wording in every language.
        engine::Object* holder = control->LocalizeCtrl.get();
        auto* localize = holder->get<MainLocalizeControl>();
        const auto rows = CSVParser::Read(localize->filename);
        // Row i belongs to the controller's text i. The table may have more rows than the scene
        // has texts, but not fewer.
        ASSERT_GE(rows.size(), control->TMtext.size());
        for (size_t i = 0; i < control->TMtext.size(); ++i)
            for (const char* suffix : {"_korean", "_english", "_vitnam"}) {
                auto cell = rows[i].find(localize->SceneName + suffix);
                ASSERT_NE(cell, rows[i].end()) << i << suffix;
                EXPECT_FALSE(CSVParser::CellText(cell->second).empty()) << i << suffix;
            }
        EXPECT_EQ(control->TMtext[0]->get<engine::UiText>()->text, CSVParser::CellText(rows[0].at(localize->SceneName + "_korean")));
    }
}

// The first showing of a letter and "Watch again" draw it with the scene's demonstration painter:
// the pen walks each stroke, its ink lands on a fresh page that the letter's Ink image shows, and the
// child then traces on a clean board.
TEST_F(TraceContent, TheDemonstrationPainterInksTheLetterOnAFreshPageAtEveryShowing) {
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("HangulTrace_00", &error)) << error;
    control = rt.findComponent<TraceButtonControl>();
    auto* painter = rt.findComponent<AutoPainter>();
    ASSERT_NE(painter, nullptr);
    // Counts the page's pixels that are more than half opaque. Before the painter has made a page
    // the count is 0, so it can be asked at any time.
    auto inked = [&] { return painter->baseTexture_Tex_Used ? painter->baseTexture_Tex_Used->countAlphaAbove(0.5f) : 0; };
    // ㄱ: its one stroke takes the pen a little over 2 s; half way some of it is inked, not all.
    run(0.2 + 1.0);
    TouchUI_MainControl* l = letter();
    ASSERT_NE(l, nullptr);
    engine::Object* ink = l->objInk.get();
    ASSERT_TRUE(ink && ink->activeInHierarchy());
    EXPECT_EQ(ink->get<engine::UiImage>()->texture, painter->baseTexture_Tex_Used);
    EXPECT_TRUE(painter->GuideStart);
    EXPECT_TRUE(l->objPen->activeInHierarchy());
    const int half = inked();
    EXPECT_GT(half, 0);
    ASSERT_TRUE(runUntil([&] { return !painter->GuideStart; }, 3));
    const int whole = inked();
    // At least half as much ink again has to be added after the halfway look: if 400 pixels were
    // inked then, more than 600 must be inked at the end.
    EXPECT_GT(whole, half + half / 2);
    // Input opens on a clean board: the page and the pen are put away.
    ASSERT_TRUE(runUntil([&] { return l->isInputUser; }, 8));
    EXPECT_FALSE(ink->activeInHierarchy());
    EXPECT_FALSE(l->objPen->activeInHierarchy());
    // Watch again: a fresh page, inked again from nothing.
    control->OnGuide();
    frames(1);
    EXPECT_TRUE(ink->activeInHierarchy());
    EXPECT_EQ(ink->get<engine::UiImage>()->texture, painter->baseTexture_Tex_Used);
    // One frame after the button there must be less ink than at the halfway look. A page still
    // holding the first drawing would have far more.
    EXPECT_LT(inked(), half);
    run(1.0);
    EXPECT_GT(inked(), 0);
}

}  // namespace
