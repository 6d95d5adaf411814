// An hour of play must not cost more memory than its first minutes: the menu's sub-menus opened and
// closed again and again, with a round of Game 1 between, played by the headless runner's own script
// engine. What the game keeps for its readers (sound requests, animator triggers, the runner's log)
// has to stay bounded however long the child plays.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "support/ContentScene.hpp"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The process's resident memory. In the sanitizer build that counts the sanitizer's shadow and
// pools too, which move by megabytes on their own (a run of this test ended 17 MiB lower), so there
// the measure is the heap the game holds, which is what a leak grows either way.
long memoryKiB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
#endif
}

script::Script parsed(const std::string& text) {
    script::ParseError error;
    auto s = script::Script::parse(text, error);
    if (!s) ADD_FAILURE() << "line " << error.line << ": " << error.message;
    return s ? *s : script::Script{};
}

// One visit of the trace sub-menu: opened, its title spoken, closed with a click (1.4 s, 84 frames).
// Each expectation moves the runner's log cursor past this visit's lines, as a script that checks as
// it goes does, so the runner itself may forget them.
constexpr const char* kMenuVisit =
    "call MainTouchControl.OnTouch_Main 1\nrun 0.7\nexpect-log \"plays menu_voice_trace\"\n"
    "call MainTouchControl.OnBack\nrun 0.7\nexpect-log \"plays click\"\n";

// The games panel, Game 1 for half a minute, and back to the menu through its quit dialog.
constexpr const char* kGameRound =
    "call MainTouchControl.OnTouch_Main 2\nrun 0.6\ncall MainTouchControl.OnTouch_SubGame 0\nrun 3\n"
    "expect-scene Game_01\ncall GameManager.Level 1\nrun 30\nexpect-log \"Sound ::\"\n"
    "call GameManager.Quit 1\ncall GameManager.Quit_Yes\nrun 2\nexpect-scene Main\nexpect-log \"Scene :: Main loaded\"\n";

std::string times(int n, const char* text) {
    std::string s;
    s.reserve(static_cast<size_t>(n) * std::char_traits<char>::length(text));
    for (int i = 0; i < n; ++i) s += text;
    return s;
}

// Most of the hour is one stay in the menu: what a scene's objects keep (sound requests, animator
// triggers) only goes when the scene does, so a long stay is what shows it. A fifth of a megabyte
// is the most an hour may add; before the kept requests and the runner's log were bounded, this
// hour added half a megabyte in the release build.
TEST(HourOfPlay, MemoryStaysFlatOverAnHourOfTheMenuAndGame1) {
    resetLaunchState();
    engine::Random::shared().seed(3);
    engine::Runtime rt;
    rt.setContentRoot(HANGUL_CONTENT_DIR);
    script::ScriptRunner runner(rt, {});
    // The first nine minutes load every scene, voice and table of this tour, fill what is kept (more
    // visits than a source keeps requests) and let the allocator's free lists settle (Game 1 twice);
    // then an hour, 220,000 frames: Game 1 once more and 2,600 visits of the sub-menu in one stay.
    // Both scripts are read first, so their own lines are not in what is measured.
    const script::Script firstMinutes = parsed("screen 1920 1080\nlanguage Korean\nscene Logo\nrun 5\nexpect-scene Main\n" +
                                               times(20, kMenuVisit) + kGameRound + times(150, kMenuVisit) + kGameRound +
                                               times(150, kMenuVisit));
    const script::Script restOfTheHour = parsed(kGameRound + times(2600, kMenuVisit));
    auto played = [&](const script::Script& s) {
        const script::Result r = runner.run(s);
        EXPECT_EQ(r.outcome, script::Outcome::Passed) << r.message;
        return r.outcome == script::Outcome::Passed;
    };
    ASSERT_TRUE(played(firstMinutes));
    const long before = memoryKiB();
    ASSERT_TRUE(played(restOfTheHour));
    const long after = memoryKiB();
    std::printf("memory %ld KiB after the first minutes, %ld KiB an hour on (%+ld KiB)\n", before, after, after - before);
    EXPECT_LE(after - before, 200) << "memory " << before << " KiB after the first minutes, " << after << " KiB an hour on";
}

}  // namespace
