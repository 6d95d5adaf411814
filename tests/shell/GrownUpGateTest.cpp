// The grown-ups' corner's check: what typing passes and what does not, and a measure of how often a
// child's random taps on the keypad get through (at most once in a hundred tries).

#include <cstdio>
#include <random>
#include <string>

#include "ShellFixture.hpp"
#include "shell/GrownUpGate.hpp"

namespace {

class Gate : public ShellFixture {
protected:
    Gate() {
        rt.scenes().registerText("Gate", R"({"objects": [{"id": "g", "components": [{"type": "GrownUpGate"}]}]})");
        std::string why;
        EXPECT_TRUE(rt.loadSceneNow("Gate", &why)) << why;
        gate = rt.findComponent<GrownUpGate>();
    }
    void type(const std::string& keys) {
        for (char k : keys) {
            if (k == '<') gate->Erase();
            else if (k == '=') gate->Enter();
            else gate->Key(k - '0');
        }
    }
    GrownUpGate* gate = nullptr;
};

}  // namespace

TEST_F(Gate, OnlyTheWholeAnswerTypedAlonePasses) {
    ASSERT_TRUE(gate);
    struct Case {
        const char* name;
        std::string keys;  // digits, '<' erase, '=' the tick; "A" stands for the answer
        bool passes;
    };
    const Case cases[] = {
        {"the answer", "A=", true},
        {"a slip mended", "9<A=", true},
        {"the answer and one more digit", "A1=", false},
        {"one digit of it", "F=", false},  // F: the answer's first digit
        {"nothing typed", "=", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gate->Ask();
        const std::string answer = std::to_string(gate->rightAnswer);
        ASSERT_GE(gate->rightAnswer, 10) << "every answer has two digits";
        ASSERT_NE(gate->factors[0], gate->factors[1]);
        std::string keys;
        for (char k : c.keys) keys += k == 'A' ? answer : k == 'F' ? answer.substr(0, 1) : std::string(1, k);
        type(keys);
        EXPECT_EQ(gate->isPassed, c.passes);
        if (!c.passes && keys != "=") {
            EXPECT_TRUE(gate->entry.empty()) << "a wrong answer asks anew";
            EXPECT_TRUE(logged("is not the answer; a new question"));
        }
    }
}

TEST_F(Gate, RandomTapsPassAtMostOnceInAHundredTries) {
    ASSERT_TRUE(gate);
    // A try: a child taps keys at random (ten digits, erase, the tick) until the tick takes an entry,
    // or gives up after 40 taps.
    std::mt19937 taps(20270103u);
    std::uniform_int_distribution<int> key(0, 11);
    constexpr int kTries = 10000;
    int passed = 0;
    for (int t = 0; t < kTries; ++t) {
        gate->Ask();
        for (int n = 0; n < 40; ++n) {
            const int k = key(taps);
            if (k == 10) {
                gate->Erase();
            } else if (k == 11) {
                const bool counts = !gate->entry.empty();
                gate->Enter();
                if (counts) break;
            } else {
                gate->Key(k);
            }
        }
        passed += gate->isPassed;
    }
    std::printf("grown-up check: %d of %d random tries passed (%.2f%%)\n", passed, kTries, 100.0 * passed / kTries);
    EXPECT_LE(passed, kTries / 100);
}
