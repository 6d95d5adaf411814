#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "common/SimpleMath.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "support/TestRuntime.hpp"

namespace {

constexpr std::uint64_t kSeed = 4242;

class SimpleMathDraws : public TestRuntime {
protected:
    SimpleMathDraws() { seed(kSeed); }

    // How many values the shared generator gave since it was seeded with kSeed: the draws that
    // follow are found in a second generator with the same seed. Every draw in these tests is one
    // raw number (the chance of a redraw for a small span is about 2^-60).
    static long drawsSinceSeeded() {
        constexpr int kProbe = 24;
        constexpr int kSpan = 1 << 30;
        std::vector<int> next(kProbe);
        for (int& v : next) v = engine::Random::shared().range(0, kSpan);
        engine::Random replay;
        replay.seed(kSeed);
        std::vector<int> window(kProbe);
        for (int& v : window) v = replay.range(0, kSpan);
        for (long offset = 0; offset < 100000; ++offset) {
            if (window == next) return offset;
            window.erase(window.begin());
            window.push_back(replay.range(0, kSpan));
        }
        ADD_FAILURE() << "the draws were not found";
        return -1;
    }
};

TEST_F(SimpleMathDraws, MoreDistinctValuesThanTheRangeHoldsGivesUpWithNoList) {
    rt.frame(1.0 / 60);
    EXPECT_EQ(SimpleMath::SetRandomValue(0, 3, 5), std::nullopt);
    EXPECT_EQ(countLines(" SetRandomValue :: Stop Loop!!!  min=0 max=3 arrayCount=5"), 1);

    EXPECT_EQ(SimpleMath::SetRandomValues_ExceptOne(0, 3, 5, 1), std::nullopt);
    EXPECT_EQ(SimpleMath::SetRandomValues_ExceptArray(0, 4, 4, {2}), std::nullopt);
    EXPECT_EQ(countLines(" SetRandomValue :: Stop Loop!!!  min=0 max=3 arrayCount=5"), 2);
    EXPECT_EQ(countLines(" SetRandomValue :: Stop Loop!!!  min=0 max=4 arrayCount=4"), 1);
}

// A slot that can never be filled spends three seconds of frame time, one frame's length a draw, at
// any frame rate; a frame of no length still costs a sixtieth, so a paused game gives up too.
TEST_F(SimpleMathDraws, AnImpossibleSlotGivesUpAfterThreeSecondsOfFrameTime) {
    struct Case {
        const char* name;
        double frame;
        float timeScale;
        long draws;
    } cases[] = {
        {"1000 fps", 1.0 / 1000, 1, 3000},
        {"120 fps", 1.0 / 120, 1, 360},
        {"60 fps", 1.0 / 60, 1, 180},
        {"30 fps", 1.0 / 30, 1, 90},
        {"20 fps", 1.0 / 20, 1, 60},
        {"paused", 1.0 / 60, 0, 180},
        {"first frame", 0, 1, 180},
    };
    for (const Case& c : cases) {
        rt.time().timeScale = c.timeScale;
        rt.frame(c.frame);
        engine::Random::shared().seed(kSeed);
        // Slot 0 takes the only value with its first draw; slot 1 then has nothing left.
        EXPECT_EQ(SimpleMath::SetRandomValue(0, 1, 2), std::nullopt) << c.name;
        EXPECT_NEAR(drawsSinceSeeded(), 1 + c.draws, 1) << c.name;
    }
}

// At 1000 frames a second a slot may take 3000 draws: a permutation of 400 values, whose last slots
// need several hundred, is met. Charged a sixtieth a draw (180 a slot) it would give up most times.
TEST_F(SimpleMathDraws, AFastFrameRateAllowsMoreDraws) {
    rt.frame(1.0 / 1000);
    for (int run = 0; run < 5; ++run) {
        const auto values = SimpleMath::SetRandomValue(0, 400, 400);
        ASSERT_TRUE(values.has_value()) << run;
        EXPECT_EQ(std::set<int>(values->begin(), values->end()).size(), 400u);
    }
    EXPECT_TRUE(log->records().empty());
}

TEST_F(SimpleMathDraws, EachSlotHasABudgetOfItsOwn) {
    rt.frame(1.0 / 60);
    // Sixty distinct values out of sixty take about 280 draws in all but rarely more than 180 for
    // any one slot: one budget for the whole list would almost always run out.
    int whole = 0;
    for (int run = 0; run < 50; ++run) {
        auto values = SimpleMath::SetRandomValue(0, 60, 60);
        if (!values) continue;
        ++whole;
        std::sort(values->begin(), values->end());
        std::vector<int> all(60);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(*values, all);
    }
    EXPECT_GE(whole, 40);
}

TEST_F(SimpleMathDraws, AFullRangeComesBackAsAPermutation) {
    rt.frame(1.0 / 60);
    std::vector<std::vector<int>> seen;
    for (int run = 0; run < 50; ++run) {
        auto values = SimpleMath::SetRandomValue(0, 5, 5);
        ASSERT_TRUE(values.has_value());
        seen.push_back(*values);
        std::sort(values->begin(), values->end());
        EXPECT_EQ(*values, (std::vector<int>{0, 1, 2, 3, 4}));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 20) << "the order should vary";
}

TEST_F(SimpleMathDraws, ExcludedValuesNeverAppearAndCostNoBudget) {
    rt.frame(1.0 / 60);
    for (int run = 0; run < 50; ++run) {
        auto values = SimpleMath::SetRandomValues_ExceptArray(0, 10, 5, {1, 3, 5, 3});
        ASSERT_TRUE(values.has_value());
        std::vector<int> sorted = *values;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "values repeat";
        for (int v : *values) {
            EXPECT_TRUE(v >= 0 && v < 10 && v != 1 && v != 3 && v != 5) << v;
        }
    }
    // One value of a thousand left: if skipped draws were counted it would give up most times.
    std::vector<int> allButLast(999);
    std::iota(allButLast.begin(), allButLast.end(), 0);
    for (int run = 0; run < 20; ++run)
        EXPECT_EQ(SimpleMath::SetRandomValues_ExceptArray(0, 1000, 1, allButLast), std::vector<int>{999});
}

TEST_F(SimpleMathDraws, TheExceptedValueIsInTheListOnceAndEquallyOftenInEitherPlace) {
    rt.frame(1.0 / 60);
    constexpr int kRuns = 2000;
    int first = 0;
    for (int run = 0; run < kRuns; ++run) {
        auto values = SimpleMath::SetRandomValues_ExceptOne(2, 10, 2, 7);
        ASSERT_TRUE(values.has_value());
        ASSERT_EQ(values->size(), 2u);
        const bool atFirst = (*values)[0] == 7;
        const int other = (*values)[atFirst ? 1 : 0];
        ASSERT_TRUE(atFirst || (*values)[1] == 7);
        EXPECT_TRUE(other >= 2 && other < 10 && other != 7) << other;
        first += atFirst;
    }
    EXPECT_NEAR(first, kRuns / 2, kRuns / 10);

    // Longer lists: distinct, and the excepted value only where it was put.
    for (int run = 0; run < 50; ++run) {
        auto values = SimpleMath::SetRandomValues_ExceptOne(0, 6, 5, 3);
        ASSERT_TRUE(values.has_value());
        EXPECT_EQ(std::count(values->begin(), values->end(), 3), 1);
        std::sort(values->begin(), values->end());
        EXPECT_EQ(std::unique(values->begin(), values->end()), values->end());
    }
}

TEST_F(SimpleMathDraws, RequestsThatCanNeverBeMetGiveUpBeforeDrawing) {
    rt.frame(1.0 / 60);
    struct Case {
        const char* name;
        std::optional<std::vector<int>> (*call)();
        const char* line;
    } cases[] = {
        {"empty range", [] { return SimpleMath::SetRandomValue(5, 5, 1); }, "min=5 max=5 arrayCount=1"},
        {"reversed range", [] { return SimpleMath::SetRandomValue(9, 2, 1); }, "min=9 max=2 arrayCount=1"},
        {"negative count", [] { return SimpleMath::SetRandomValue(0, 10, -1); }, "min=0 max=10 arrayCount=-1"},
        {"except one, empty range", [] { return SimpleMath::SetRandomValues_ExceptOne(3, 3, 2, 3); }, "min=3 max=3 arrayCount=2"},
        {"except one, negative count", [] { return SimpleMath::SetRandomValues_ExceptOne(0, 4, -2, 1); }, "min=0 max=4 arrayCount=-2"},
        {"except one, only the excepted value", [] { return SimpleMath::SetRandomValues_ExceptOne(4, 5, 2, 4); }, "min=4 max=5 arrayCount=2"},
        {"except array, empty range", [] { return SimpleMath::SetRandomValues_ExceptArray(1, 0, 1, {}); }, "min=1 max=0 arrayCount=1"},
        {"except array, everything excluded", [] { return SimpleMath::SetRandomValues_ExceptArray(0, 3, 1, {2, 0, 1, 7}); }, "min=0 max=3 arrayCount=1"},
    };
    for (const Case& c : cases) {
        log->clear();
        engine::Random::shared().seed(kSeed);
        EXPECT_EQ(c.call(), std::nullopt) << c.name;
        EXPECT_EQ(countLines(std::string(" SetRandomValue :: Stop Loop!!!  ") + c.line), 1) << c.name;
        EXPECT_EQ(drawsSinceSeeded(), 0) << c.name;
    }
}

TEST_F(SimpleMathDraws, AskingForNoValuesGivesAnEmptyList) {
    rt.frame(1.0 / 60);
    EXPECT_EQ(SimpleMath::SetRandomValue(0, 5, 0), std::vector<int>{});
    EXPECT_EQ(SimpleMath::SetRandomValues_ExceptOne(0, 5, 0, 2), std::vector<int>{});
    EXPECT_EQ(SimpleMath::SetRandomValues_ExceptArray(0, 5, 0, {0, 1, 2, 3, 4}), std::vector<int>{});
    // The excepted value alone needs no other value from the range.
    EXPECT_EQ(SimpleMath::SetRandomValues_ExceptOne(4, 5, 1, 4), std::vector<int>{4});
    EXPECT_TRUE(log->records().empty());
}

TEST_F(SimpleMathDraws, AnOtherValueDiffersFromTheOneGiven) {
    rt.frame(1.0 / 60);
    // Nothing to avoid in the range: the first draw is the answer.
    const int v = SimpleMath::SetRandomOtherValue(2, 10, 0);
    EXPECT_TRUE(v >= 2 && v < 10) << v;
    EXPECT_EQ(drawsSinceSeeded(), 1);

    for (int run = 0; run < 50; ++run) EXPECT_EQ(SimpleMath::SetRandomOtherValue(0, 2, 1), 0);
    EXPECT_TRUE(log->records().empty());
}

TEST_F(SimpleMathDraws, AnOtherValueGivesUpWithTheNullValue) {
    rt.frame(1.0 / 60);
    EXPECT_EQ(SimpleMath::SetRandomOtherValue(4, 5, 4), SimpleMath::VALUE_NULL);
    EXPECT_EQ(countLines(" SetRandomValue :: Stop Loop!!!  min=4 max=5 compareValue=4 returnValue=4"), 1);
    EXPECT_NEAR(drawsSinceSeeded(), 180, 1);

    engine::Random::shared().seed(kSeed);
    EXPECT_EQ(SimpleMath::SetRandomOtherValue(6, 6, 1), -999);
    EXPECT_EQ(countLines(" SetRandomValue :: Stop Loop!!!  min=6 max=6 compareValue=1 returnValue=-999"), 1);
    EXPECT_EQ(drawsSinceSeeded(), 0);
}

TEST_F(SimpleMathDraws, ScriptsReadTheNullValueAndCallTheDraws) {
    rt.frame(1.0 / 60);
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find("SimpleMath");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->isStatic);
    const engine::FieldInfo* nullValue = type->field("VALUE_NULL");
    ASSERT_NE(nullValue, nullptr);
    EXPECT_EQ(nullValue->get(nullptr).toText(), "-999");
    std::string error;
    EXPECT_FALSE(nullValue->set(nullptr, engine::Value("3"), engine::runtimeDecodeContext(), error));

