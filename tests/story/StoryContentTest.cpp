// The shipped story templates, played in a runtime on the game's own content.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "support/ContentScene.hpp"
#include "story/LineMoveController_008_c2_game_back.hpp"
#include "story/StoryDialog.hpp"
#include "story/StoryQuiz.hpp"
#include "trace/PaintDirector.hpp"

namespace {

class StoryContent : public ContentScene {
  protected:

    engine::Object& place(const std::string& name) {
        engine::Object* story = rt.instantiateTemplate(name);
        EXPECT_NE(story, nullptr) << name;
        return *story;
    }

    // Objects of this name drawn now (active up to their root).
    int shownNamed(const std::string& name) const {
        int n = 0;
        std::vector<engine::Object*> todo = rt.roots();
        while (!todo.empty()) {
            engine::Object* o = todo.back();
            todo.pop_back();
            if (!o->activeSelf()) continue;
            n += o->name() == name;
            todo.insert(todo.end(), o->children().begin(), o->children().end());
        }
        return n;
    }
};

// A story's or painting's words are drawn whole on the screen on every shape: its canvas is fitted in
// the units its layout is written in, whatever scale the canvas carries.
TEST_F(StoryContent, EveryDialogIsDrawnWholeOnTheScreen) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}, std::pair{1080, 1920}}) {
        for (const char* name : {"Story_Ieung_Fireflies", "Story_Hieut_Bubbles", "Story_Witch_M", "Story_Quiz_G", "Paint_031"}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(w) + "x" + std::to_string(h));
            rt.app().screenWidth = w;
            rt.app().screenHeight = h;
            engine::Object& story = place(name);
            run(0.05);
            int checked = 0;
            std::vector<engine::Object*> todo{&story};
            while (!todo.empty()) {
                engine::Object* o = todo.back();
                todo.pop_back();
                todo.insert(todo.end(), o->children().begin(), o->children().end());
                const auto* text = o->get<engine::UiText>();
                const auto* rect = o->get<engine::UiRect>();
                if (!text || !rect || text->text.empty()) continue;
                engine::Vec2 c[4];
                rect->screenCorners(c);
                for (const engine::Vec2& v : c)
                    EXPECT_TRUE(v.x >= -1 && v.x <= w + 1 && v.y >= -1 && v.y <= h + 1)
                        << o->name() << " reaches " << v.x << ", " << v.y;
                ++checked;
            }
            EXPECT_GT(checked, 0);
            rt.destroy(story);
            run(0.05);
        }
    }
}

// The pond is drawn behind the bubbles; the rings still swim about inside it rather than spinning
// on the spot until they are sent home.
TEST_F(StoryContent, TheBubbleRingsWanderAboutThePond) {
    place("Story_Hieut_Bubbles");
    auto* story = rt.findComponent<LineMoveController_008_c2_game_back>();
    ASSERT_NE(story, nullptr);
    run(3.5);  // all three rings shown
    ASSERT_EQ(story->Cycles.size(), 3u);
    const engine::Bounds pond = story->boundary->get<engine::Renderer>()->bounds();
    // Each ring drives at a unit a second while it veers, so over six seconds it covers several units.
    std::vector<engine::Vec3> last;
    std::vector<float> travelled(story->Cycles.size(), 0);
    for (auto& ring : story->Cycles) last.push_back(ring->transform().position());
    for (int frame = 0; frame < 6 * 60; ++frame) {
        rt.frame(1.0 / 60);
        for (size_t i = 0; i < last.size(); ++i) {
            const engine::Vec3 p = story->Cycles[i]->transform().position();
            travelled[i] += glm::distance(p, last[i]);
            last[i] = p;
            EXPECT_TRUE(p.x >= pond.min().x && p.x <= pond.max().x && p.y >= pond.min().y && p.y <= pond.max().y)
                << story->Cycles[i]->name() << " left the pond at " << p.x << ", " << p.y;
        }
    }
    for (size_t i = 0; i < travelled.size(); ++i)
        EXPECT_GT(travelled[i], 3.0f) << story->Cycles[i]->name() << " spun in place";
}

// Each round's star marks the card the child found and goes with that round, so it never covers a
// letter of the next one.
TEST_F(StoryContent, EachRoundOfTheCardQuizTakesItsStarWithIt) {
    place("Story_Quiz_G");
    auto* quiz = rt.findComponent<StoryQuiz>();
    ASSERT_NE(quiz, nullptr);
    auto* loop = quiz->quizLoop.get();
    ASSERT_NE(loop, nullptr);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (int f = 0; f < 60 * 30 && !(quiz->roundIndex == round && loop->EffHandTouch[0]->activeSelf()); ++f)
            rt.frame(1.0 / 60);
        ASSERT_EQ(quiz->roundIndex, round);
        EXPECT_EQ(shownNamed("eff_starstamp_scale"), 0) << "a star left from the round before";
        quiz->Choose(*quiz->rightCards[static_cast<size_t>(round)]);
        run(0.1);
        EXPECT_EQ(shownNamed("eff_starstamp_scale"), 1);
    }
}

// Every line of a story, quiz or painting is said through the one voice of its teller, so two of its
// lines can never sound together (each new line cuts the last).
TEST_F(StoryContent, EveryLineIsSaidByTheStorysOneSpeaker) {
    for (const char* name : {"Story_Witch_M", "Story_Witch_B", "Story_Witch_S", "Story_Quiz_G", "Story_Quiz_A",
                             "Story_Ieung_Fireflies", "Story_Hieut_Bubbles", "Paint_005", "Paint_008", "Paint_009",
                             "Paint_021", "Paint_023", "Paint_031", "Paint_035"}) {
        SCOPED_TRACE(name);
        engine::Object& root = place(name);
        std::vector<const Speaker*> speakers;
        std::vector<engine::Object*> todo{&root};
        int lines = 0;
        while (!todo.empty()) {
            engine::Object* o = todo.back();
            todo.pop_back();
            todo.insert(todo.end(), o->children().begin(), o->children().end());
            if (const auto* s = o->get<Speaker>()) speakers.push_back(s);
            if (const auto* d = o->get<StoryDialog>()) {
                ++lines;
                EXPECT_NE(d->speaker.get(), nullptr) << o->name() << " speaks on its own";
            }
            if (const auto* p = o->get<PaintDirector>()) {
                ++lines;
                EXPECT_NE(p->speaker.get(), nullptr) << "the painting's voice speaks on its own";
            }
        }
        EXPECT_EQ(speakers.size(), 1u);
        EXPECT_GT(lines, 0);
        rt.destroy(root);
        rt.frame(1.0 / 60);
    }
}

}  // namespace
