// Numbers in scripts are read once, strictly, when the script is checked: whole text, the type's
// range, finite. Whatever passes runs as written; whatever does not is a script error with its line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/scene/SceneRegistry.hpp"

namespace {

// A script and a piece of the message it must produce; the rest of the wording is free to change.
struct Bad {
    const char* source;
    const char* reason;
};

// Several cases sit just past a limit: 2147483648 is one above the largest 32-bit integer, 16385
// one above the widest accepted screen, and 4294967296 would wrap to 0 if cut to 32 bits. 1e-50 is
// too small for a float rather than too large. At 1000 frames a second, 3000000 seconds make
// 3000000000 frames, more than one command may run.
TEST(ScriptNumbers, OutOfRangeOrLooseNumbersAreRefusedWhenTheScriptIsChecked) {
    const Bad cases[] = {
        {"frames 99999999999", "out of range"},
        {"frames 3e2", "must be a whole number"},
        {"frames 0x10", "must be a whole number"},
        {"press 1e39 0", "out of a float's range"},
        {"press 1e-50 10", "out of a float's range"},
        {"press nan 10", "must be a number"},
        {"tap inf 1", "must be a number"},
        {"timescale 1e39", "out of a float's range"},
        {"prefs-set K 99999999999", "out of range"},
        {"prefs-set K 1e3", "must be an integer"},
        {"prefs-set K 2147483648", "out of range"},
        {"touch 99999999999 began 1 1", "out of range"},
        {"screen 99999999999 1080", "out of range"},
        {"screen 16385 1080", "out of range"},
        {"seed 99999999999999999999999", "out of range"},
        {"seed 1e5", "must be a whole number"},
        {"expect-prefs K 1e20", "must be an integer"},
        {"expect-prefs K 4294967296", "out of range"},
        {"run 40000000", "more than the 2147483647 one command may run"},
        {"framerate 1000\nrun 3000000", "at 1000 a second"},
    };
    for (const Bad& c : cases) {
        script::ParseError error;
        EXPECT_FALSE(script::Script::parse(std::string("# a comment\n") + c.source, error)) << c.source;
        EXPECT_GE(error.line, 2) << c.source;
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << c.source << " -> " << error.message;
    }
}

// Takes the extreme values that must still pass, such as 2^64 - 1 for seed and the lowest 32-bit
// integer for prefs, and reads them back from the parsed commands.
TEST(ScriptNumbers, TheCheckedNumbersAreTheOnesThatRun) {
    script::ParseError error;
    auto s = script::Script::parse(
        "seed 18446744073709551615\nscreen 16384 1\nframes 2147483647\nprefs-set K -2147483648\n"
        "expect-prefs K -2147483648\nframerate 30\nrun 2.5\ntouch -3 began +1.5 -0\n",
        error);
    ASSERT_TRUE(s) << error.message;
    const auto& c = s->commands();
    EXPECT_EQ(c[0].seed(0), 18446744073709551615ull);
    EXPECT_EQ(c[1].integer(0), 16384);
    EXPECT_EQ(c[2].frames, 2147483647);
    EXPECT_EQ(c[3].integer(1), -2147483648ll);
    EXPECT_EQ(c[4].integer(1), -2147483648ll);
    // 2.5 seconds at 30 frames a second give 75; the framerate line comes before the run.
    EXPECT_EQ(c[6].frames, 75) << "run counts frames at the framerate in force on its line";
    EXPECT_EQ(c[7].integer(0), -3);
    // Argument 0 is the touch's number, 1 its phase and 2 its x, so this also shows that a leading
    // plus sign is accepted.
    EXPECT_EQ(c[7].real(2), 1.5);
}

TEST(ScriptNumbers, ANulByteShowsInTheMessageInsteadOfCuttingItOff) {
    script::ParseError error;
    // The explicit length keeps the text after the NUL; without it the string would end at "Lo"
    // and the extra words that make the line wrong would be lost.
    const std::string source("frames 1\nscene Lo\0go extra words", 31);
    EXPECT_FALSE(script::Script::parse(source, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.message.find('\0'), std::string::npos);
    EXPECT_NE(error.message.find("usage: scene NAME"), std::string::npos) << error.message;

    // Cleared so that the next check cannot pass on the message of the first parse.
    error = {};
    EXPECT_FALSE(script::Script::parse(std::string("fra\0mes 1 after", 15), error));
    // The NUL appears as the four visible characters \x00, and the rest of the word follows it.
    EXPECT_NE(error.message.find("fra\\x00mes"), std::string::npos) << error.message;
}

// Both reads fail, but the reason must tell a folder from a path that does not exist.
TEST(ScriptNumbers, AFolderOrAMissingFileIsNotAScript) {
    std::string source, why;
    EXPECT_FALSE(script::Script::readFile(std::filesystem::temp_directory_path(), source, why));
    EXPECT_NE(why.find("folder"), std::string::npos) << why;
    EXPECT_FALSE(script::Script::readFile("/nonexistent/x.script", source, why));
    EXPECT_NE(why.find("no such file"), std::string::npos) << why;
}

// The parser accepts 1e300, which fits a double; the refusal comes when the command runs and the
// value meets a float field, whose largest value is about 3.4e38. The message must still carry the
// script's line, 2.
TEST(ScriptNumbers, SetRefusesAFloatPastAFloatsRangeAsAScriptError) {
    engine::Runtime rt;
    rt.scenes().registerText("S", R"({"objects": [{"id": "pic", "components": [{"type": "UiRect"}, {"type": "UiImage"}]}]})");
    script::ParseError error;
    auto s = script::Script::parse("scene S\nset UiImage.fillAmount 1e300\n", error);
    ASSERT_TRUE(s) << error.message;
    script::ScriptRunner runner(rt, {});
    const script::Result r = runner.run(*s);
    EXPECT_EQ(r.outcome, script::Outcome::Error);
    EXPECT_NE(r.message.find(":2: set UiImage.fillAmount 1e300"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("out of range"), std::string::npos) << r.message;
}

}  // namespace
