// Every malformed line is refused before anything runs, with its line number and what is wrong.

#include <gtest/gtest.h>

#include "app/script/Script.hpp"

namespace {

// Unlike a bare refusal, each case fixes the exact line, counted from 1, and a piece of the
// message.
struct Bad {
    const char* source;
    int line;
    const char* reason;
};

TEST(ScriptParse, MalformedLinesAreRefusedWithTheirLineAndReason) {
    const Bad cases[] = {
        {"jump 3", 1, "unknown command 'jump'"},
        {"# fine\n\nscene", 3, "usage: scene NAME"},
        {"scene A B", 1, "usage: scene NAME"},
        {"run", 1, "usage: run SECONDS"},
        {"run soon", 1, "must be a number of at least 0"},
        {"run -1", 1, "must be a number of at least 0"},
        {"frames 1.5", 1, "must be a whole number of at least 0"},
        {"screen 0 1080", 1, "must be a whole number above 0"},
        {"screen 1920 1080 96 1", 1, "usage: screen W H [DPI]"},
        {"framerate 0", 1, "must be a number above 0"},
        {"timescale -0.5", 1, "must be a number of at least 0"},
        {"seed -4", 1, "must be a whole number of at least 0"},
        {"call GoHome", 1, "Type.member"},
        {"call .GoHome", 1, "Type.member"},
        {"get LoadingCtrl@.loadSceneName", 1, "Type.member or Type@path/to/object.member"},
        {"set LoadingCtrl.loadSceneName", 1, "usage: set Type.field VALUE"},
        {"press 10", 1, "usage: press X Y"},
        {"tap ten 20", 1, "must be a number"},
        {"touch 0 pressed 1 2", 1, "began, moved, stationary, ended or canceled"},
        {"touch first began 1 2", 1, "must be an integer"},
        {"key home", 1, "must be back"},
        {"prefs-set Language one", 1, "must be an integer"},
        {"expect-log", 1, "usage: expect-log TEXT"},
        {"expect-log \"\"", 1, "needs a non-empty TEXT"},
        {"expect-prefs Language", 1, "usage: expect-prefs"},
        {"expect-log \"no end", 1, "unterminated quote"},
        {"expect-log \"a\"b", 1, "a closing quote must end its argument"},
        {"expect-log a\"b\"", 1, "a quote inside a bare argument"},
        {"scene Logo\nlanguage Korean", 2, "language is set-up: it must come before the first scene"},
        {"scene Logo\nprefs memory", 2, "prefs is set-up"},
    };
    for (const Bad& c : cases) {
        script::ParseError error;
        // Each script is parsed with a fresh error, so nothing carries over from the case before.
        EXPECT_FALSE(script::Script::parse(c.source, error).has_value()) << c.source;
        EXPECT_EQ(error.line, c.line) << c.source;
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << c.source << " -> " << error.message;
    }
}

// Checks how a line is split into arguments. A # starts a comment outside quotes but is plain text
// inside them, and within quotes a backslash keeps a following quote or backslash as a character.
TEST(ScriptParse, QuotesCommentsAndUnquotedTextReadAsWritten) {
    script::ParseError error;
    auto s = script::Script::parse(
        "  scene Logo   # the start\n"
        "expect-log \"a # b \\\"c\\\" \\\\\"\n"
        "expect-log Scene :: Main   loaded\n"
        "call LoadingCtrl@Canvas/Loading.IsActive true \"Main Menu\"\n"
        "touch 1 began -3.5 +2\n",
        error);
    ASSERT_TRUE(s.has_value()) << error.message;
    const auto& c = s->commands();
    // Stops the test here on a wrong count, since the lines below index into the commands.
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].args, std::vector<std::string>{"Logo"});
    EXPECT_EQ(c[1].args, std::vector<std::string>{"a # b \"c\" \\"});
    EXPECT_EQ(c[2].args, std::vector<std::string>{"Scene :: Main loaded"}) << "unquoted words join with one space";
    EXPECT_EQ(c[3].args, (std::vector<std::string>{"LoadingCtrl@Canvas/Loading.IsActive", "true", "Main Menu"}));
    EXPECT_EQ(c[3].line, 4);

    script::Script::Target t;
    std::string why;
    // The target stays one argument after parsing; splitTarget cuts it at the @ and the dot, and
    // the slash stays inside the path.
    ASSERT_TRUE(script::Script::splitTarget(c[3].args[0], t, why));
    EXPECT_EQ(t.type, "LoadingCtrl");
    EXPECT_EQ(t.path, "Canvas/Loading");
    EXPECT_EQ(t.member, "IsActive");
}

}  // namespace
