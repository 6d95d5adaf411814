// The outline blinker: how many changes, which look each shows, how far apart, and what enabling it
// again or turning it round in the middle does.

#include "TraceFixture.hpp"
#include "engine/ui/UiImage.hpp"
#include "trace/ChangeSprite.hpp"

namespace {

// Loads a scene with one image and a blinker that starts disabled, so each test sets its count and
// direction first and starts the run itself with setEnabled(true).
class Blinker : public TraceFixture {
protected:
    void SetUp() override {
        rt.scenes().registerText("Blink", R"({"objects": [{"id": "outline", "components": [
            {"type": "UiRect"}, {"type": "UiImage", "sprite": "trace_box"},
            {"type": "ChangeSprite", "imageBasic": ["outline"], "spriteChange": ["trace_point_reach"],
             "spriteBasic": ["trace_point_rest"], "enabled": false}]}]})");
        ASSERT_TRUE(rt.loadSceneNow("Blink"));
        blink = rt.findComponent<ChangeSprite>();
        image = blink->object().get<engine::UiImage>();
        frames(1);
    }
    struct Change {
        double time;
        char look;  // 'c' the change look, 'b' the basic look
    };
    // Runs `seconds`, noting each change as it happens (the wait starts again from 0 at every change);
    // `midway` runs after the first `at` changes.
    std::vector<Change> watch(double seconds, int at = -1, const std::function<void()>& midway = {}) {
        std::vector<Change> seen;
        float waited = blink->waitTime;
        for (int i = 0; i < std::lround(seconds * 60); ++i) {
            frames(1);
            if (blink->waitTime < waited) {
                seen.push_back({rt.time().time, image->sprite->name == "trace_point_reach" ? 'c' : 'b'});
                // The count must equal `at` exactly, so midway runs at most once. The default of
                // -1 matches no size, which leaves it out.
                if (static_cast<int>(seen.size()) == at && midway) midway();
            }
            // Read after midway, so a waitTime that midway itself altered is not taken for a
            // change in the next frame.
            waited = blink->waitTime;
        }
        return seen;
    }
    static std::string looks(const std::vector<Change>& seen) {
        std::string s;
        for (auto& c : seen) s += c.look;
        return s;
    }
    ChangeSprite* blink = nullptr;
    engine::UiImage* image = nullptr;
};

TEST_F(Blinker, ARunMakesItsCountOfChangesHalfASecondApartAndStopsOnItsLastLook) {
    struct Case {
        const char* what;
        int count;
        bool reverse;
        const char* looks;
    };
    // The rows share one component, so the second and third also show that a finished run can be
    // started again.
    const Case cases[] = {{"forward", 5, false, "cbcbc"}, {"reversed", 5, true, "bcbcb"}, {"one change", 1, false, "c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blink->changeCount = c.count;
        blink->isReverse = c.reverse;
        blink->setEnabled(true);
        EXPECT_TRUE(blink->isActive);
        const double start = rt.time().time;
        // Five changes end at 2.5 s, so the watch goes on for another second in which a sixth
        // would show.
        const std::vector<Change> seen = watch(3.5);
        EXPECT_EQ(looks(seen), c.looks);
        // Change i is due at 0.5 * (i + 1), so the fifth (i = 4) is due at 2.5 s. The tolerance of
        // 0.04 is a little over two frames of 1/60 s.
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i].time - start, 0.5 * (i + 1), 0.04) << i;
        EXPECT_FALSE(blink->enabled());
        EXPECT_FALSE(blink->isActive);
        EXPECT_EQ(blink->maxCount, 0);
    }
}

TEST_F(Blinker, ACountOfZeroBlinksUntilSwitchedOff) {
    blink->changeCount = 0;
    blink->setEnabled(true);
    // The tenth change falls at 5.0 s and an eleventh would fall at 5.5 s, so 5.2 s holds exactly
    // ten.
    const std::vector<Change> seen = watch(5.2);
    EXPECT_EQ(looks(seen), "cbcbcbcbcb");
    EXPECT_TRUE(blink->enabled());
    EXPECT_LE(blink->maxCount, 1);
    blink->setEnabled(false);
    EXPECT_FALSE(blink->isActive);
}

TEST_F(Blinker, EnablingItAgainWhileItRunsChangesNothingAndTurningItRoundSwapsTheLooksFromTheNextChange) {
    blink->setEnabled(true);
    const double start = rt.time().time;
    const std::vector<Change> seen = watch(3.5, 2, [&] {
        blink->setEnabled(true);
        blink->isReverse = true;
    });
    // The first two changes are c and b. The third would have been c, but the turn makes it b, and
    // the looks alternate from there. Five in all means that the second setEnabled(true) did not
    // start the count again.
    EXPECT_EQ(looks(seen), "cbbcb");
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[4].time - start, 2.5, 0.04);
}

}  // namespace