    auto call = [&](const char* op, std::vector<engine::Value> args) {
        const engine::OpInfo* info = type->op(op, static_cast<int>(args.size()));
        EXPECT_NE(info, nullptr) << op;
        engine::Value result;
        std::string why;
        if (info) {
            EXPECT_TRUE(info->call(nullptr, args, engine::runtimeDecodeContext(), result, why)) << why;
        }
        return result;
    };
    const engine::Value list = call("SetRandomValue", {"0", "3", "3"});
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list.asArray().size(), 3u);
    EXPECT_TRUE(call("SetRandomValue", {"0", "3", "4"}).isNull()) << "no list reads as null, not as an empty list";
    EXPECT_TRUE(call("SetRandomValue", {"0", "3", "0"}).isArray());

    const engine::Value excepted = call("SetRandomValues_ExceptArray", {"0", "3", "2", engine::Value::Array{"1"}});
    ASSERT_TRUE(excepted.isArray());
    EXPECT_EQ(excepted.toText().find('1'), std::string::npos) << excepted.toText();
    EXPECT_EQ(call("SetRandomValues_ExceptOne", {"0", "3", "1", "2"}).toText(), "(2)");
    EXPECT_EQ(call("SetRandomOtherValue", {"0", "2", "0"}).toText(), "1");
}

}  // namespace
